#pragma once

#include <QString>

// Asked before the application object exists, which would abort the program when no window
// system platform can start. Empty when one of the platforms Qt would try can start;
// otherwise one line, in Russian and in English, saying what is missing and how to run.
QString WhyNoPlatformCanStart();
