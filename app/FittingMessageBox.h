#pragma once

#include <QMessageBox>

// A text longer than `kept` characters as its beginning and its end with "…" between, so
// that a long one still makes a box of bounded size.
QString ElideMiddle(const QString &text, qsizetype kept);

// A message box that always fits on its screen with its buttons visible: a text too long
// for that shows its beginning and its end with an ellipsis between. Ctrl+C still copies
// the whole text.
class FittingMessageBox : public QMessageBox {
public:
    FittingMessageBox(Icon icon, const QString &title, const QString &text, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int WidestFitting() const;
    bool FitsScreen() const;
    void ShowElided(qsizetype kept);

    QString whole;
    QMargins frame; // the box's own, asked for as it shows
};
