#pragma once

#include <QLabel>

// The image box of the schematic: shows it drawn at the device pixel ratio of the screen it is on.
class SchematicView : public QLabel {
    Q_OBJECT

public:
    explicit SchematicView(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;

private:
    void Render();
};
