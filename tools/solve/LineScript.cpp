// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a line as clicks on the table, and replaying them.
#include "tools/solve/LineScript.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <vector>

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

std::string lineScript(DealNumber deal, const Line& line) {
    std::ostringstream script;
    script << "# A winning line found by tarvel-solve: " << line.size() << " steps.\n";
    script << "start " << deal.seed << '\n';
    for (std::uint32_t game = 0; game < deal.newGames; ++game) {
        script << "new\n";
    }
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
    std::istringstream in(script);
    std::vector<std::vector<std::string>> messages;
    const std::optional<std::string> error = replayScript(
        in, [&messages](const ReplayedCommand& command) { messages.push_back(command.messages); });
    if (error || messages.empty() || messages.back() != std::vector<std::string>{kTextWin}) {
        return false;
    }
    messages.pop_back();
    return std::all_of(messages.begin(), messages.end(),
                       [](const std::vector<std::string>& texts) { return texts.empty(); });
}

}  // namespace tarvel
