#pragma once

#include "calc/dial/DialGeometry.h"
#include "calc/parts/PartsAnalysis.h"
#include "print/DialContent.h"

#include <functional>
#include <memory>
#include <string>

class QPainter;
class QString;

// The dial a builder prints at 100 %, cuts out and glues behind the knob.
namespace print {

// The one A4 page at 1:1 for the analysis (its marks, its pair, its trim plan), painted in millimetres.
void PaintDialPage(QPainter &painter, const calc::PartsAnalysis &analysis, const calc::DialOptions &options);
void PaintDialPage(QPainter &painter, const DialContent &content, const calc::DialOptions &options);
// The same page in two layers, for a preview that keeps the first while the dial's options
// change: the sheet (everything the analysis' words put on it: the title, the ruler, the parts
// and the schematic), and the dial with its caption and notes over it.
void PaintPageSheet(QPainter &painter, const DialContent &content);
void PaintPageDial(QPainter &painter, const DialContent &content, const calc::DialOptions &options);
// Whether the two contents' sheets are painted alike.
bool SameSheet(const DialContent &one, const DialContent &other);
// The page's title, as a file or a print job names it.
QString DialPageTitle(const calc::PartsAnalysis &analysis);
// The largest size of the options' shape (and travel) the page holds at 1:1, mm; at most
// calc::LargestDialSize. WriteDialPage refuses a larger one.
double LargestDialOnPage(const calc::DialOptions &options);
// The smallest size, from the options' own up, to a tenth of a millimetre, whose round scale has
// room for the logging scale inside the frequency labels; the options' size where that has it
// already. WriteDialPage refuses a size below it.
double SmallestDialFor(const calc::PartsAnalysis &analysis, const calc::DialOptions &options);
class PageDevice;

// Writes that page to path (the name's bytes as given), PDF or SVG by its ending (.pdf / .svg):
// whole, through a temporary file beside it renamed into place, or not at all, the old file
// untouched. Only a new file or a regular file is replaced (through a link, the file it leads
// to). Throws calc::Failure with the reason when it cannot. Makes a QGuiApplication on the
// offscreen platform itself when the process has none (tuner-calc).
void WriteDialPage(const calc::PartsAnalysis &analysis, const calc::DialOptions &options, const std::string &path);

// The same, the page's bytes going through the device made for the temporary file's descriptor.
using PageDeviceMaker = std::function<std::unique_ptr<PageDevice>(int descriptor)>;
void WriteDialPageThrough(const calc::PartsAnalysis &analysis, const calc::DialOptions &options,
                          const std::string &path, const PageDeviceMaker &makeDevice);

} // namespace print
