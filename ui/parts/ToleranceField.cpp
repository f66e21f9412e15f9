#include "ui/parts/ToleranceField.h"

#include "app/Session.h"

namespace {

// A locale whose decimal point is the program's separator, for the field's own text.
QLocale WithProgramSeparator()
{
    QLocale numbers = ProgramDecimalSeparator() == ',' ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return numbers;
}

} // namespace

ToleranceField::ToleranceField(QWidget *parent) : QDoubleSpinBox(parent) { setLocale(WithProgramSeparator()); }

QValidator::State ToleranceField::validate(QString &text, int &position) const
{
    text = WithLocaleSeparator(text);
    return QDoubleSpinBox::validate(text, position);
}

double ToleranceField::valueFromText(const QString &text) const
{
    return QDoubleSpinBox::valueFromText(WithLocaleSeparator(text));
}

QString ToleranceField::WithLocaleSeparator(QString text) const
{
    const QString point = locale().decimalPoint();
    for (const QChar separator : {QChar(u'.'), QChar(u',')})
        if (point != separator)
            text.replace(separator, point);
    return text;
}
