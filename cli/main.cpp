#include "cli/Tool.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char **argv)
{
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const int status = cli::RunTool(arguments, std::cout, std::cerr);
    // A report that could not be written is no success.
    if (!std::cout.flush()) {
        std::cerr << "tuner-calc: не удалось вывести результат\n";
        return cli::Failed;
    }
    return status;
}
