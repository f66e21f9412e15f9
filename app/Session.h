#pragma once

class QApplication;
class QLocale;

// The decimal separator a locale gives the numeric fields; "." where it gives none.
char DecimalSeparatorOf(const QLocale &locale);

// The program's one decimal separator, for every numeric field: the system locale's, taken
// again whenever the user's regional settings change while the program runs.
char ProgramDecimalSeparator();
// Takes the separator from this locale; the program does so from the system's at start and on
// every change of the regional settings.
void TakeDecimalSeparatorFrom(const QLocale &locale);

// Everything the application object needs before the first window is made:
// version, icon, style, Qt's texts in Russian and the locale's decimal separator.
void SetUpApplication(QApplication &application);
