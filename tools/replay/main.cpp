// SPDX-License-Identifier: GPL-3.0-or-later
// tarvel-replay [SCRIPT]: replays a script of clicks and commands, from standard input
// when no file is given.
#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "tools/replay/Replay.h"

int main(int argc, char* argv[]) {
#ifdef _WIN32
    // Lines end as on Linux, so that what the tool prints is the same on every system.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    if (argc > 2) {
        std::cerr << "usage: tarvel-replay [SCRIPT]\n";
        return 2;
    }
    if (argc == 1) {
        return tarvel::runReplay(std::cin, std::cout, std::cerr);
    }
    return tarvel::runReplayFile(argv[1], std::cout, std::cerr);
}
