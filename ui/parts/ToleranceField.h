#pragma once

#include <QDoubleSpinBox>

// A percentage typed with either decimal separator, "." or ",": "2.5" reads 2.5 whatever the
// regional settings say, and neither is taken for a thousands separator. Shown with the
// program's separator, as the report is.
class ToleranceField : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit ToleranceField(QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &position) const override;
    double valueFromText(const QString &text) const override;
    QString textFromValue(double value) const override;

private:
    // Either separator as the one Qt's own parsing expects, that of the field's locale.
    QString WithLocalePoint(QString text) const;
    QString WithProgramSeparator(QString text) const;
};
