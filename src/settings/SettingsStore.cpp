// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store: what a start and the settings dialog's OK do with the keys, on any
// system; SettingsKey says where the keys live.
#include "settings/SettingsStore.h"

#include <optional>
#include <vector>

#include "settings/SettingsKey.h"
#include "tarvel/Version.h"

namespace tarvel {

const char* const kTextMigration =
    "На вашем компьютере уже запускалась более ранняя версия пасьянса.\n"
    "Все настройки будут автоматически перенесены в новую версию.";
const char* const kTextFirstRun = "Игра ''Тарвель v" TARVEL_VERSION
                                  "'' запущена на вашем компьютере впервые.\n"
                                  "Спасибо, что хоть вообще ее запустили.\n"
                                  "\n"
                                  "С уважением, разработчики «Тарвеля»\n"
                                  "Ombrelux, 2026";

namespace {

constexpr std::int32_t kNothingCarriedOver = -1;

constexpr const char* kSkin = "skin";
constexpr const char* kSecurity = "security";
constexpr const char* kApplication = "application";
constexpr const char* kCaption = "caption";
constexpr const char* kWindowWidth = "windowWidth";
constexpr const char* kWindowHeight = "windowHeight";
constexpr const char* kWindowMaximised = "windowMaximised";
constexpr const char* kLanguage = "language";

// The game's options: each a number with one value for on and one for off, the latter its
// default. Other tools may read them by these names.
struct StoredOption {
    const char* name;
    bool GameOptions::*field;
    std::int32_t on;
    std::int32_t off;
};
constexpr StoredOption kStoredOptions[] = {
    {"tableScaling", &GameOptions::tableScaling, 1, 0},
    {"undoSteps", &GameOptions::unlimitedUndo, 0, 1},
    {"resumeGame", &GameOptions::resumeGame, 1, 0},
    {"showVerdict", &GameOptions::showVerdict, 1, 0},
    {"winnableOnly", &GameOptions::winnableOnly, 1, 0},
};

// Version 1.0's card back; whatever keeps it from being read gives the first-run back.
std::int32_t readOldSkin(const SettingsKey& oldKey) {
    try {
        return SettingsKeyReader(oldKey).integer(kSkin);
    } catch (const RegistryError&) {
        return kFirstRunSkin;
    }
}

// The "language" option; missing, the desktop's. Throws RegistryError for a value that is no
// text or none of the three.
std::string readLanguage(const SettingsKeyReader& key) {
    std::string language = key.text(kLanguage);
    if (language != kLanguageAsDesktop && language != kLanguageRussian &&
        language != kLanguageEnglish) {
        throw invalidType(kLanguage);
    }
    return language;
}

// A missing option takes its default silently; a damaged one (not a number, or neither of its
// two) says so and takes its default, and the other options still load.
GameOptions readOptions(const SettingsKeyReader& key, MessageSink& messages) {
    GameOptions options;
    for (const StoredOption& option : kStoredOptions) {
        if (!key.has(option.name)) {
            continue;
        }
        std::string damage;
        try {
            const std::int32_t value = key.integer(option.name);
            if (value == option.on || value == option.off) {
                options.*option.field = value == option.on;
                continue;
            }
            damage = invalidType(option.name).what();
        } catch (const RegistryError& error) {
            damage = error.what();
        }
        messages.showMessage(damage);
    }
    try {
        options.language = readLanguage(key);
    } catch (const RegistryError& error) {
        messages.showMessage(error.what());
    }
    return options;
}

// The values a save writes: the four, then each option that is on or that the key already
// holds, so that a key whose options were never chosen stays as the original wrote it.
std::vector<SettingsValue> valuesToSave(const SettingsKey& key, std::int32_t skin,
                                        bool disguiseEnabled, std::int32_t disguiseProgram,
                                        const std::string& caption, const GameOptions& options) {
    std::vector<SettingsValue> values;
    values.emplace_back(kSkin, skin);
    values.emplace_back(kSecurity, disguiseEnabled ? 1 : 0);
    values.emplace_back(kApplication, disguiseProgram);
    values.emplace_back(kCaption, caption);
    const bool keyExists = key.exists();
    const std::optional<SettingsKeyReader> stored =
        keyExists ? std::optional<SettingsKeyReader>(std::in_place, key) : std::nullopt;
    for (const StoredOption& option : kStoredOptions) {
        const bool on = options.*option.field;
        if (on || (stored && stored->has(option.name))) {
            values.emplace_back(option.name, on ? option.on : option.off);
        }
    }
    if (options.language != kLanguageAsDesktop || (stored && stored->has(kLanguage))) {
        values.emplace_back(kLanguage, options.language);
    }
    return values;
}

// A value that is missing or damaged leaves the default: at worst the window opens at its usual
// size.
std::int32_t integerOr(const SettingsKeyReader& key, const char* name, std::int32_t fallback) {
    try {
        return key.integer(name);
    } catch (const RegistryError&) {
        return fallback;
    }
}

WindowPlacement readWindowPlacement(const SettingsKeyReader& key) {
    const WindowPlacement defaults;
    return {integerOr(key, kWindowWidth, defaults.width),
            integerOr(key, kWindowHeight, defaults.height),
            integerOr(key, kWindowMaximised, defaults.maximised ? 1 : 0) != 0};
}

}  // namespace

void loadSettings(Preferences& preferences, MessageSink& messages) {
    preferences.skin = kNothingCarriedOver;

    const SettingsKey currentKey(kSettingsOrganisation, kSettingsApplication);
    const SettingsKey oldKey(kOldSettingsOrganisation, kOldSettingsApplication);
    const bool currentKeyExists = currentKey.exists();

    // With no current key the carried-over card back lives only in the old key until the
    // first run has written it, so the old key goes only then: a failed first run must not
    // lose it. With a current key its values replace the carried-over one anyway.
    bool removeOldKeyAfterFirstRun = false;
    if (oldKey.exists()) {
        preferences.skin = readOldSkin(oldKey);
        if (currentKeyExists) {
            oldKey.remove();
        } else {
            removeOldKeyAfterFirstRun = true;
        }
        messages.showMessage(kTextMigration);
    }

    if (currentKeyExists) {
        const SettingsKeyReader key(currentKey);
        preferences.skin = key.integer(kSkin);
        preferences.disguiseEnabled = key.integer(kSecurity) != 0;
        preferences.disguiseProgram = key.integer(kApplication);
        preferences.disguiseCaption = key.text(kCaption);
        preferences.options = readOptions(key, messages);
        preferences.window = readWindowPlacement(key);
        return;
    }

    if (!currentKey.create()) {
        throw RegistryError(std::string("Failed to create key ") + kSettingsKeyPath);
    }
    if (preferences.skin < 0) {
        preferences.skin = kFirstRunSkin;
    }
    preferences.disguiseProgram = kOfferedProgram;
    preferences.disguiseEnabled = false;
    preferences.options = {};
    preferences.disguiseCaption = kOfferedCaption;
    preferences.window = WindowPlacement();
    currentKey.write({{kSkin, preferences.skin},
                      {kApplication, preferences.disguiseProgram},
                      {kSecurity, preferences.disguiseEnabled ? 1 : 0},
                      {kCaption, preferences.disguiseCaption}});
    if (removeOldKeyAfterFirstRun) {
        oldKey.remove();
    }
    messages.showMessage(kTextFirstRun);
}

void saveSettings(Preferences& preferences, std::int32_t skin, bool disguiseEnabled,
                  std::int32_t disguiseProgram, const std::string& caption,
                  const GameOptions& options) {
    const SettingsKey key(kSettingsOrganisation, kSettingsApplication);
    const std::vector<SettingsValue> values =
        valuesToSave(key, skin, disguiseEnabled, disguiseProgram, caption, options);
    // Its result is not looked at: a key that could not be made fails at the first write.
    key.create();

    preferences.skin = skin;
    key.write(values);
    preferences.disguiseEnabled = disguiseEnabled;
    preferences.disguiseProgram = disguiseProgram;
    preferences.disguiseCaption = caption;
    preferences.options = options;
}

void saveWindowPlacement(const WindowPlacement& placement) {
    const SettingsKey key(kSettingsOrganisation, kSettingsApplication);
    if (!key.exists()) {
        return;
    }
    key.write({{kWindowWidth, placement.width},
               {kWindowHeight, placement.height},
               {kWindowMaximised, placement.maximised ? 1 : 0}});
}

std::string storedLanguage() {
    const SettingsKey key(kSettingsOrganisation, kSettingsApplication);
    if (!key.exists()) {
        return kLanguageAsDesktop;
    }
    try {
        return readLanguage(SettingsKeyReader(key));
    } catch (const RegistryError&) {
        return kLanguageAsDesktop;
    }
}

}  // namespace tarvel
