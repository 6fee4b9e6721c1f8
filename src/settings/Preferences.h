// SPDX-License-Identifier: GPL-3.0-or-later
// The player's preferences: the card back and the taskbar disguise. Not play: neither the rules
// nor the table controller decide anything by them.
#pragma once

#include <cstdint>
#include <string>

namespace tarvel {

struct Preferences {
    std::int32_t skin = -1;  // the card back, 1..25; -1 until the settings are loaded
    bool disguiseEnabled = false;
    std::int32_t disguiseProgram = 0;  // a row of the disguise programs; -1 the game itself
    std::string disguiseCaption;
};

// What a first run stores: back 12, the disguise off, and the program it offers, the last row
// of the disguise programs (a Word document) with that program's own caption. The settings
// dialog offers the same program whenever the disguise is off.
inline constexpr std::int32_t kFirstRunSkin = 12;
inline constexpr std::int32_t kOfferedProgram = 19;
inline constexpr const char* kOfferedCaption = "Документ1 - Microsoft Word";

}  // namespace tarvel
