// SPDX-License-Identifier: GPL-3.0-or-later
// The player's preferences: the card back, the taskbar disguise, and the game's options, each
// of which the player chooses and none of which changes the original's play until chosen.
#pragma once

#include <cstdint>
#include <string>

namespace tarvel {

// The values of the "language" option: the desktop's language, Russian, English.
inline constexpr const char* kLanguageAsDesktop = "";
inline constexpr const char* kLanguageRussian = "ru";
inline constexpr const char* kLanguageEnglish = "en";

// The options of the settings dialog's «Игра» tab, all off by default, and the language as the
// desktop's.
struct GameOptions {
    bool tableScaling = false;   // the table grows with the window
    bool unlimitedUndo = false;  // undo back to the deal, and redo; off: one step, as the original
    bool resumeGame = false;     // the game left is laid out again at the next start
    bool showVerdict = false;    // after each step, whether the position can still be won
    bool winnableOnly = false;   // the start and New game deal only deals proved winnable
    std::string language = kLanguageAsDesktop;  // one of kLanguage*; takes effect at a start

    friend bool operator==(const GameOptions&, const GameOptions&) = default;
};

// The main window as it was left while the table grew with it: the size of its inside (the frame
// left out) and whether it was maximised. No size (0) until one is kept.
struct WindowPlacement {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool maximised = false;

    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

struct Preferences {
    std::int32_t skin = -1;  // the card back, 1..25; -1 until the settings are loaded
    bool disguiseEnabled = false;
    std::int32_t disguiseProgram = 0;  // a row of the disguise programs; -1 the game itself
    std::string disguiseCaption;
    GameOptions options;
    WindowPlacement window;
};

// What a first run stores: back 12, the disguise off, and the program it offers, the last row
// of the disguise programs (a Word document) with that program's own caption. The settings
// dialog offers the same program whenever the disguise is off.
inline constexpr std::int32_t kFirstRunSkin = 12;
inline constexpr std::int32_t kOfferedProgram = 19;
inline constexpr const char* kOfferedCaption = "Документ1 - Microsoft Word";

}  // namespace tarvel
