#pragma once

class QLabel;
class QString;

// Sets a value or result label's text and sizes the label to it. Its right edge stays
// where it was, so the label grows to the left and ends just before its unit caption.
// The text is also the label's accessible description, beside the name its design gives it.
void SetRightAnchoredText(QLabel *label, const QString &text);
