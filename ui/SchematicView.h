#pragma once

#include <QLabel>

// The image box of the schematic: shows it drawn at the device pixel ratio it is painted at.
class SchematicView : public QLabel {
    Q_OBJECT

public:
    explicit SchematicView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Render();
};
