#pragma once

#include "app/ShownText.h"

#include <QMessageBox>

#include <optional>

// A message box that always fits on its screen with its buttons visible: a text too long
// for that shows its beginning and its end with an ellipsis between. The user's part of the
// text, where there is one, is shown apart from the program's sentence (see ShownText).
// Ctrl+C still copies the whole text, exactly.
class FittingMessageBox : public QMessageBox {
public:
    FittingMessageBox(Icon icon, const QString &title, const QString &text, QWidget *parent,
                      std::optional<TextSpan> userText = std::nullopt);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int WidestFitting() const;
    bool FitsScreen() const;
    void ShowElided(qsizetype kept);

    QString whole;
    QMargins frame; // the box's own, asked for as it shows
    std::optional<TextSpan> userText;
};
