// SPDX-License-Identifier: GPL-3.0-or-later
// The settings keys in the Windows registry, under HKEY_CURRENT_USER: integers are REG_DWORD
// values, texts REG_SZ values written through the wide API.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/SettingsKey.h"

namespace tarvel {
namespace {

// UTF-8 to UTF-16 and back; what is not valid becomes U+FFFD.
std::wstring widened(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string narrowed(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int size = static_cast<int>(wide.size());
    std::string text(
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), static_cast<int>(text.size()),
                        nullptr, nullptr);
    return text;
}

std::wstring keyPath(const SettingsKey& key) {
    return L"SOFTWARE\\" + widened(key.organisation()) + L'\\' + widened(key.application());
}

// An open registry key, closed when it goes; empty when it could not be opened.
class KeyHandle {
public:
    KeyHandle() = default;
    ~KeyHandle() {
        if (handle_ != nullptr) {
            RegCloseKey(handle_);
        }
    }
    KeyHandle(KeyHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    KeyHandle& operator=(KeyHandle&&) = delete;

    static KeyHandle open(const SettingsKey& key, REGSAM access) {
        KeyHandle opened;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, keyPath(key).c_str(), 0, access, &opened.handle_) !=
            ERROR_SUCCESS) {
            opened.handle_ = nullptr;
        }
        return opened;
    }

    static KeyHandle create(const SettingsKey& key) {
        KeyHandle created;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, keyPath(key).c_str(), 0, nullptr,
                            REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &created.handle_,
                            nullptr) != ERROR_SUCCESS) {
            created.handle_ = nullptr;
        }
        return created;
    }

    bool isOpen() const { return handle_ != nullptr; }
    HKEY get() const { return handle_; }

private:
    HKEY handle_ = nullptr;
};

struct StoredData {
    DWORD type = REG_NONE;
    std::vector<BYTE> bytes;
};

// The value's type and data; nothing when it is missing or cannot be read. The value may grow
// between asking its size and reading it, so the read is tried a few times.
std::optional<StoredData> query(HKEY key, const std::wstring& name) {
    constexpr int kAttempts = 4;
    DWORD size = 0;
    LSTATUS status = RegQueryValueExW(key, name.c_str(), nullptr, nullptr, nullptr, &size);
    StoredData data;
    for (int attempt = 0; attempt < kAttempts && status == ERROR_SUCCESS; ++attempt) {
        // Room for a little more than asked, so that the buffer is never empty.
        data.bytes.resize(std::size_t{size} + sizeof(wchar_t));
        size = static_cast<DWORD>(data.bytes.size());
        status = RegQueryValueExW(key, name.c_str(), nullptr, &data.type, data.bytes.data(), &size);
        if (status == ERROR_SUCCESS) {
            data.bytes.resize(size);
            return data;
        }
        if (status == ERROR_MORE_DATA) {
            status = ERROR_SUCCESS;
        }
    }
    return std::nullopt;
}

bool setValue(HKEY key, const SettingsValue& value) {
    const std::wstring name = widened(value.name);
    if (const auto* number = std::get_if<std::int32_t>(&value.data)) {
        const DWORD data = static_cast<DWORD>(*number);
        return RegSetValueExW(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                              sizeof data) == ERROR_SUCCESS;
    }
    const std::wstring text = widened(std::get<std::string>(value.data));
    // The terminating zero counts in the size.
    const std::size_t size = (text.size() + 1) * sizeof(wchar_t);
    if (size > std::numeric_limits<DWORD>::max()) {
        return false;
    }
    return RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(size)) == ERROR_SUCCESS;
}

}  // namespace

bool SettingsKey::exists() const {
    return KeyHandle::open(*this, KEY_READ).isOpen();
}

bool SettingsKey::create() const {
    return KeyHandle::create(*this).isOpen();
}

void SettingsKey::remove() const {
    RegDeleteTreeW(HKEY_CURRENT_USER, keyPath(*this).c_str());
}

// One value at a time, as the game always wrote them: a key that cannot be opened fails at
// the first value.
void SettingsKey::write(const std::vector<SettingsValue>& values) const {
    const KeyHandle key = KeyHandle::open(*this, KEY_WRITE);
    for (const SettingsValue& value : values) {
        if (!key.isOpen() || !setValue(key.get(), value)) {
            throw failedToSet(value.name);
        }
    }
}

struct SettingsKeyReader::OpenKey {
    KeyHandle handle;
};

SettingsKeyReader::SettingsKeyReader(const SettingsKey& key)
    : key_(std::make_unique<OpenKey>(OpenKey{KeyHandle::open(key, KEY_READ)})) {}

SettingsKeyReader::~SettingsKeyReader() = default;

bool SettingsKeyReader::has(const char* name) const {
    return query(key_->handle.get(), widened(name)).has_value();
}

// A REG_DWORD of four bytes; any other size is data that cannot be got.
std::int32_t SettingsKeyReader::integer(const char* name) const {
    const std::optional<StoredData> stored = query(key_->handle.get(), widened(name));
    if (!stored) {
        throw failedToGet(name);
    }
    if (stored->type != REG_DWORD) {
        throw invalidType(name);
    }
    DWORD number = 0;
    if (stored->bytes.size() != sizeof number) {
        throw failedToGet(name);
    }
    std::memcpy(&number, stored->bytes.data(), sizeof number);
    return static_cast<std::int32_t>(number);
}

// A REG_EXPAND_SZ is taken as stored, its variables not expanded. Text with an odd number of
// bytes loses the last one.
std::string SettingsKeyReader::text(const char* name) const {
    const std::optional<StoredData> stored = query(key_->handle.get(), widened(name));
    if (!stored) {
        return {};
    }
    if (stored->type != REG_SZ && stored->type != REG_EXPAND_SZ) {
        throw invalidType(name);
    }
    std::wstring wide(stored->bytes.size() / sizeof(wchar_t), L'\0');
    std::memcpy(wide.data(), stored->bytes.data(), wide.size() * sizeof(wchar_t));
    return narrowed(std::wstring_view(wide.c_str()));
}

}  // namespace tarvel
