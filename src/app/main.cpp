// SPDX-License-Identifier: GPL-3.0-or-later
// Tarvel's entry point. The game takes no command line: every argument is ignored.
#include "app/TarvelApplication.h"

int main(int, char** argv) {
    static int argc = 1;
    tarvel::AppIdentity identity;
    tarvel::TarvelApplication app(argc, argv, identity);
    return tarvel::runTarvel(app, identity, tarvel::clockSeed());
}
