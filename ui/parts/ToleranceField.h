#pragma once

#include <QDoubleSpinBox>

// A percentage typed with either decimal separator, "." or ",": the one typed becomes the
// program's at once, so "2.5" reads 2.5 whatever the regional settings say; neither is
// taken for a thousands separator. Shown with the program's separator, as the report is.
class ToleranceField : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit ToleranceField(QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &position) const override;
    double valueFromText(const QString &text) const override;

private:
    QString WithLocaleSeparator(QString text) const;
};
