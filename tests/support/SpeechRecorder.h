// SPDX-License-Identifier: GPL-3.0-or-later
// Speech that writes down what the table says, for the tests of what a player hears.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "control/Narration.h"

namespace tarvel::test {

class SpeechRecorder : public Speech {
public:
    void say(std::string_view text) override { said.emplace_back(text); }
    // What was said since the last call.
    std::vector<std::string> take() { return std::exchange(said, {}); }

    std::vector<std::string> said;
};

}  // namespace tarvel::test
