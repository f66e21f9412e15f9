#include "cli/Tool.h"

#ifdef TUNER_DIAL_WRITER
#include "cli/DialWriterLoading.h"
#endif

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

// The locale LC_NUMERIC names in the environment, as setlocale finds it.
std::string_view NumericLocaleName()
{
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const char *name = std::getenv(variable); name && *name)
            return name;
    return "C";
}

// The C locale in any character set ("C.UTF-8"): its point is ".", and looking it up (the alias
// file read, the archive opened) is a good part of a report's run.
bool IsCLocale(std::string_view name) { return name == "C" || name == "POSIX" || name.starts_with("C."); }

// The report's decimal mark: LC_NUMERIC's where it is "," or ".", else ".". Only this is read
// from the locale; the language stays Russian and the JSON unchanged.
char ReportSeparator()
{
    if (IsCLocale(NumericLocaleName()) || !std::setlocale(LC_NUMERIC, ""))
        return '.';
    const char *point = std::localeconv()->decimal_point;
    const char separator = point && std::strcmp(point, ",") == 0 ? ',' : '.';
    std::setlocale(LC_NUMERIC, "C");
    return separator;
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
#ifdef TUNER_DIAL_WRITER
    // Qt comes with the page's module, loaded only for a page: a report alone starts no more than this.
    const cli::DialWriter writeDial = cli::LoadedDialWriter(TUNER_DIAL_WRITER);
#else
    const cli::DialWriter writeDial;
#endif
    const int status = cli::RunTool(arguments, std::cout, std::cerr, writeDial, ReportSeparator());
    // A report that could not be written is no success.
    if (!std::cout.flush()) {
        std::cerr << "tuner-calc: не удалось вывести результат\n";
        return cli::Failed;
    }
    return status;
}
