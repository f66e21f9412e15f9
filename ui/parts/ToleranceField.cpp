#include "ui/parts/ToleranceField.h"

ToleranceField::ToleranceField(QWidget *parent) : QDoubleSpinBox(parent)
{
    QLocale numbers = locale();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    setLocale(numbers);
}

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
