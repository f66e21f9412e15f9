#pragma once

class QApplication;
class QLocale;

// The decimal separator a locale gives the numeric fields; "." where it gives none.
char DecimalSeparatorOf(const QLocale &locale);

// Everything the application object needs before the first window is made:
// version, icon, style, Qt's texts in Russian, the locale's decimal separator and the
// math-error box.
void SetUpApplication(QApplication &application);
