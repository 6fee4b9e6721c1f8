// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings store keeps its keys: the registry on Windows (SettingsKeyRegistry.cpp),
// an ini file per key through QSettings elsewhere (SettingsKeyIni.cpp). The store's own logic
// sees only this.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "settings/SettingsStore.h"

namespace tarvel {

inline RegistryError failedToGet(const char* name) {
    return RegistryError(std::string("Failed to get data for '") + name + "'");
}
inline RegistryError invalidType(const char* name) {
    return RegistryError(std::string("Invalid data type for '") + name + "'");
}
inline RegistryError failedToSet(const char* name) {
    return RegistryError(std::string("Failed to set data for '") + name + "'");
}

// One value to write: an integer (in the registry a REG_DWORD, -1 stored as 0xFFFFFFFF) or a
// text (a REG_SZ).
struct SettingsValue {
    SettingsValue(const char* name, std::int32_t number) : name(name), data(number) {}
    SettingsValue(const char* name, std::string text) : name(name), data(std::move(text)) {}

    const char* name;
    std::variant<std::int32_t, std::string> data;
};

// One key, named by its maker and program: HKEY_CURRENT_USER\SOFTWARE\<maker>\<program> in the
// registry, the file <configuration folder>/<maker>/<program>.conf elsewhere. Where it lives
// is looked up afresh by every operation.
class SettingsKey {
public:
    SettingsKey(const char* organisation, const char* application)
        : organisation_(organisation), application_(application) {}

    const std::string& organisation() const { return organisation_; }
    const std::string& application() const { return application_; }

    bool exists() const;
    // Makes the key (for a file: the folder it goes in); false when it cannot be made.
    bool create() const;
    // The key only: other keys of the same maker stay. A failed removal goes unreported.
    void remove() const;
    // Writes the values in their order. The ini file takes them all in one write: a failure
    // leaves the file as it was and throws RegistryError "Failed to set data" for the first
    // value. The registry takes them one by one: a failure throws it for the value that
    // failed, the values before it written.
    void write(const std::vector<SettingsValue>& values) const;

private:
    std::string organisation_;
    std::string application_;
};

// The values of an existing key, read by name. A key that cannot be opened reads as a key
// without values.
class SettingsKeyReader {
public:
    explicit SettingsKeyReader(const SettingsKey& key);
    ~SettingsKeyReader();
    SettingsKeyReader(const SettingsKeyReader&) = delete;
    SettingsKeyReader& operator=(const SettingsKeyReader&) = delete;

    // Whether the key holds a value of that name, of any type.
    bool has(const char* name) const;
    // A signed 32-bit integer. Throws RegistryError "Failed to get data for '<name>'" when the
    // value is missing, "Invalid data type for '<name>'" when it is no integer.
    std::int32_t integer(const char* name) const;
    // Text up to its first zero character, as with any C string the text ends up in; a
    // missing value is the empty text. Throws RegistryError "Invalid data type for '<name>'"
    // when the value is no text.
    std::string text(const char* name) const;

private:
    struct OpenKey;
    std::unique_ptr<OpenKey> key_;
};

}  // namespace tarvel
