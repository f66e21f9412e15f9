#pragma once

#include <QString>

#include <exception>
#include <string>

// The title of every box: the executable's name up to its first ".",
// all but the first character in lower case (TUNER.EXE gives Tuner).
QString TitleFromFileName(const QString &fileName);
QString ApplicationTitle();

// A "." is added when the message ends in a character that sorts after "." (calc's rule).
QString WithFinalPeriod(const QString &message);

// The error box for a failure: application title, stop icon, OK, modal for the whole program.
// It shows the whole message, a NUL in it as "␀"; a calc::Failure's message with its length.
void ReportError(const std::exception &failure);

// The information message: the text as it stands, no icon, one "OK" button, modal.
void ShowInformation(const QString &text);

// The square-root routine's own box, titled with the executable's full file name.
void ShowMathError(const std::string &text);
