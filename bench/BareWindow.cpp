// The start-up baseline: one empty window of the main window's size and place, nothing else.
#include "bench/BaselineWindow.h"

int main(int argc, char *argv[])
{
    return ShowBaselineWindow(argc, argv, [](QWidget &) {});
}
