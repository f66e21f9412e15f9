#pragma once

class QLabel;
class QWidget;

// A dialog refusing to close over an empty field: shows its warning label, puts the focus
// in the field, then has screen readers announce the warning. The announcement comes
// last, as a screen reader cuts speech short when the focus moves; and it comes on every
// refusal, also while the label is already on screen.
void WarnOfEmptyField(QLabel *warning, QWidget *field);
