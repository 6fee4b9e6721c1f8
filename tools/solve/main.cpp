// SPDX-License-Identifier: GPL-3.0-or-later
// tarvel-solve: whether deals can be won; see README.md.
#include <iostream>
#include <string>
#include <vector>

#include "tools/solve/SolveTool.h"

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return tarvel::runSolveTool(arguments, std::cout, std::cerr);
}
