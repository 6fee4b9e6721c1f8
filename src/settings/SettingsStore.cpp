// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store: what a start and the settings dialog's OK do with the keys, on any
// system; SettingsKey says where the keys live.
#include "settings/SettingsStore.h"

#include "settings/SettingsKey.h"
#include "tarvel/Version.h"

namespace tarvel {
namespace {

constexpr std::int32_t kNothingCarriedOver = -1;

constexpr const char* kTextMigration =
    "На вашем компьютере уже запускалась более ранняя версия пасьянса.\n"
    "Все настройки будут автоматически перенесены в новую версию.";
constexpr const char* kTextFirstRun = "Игра ''Тарвель v" TARVEL_VERSION
                                      "'' запущена на вашем компьютере впервые.\n"
                                      "Спасибо, что хоть вообще ее запустили.\n"
                                      "\n"
                                      "С уважением, разработчики «Тарвеля»\n"
                                      "Ombrelux, 2026";

constexpr const char* kSkin = "skin";
constexpr const char* kSecurity = "security";
constexpr const char* kApplication = "application";
constexpr const char* kCaption = "caption";
constexpr const char* kWindowWidth = "windowWidth";
constexpr const char* kWindowHeight = "windowHeight";
constexpr const char* kWindowMaximised = "windowMaximised";

// Version 1.0's card back; whatever keeps it from being read gives the first-run back.
std::int32_t readOldSkin(const SettingsKey& oldKey) {
    try {
        return SettingsKeyReader(oldKey).integer(kSkin);
    } catch (const RegistryError&) {
        return kFirstRunSkin;
    }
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
                  std::int32_t disguiseProgram, const std::string& caption) {
    const SettingsKey key(kSettingsOrganisation, kSettingsApplication);
    // Its result is not looked at: a key that could not be made fails at the first write.
    key.create();

    preferences.skin = skin;
    key.write({{kSkin, skin},
               {kSecurity, disguiseEnabled ? 1 : 0},
               {kApplication, disguiseProgram},
               {kCaption, caption}});
    preferences.disguiseEnabled = disguiseEnabled;
    preferences.disguiseProgram = disguiseProgram;
    preferences.disguiseCaption = caption;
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

}  // namespace tarvel
