// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store: the card back, the taskbar disguise options and the window's placement
// kept between runs.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "model/MessageSink.h"
#include "settings/Preferences.h"

namespace tarvel {

// A failed read, write or key creation of the store. what() is one of the exact English
// texts the start-up error box and the settings dialog show:
//   "Failed to get data for '<value>'", "Invalid data type for '<value>'",
//   "Failed to set data for '<value>'", "Failed to create key <key path>".
class RegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The key as the game names it in its messages: on Windows the registry key of that path under
// HKEY_CURRENT_USER, elsewhere the file $XDG_CONFIG_HOME/Ombrelux/Tarvel1.2.conf.
inline constexpr const char* kSettingsKeyPath = "SOFTWARE\\Ombrelux\\Tarvel1.2";
inline constexpr const char* kSettingsOrganisation = "Ombrelux";
inline constexpr const char* kSettingsApplication = "Tarvel1.2";
// Version 1.0 kept only its card back, under another maker's name.
inline constexpr const char* kOldSettingsOrganisation = "Pewterix";
inline constexpr const char* kOldSettingsApplication = "Tarvel1.0";

// The store's messages, in the texts' own language: the window translates what it shows.
extern const char* const kTextMigration;
extern const char* const kTextFirstRun;

// Runs once while the main window is built: carries the card back over from version 1.0,
// then reads the four values, or creates them with their first-run values, and the game's
// options ("tableScaling" 0 or 1, "undoSteps" 1 for one step or 0 for no limit, "resumeGame",
// "showVerdict" and "winnableOnly" 0 or 1; "language" a text, "", "ru" or "en"). Shows the
// migration and first-run messages through `messages`. Throws RegistryError for the four values; a
// missing option takes its default, a damaged one shows the text of its RegistryError and takes its
// default. The window's placement is read beside them; a value of it that is missing or damaged
// takes its default without a word.
void loadSettings(Preferences& preferences, MessageSink& messages);

// The settings dialog's OK: stores the values into their fields in the order skin, security,
// application, caption, writing all four to the key after skin is stored, and the options
// after them (each that is on, or that the key holds already: the key of a player who never
// chose an option stays as the original wrote it). A failed write throws RegistryError and
// leaves the later fields at their old values. The ini file takes the values in one write, so a
// failure there is skin's and leaves the key as it was; the registry takes them one by one in
// that order, and a failure is that of the value that failed.
void saveSettings(Preferences& preferences, std::int32_t skin, bool disguiseEnabled,
                  std::int32_t disguiseProgram, const std::string& caption,
                  const GameOptions& options);

// The window's placement as the game ends, into the key the start read. A key that is gone is
// not made again for it alone: the next start would find it without the four values. A failed
// write throws RegistryError.
void saveWindowPlacement(const WindowPlacement& placement);

// The "language" option as the start needs it before anything is shown: "" when it is missing
// or damaged, without a word (loadSettings reports the damage).
std::string storedLanguage();

}  // namespace tarvel
