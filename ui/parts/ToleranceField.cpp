#include "ui/parts/ToleranceField.h"

#include "app/Session.h"

ToleranceField::ToleranceField(QWidget *parent) : QDoubleSpinBox(parent) {}

QValidator::State ToleranceField::validate(QString &text, int &position) const
{
    QString parsed = WithLocalePoint(text);
    const QValidator::State state = QDoubleSpinBox::validate(parsed, position);
    text = WithProgramSeparator(parsed);
    return state;
}

double ToleranceField::valueFromText(const QString &text) const
{
    return QDoubleSpinBox::valueFromText(WithLocalePoint(text));
}

QString ToleranceField::textFromValue(double value) const
{
    return WithProgramSeparator(QDoubleSpinBox::textFromValue(value));
}

QString ToleranceField::WithLocalePoint(QString text) const
{
    const QString point = locale().decimalPoint();
    for (const QChar separator : {QChar(u'.'), QChar(u',')})
        if (point != separator)
            text.replace(separator, point);
    return text;
}

QString ToleranceField::WithProgramSeparator(QString text) const
{
    return text.replace(locale().decimalPoint(), QString(QLatin1Char(ProgramDecimalSeparator())));
}
