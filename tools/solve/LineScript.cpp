// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a line as clicks on the table, and replaying them.
#include "tools/solve/LineScript.h"

#include <sstream>

#include "control/TableLayout.h"
#include "model/Play.h"
#include "tools/replay/Replay.h"

namespace tarvel {

namespace {

// Well inside the picture: the picture's edges do not all count as hits.
constexpr Point kPictureMiddle{kCardWidth / 2, kCardHeight / 2};
// On the table, but on no pile and not on the deck.
constexpr Point kBareTable{650, 100};

void clickAt(std::ostream& script, Point origin, Point offset) {
    script << "click " << origin.x + offset.x << ' ' << origin.y + offset.y << " left\n";
}

}  // namespace

std::string lineScript(std::uint32_t seed, const Line& line) {
    std::ostringstream script;
    script << "# A winning line found by tarvel-solve: " << line.size() << " steps.\n";
    script << "start " << seed << '\n';
    for (const Step& step : line) {
        if (step.kind == Step::Kind::Deck) {
            clickAt(script, kDeckOrigin, kPictureMiddle);
        } else {
            clickAt(script, *pileOrigin(step.from), kPictureMiddle);
            clickAt(script, *pileOrigin(step.to), kPictureMiddle);
        }
    }
    script << "# Every card lies on the foundations: the next click announces the win.\n";
    clickAt(script, kBareTable, {});
    return script.str();
}

bool scriptEndsInWin(const std::string& script) {
    // A dump before the last click marks where that click's output begins.
    const std::size_t lastLine = script.rfind('\n', script.size() - 2) + 1;
    std::istringstream in(script.substr(0, lastLine) + "dump\n" + script.substr(lastLine));
    std::ostringstream out;
    std::ostringstream err;
    if (runReplay(in, out, err) != 0) {
        return false;
    }
    const std::string printed = out.str();
    const std::string endOfDump = "\nend\n";
    const std::size_t dumpEnd = printed.rfind(endOfDump);
    if (dumpEnd == std::string::npos) {
        return false;
    }
    const std::size_t lastClick = dumpEnd + endOfDump.size();
    const std::string win = std::string("message ") + kTextWin + '\n';
    return printed.find("message ") == lastClick &&
           printed.compare(lastClick, win.size(), win) == 0 &&
           printed.find("message ", lastClick + 1) == std::string::npos;
}

}  // namespace tarvel
