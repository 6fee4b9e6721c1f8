// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry for the window tests: the game's own application object on the offscreen
// platform, so that start-up and its error box can be run in-process.
#include <gtest/gtest.h>

#include <string_view>

#include "WindowFixtures.h"
#include "app/TarvelApplication.h"

namespace tarvel::test {
AppIdentity gIdentity;
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    // The same tests on a screen of twice the density, as a run of its own.
    if (argc > 1 && std::string_view(argv[1]) == "--double-density") {
        qputenv("QT_SCALE_FACTOR", "2");
    }
    tarvel::TarvelApplication app(argc, argv, tarvel::test::gIdentity);
    return RUN_ALL_TESTS();
}
