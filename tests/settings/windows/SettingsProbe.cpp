// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the settings store once, for the registry tests run under Wine, and prints what the game
// would show and hold, one line each:
//   settings-probe load                     a start
//   settings-probe save SKIN on|off PROGRAM [OPTIONS]
//                                           the settings dialog's OK; the caption on stdin;
//                                           OPTIONS the options turned on, by their stored
//                                           names, comma-separated: tableScaling,undoSteps,
//                                           resumeGame,showVerdict,winnableOnly (undoSteps
//                                           on: no limit), and language=CODE for a language
//                                           chosen
//   settings-probe place WIDTH HEIGHT 0|1   the window's placement stored as the game ends
//   settings-probe placement                a start, then only the placement it read, as
//                                           "window WIDTH HEIGHT 0|1"
//   settings-probe access KEY read|full     who may do what with KEY under HKEY_CURRENT_USER:
//                                           everyone may read it only, or do anything
//   settings-probe bytes KEY NAME           the value NAME of KEY as it is stored: its type
//                                           number and its bytes in hex, as the registry
//                                           gives them, the store not asked
//   settings-probe hold FILE                waits until FILE is gone: Wine's server, and what
//                                           lives in it only, stays up meanwhile
//   settings-probe volatile KEY             KEY made anew as a key that lives in memory only,
//                                           under which no lasting key can be made
// Output: "message <text>" per message shown, "error <text>" for a RegistryError, then the
// fields "skin", "security", "application", "caption", then each option that is on as it is
// stored: "tableScaling 1", "undoSteps 0", "resumeGame 1", "showVerdict 1", "winnableOnly 1",
// and the language when one is chosen: "language en".
// Texts are escaped so that each stays one line: "\n", "\r", "\t", "\\" and "\xHH" for other
// control characters.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sddl.h>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "settings/SettingsStore.h"

namespace {

using tarvel::Preferences;

std::string escaped(std::string_view text) {
    std::string line;
    for (const char c : text) {
        switch (c) {
            case '\n':
                line += "\\n";
                break;
            case '\r':
                line += "\\r";
                break;
            case '\t':
                line += "\\t";
                break;
            case '\\':
                line += "\\\\";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char code[5];
                    std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(c));
                    line += code;
                } else {
                    line += c;
                }
        }
    }
    return line;
}

class PrintedMessages : public tarvel::MessageSink {
public:
    void showMessage(std::string_view text) override {
        std::cout << "message " << escaped(text) << '\n';
    }
};

// Fields that the store must overwrite, so that a field left alone shows.
Preferences staleState() {
    Preferences state;
    state.skin = 99;
    state.disguiseEnabled = true;
    state.disguiseProgram = 7;
    state.disguiseCaption = "stale";
    return state;
}

void printState(const Preferences& state) {
    std::cout << "skin " << state.skin << '\n'
              << "security " << (state.disguiseEnabled ? 1 : 0) << '\n'
              << "application " << state.disguiseProgram << '\n'
              << "caption " << escaped(state.disguiseCaption) << '\n';
    if (state.options.tableScaling) {
        std::cout << "tableScaling 1\n";
    }
    if (state.options.unlimitedUndo) {
        std::cout << "undoSteps 0\n";
    }
    if (state.options.resumeGame) {
        std::cout << "resumeGame 1\n";
    }
    if (state.options.showVerdict) {
        std::cout << "showVerdict 1\n";
    }
    if (state.options.winnableOnly) {
        std::cout << "winnableOnly 1\n";
    }
    if (!state.options.language.empty()) {
        std::cout << "language " << escaped(state.options.language) << '\n';
    }
}

tarvel::GameOptions optionsNamed(const std::string& names) {
    tarvel::GameOptions options;
    options.tableScaling = names.find("tableScaling") != std::string::npos;
    options.unlimitedUndo = names.find("undoSteps") != std::string::npos;
    options.resumeGame = names.find("resumeGame") != std::string::npos;
    options.showVerdict = names.find("showVerdict") != std::string::npos;
    options.winnableOnly = names.find("winnableOnly") != std::string::npos;
    const std::string language = "language=";
    if (const std::size_t at = names.find(language); at != std::string::npos) {
        const std::size_t from = at + language.size();
        options.language = names.substr(from, names.find(',', from) - from);
    }
    return options;
}

int load() {
    Preferences state = staleState();
    PrintedMessages messages;
    try {
        tarvel::loadSettings(state, messages);
    } catch (const tarvel::RegistryError& error) {
        std::cout << "error " << escaped(error.what()) << '\n';
    }
    printState(state);
    return 0;
}

int save(const std::string& skin, const std::string& enabled, const std::string& program,
         const std::string& options) {
    const std::string caption{std::istreambuf_iterator<char>(std::cin), {}};
    Preferences state = staleState();
    try {
        tarvel::saveSettings(state, std::stoi(skin), enabled == "on", std::stoi(program), caption,
                             optionsNamed(options));
    } catch (const tarvel::RegistryError& error) {
        std::cout << "error " << escaped(error.what()) << '\n';
    }
    printState(state);
    return 0;
}

int place(const std::string& width, const std::string& height, const std::string& maximised) {
    try {
        tarvel::saveWindowPlacement({std::stoi(width), std::stoi(height), maximised == "1"});
    } catch (const tarvel::RegistryError& error) {
        std::cout << "error " << escaped(error.what()) << '\n';
    }
    return 0;
}

int printPlacement() {
    Preferences state = staleState();
    state.window = {5, 6, true};
    PrintedMessages messages;
    try {
        tarvel::loadSettings(state, messages);
    } catch (const tarvel::RegistryError& error) {
        std::cout << "error " << escaped(error.what()) << '\n';
    }
    std::cout << "window " << state.window.width << ' ' << state.window.height << ' '
              << (state.window.maximised ? 1 : 0) << '\n';
    return 0;
}

// "read": everyone may read the key, nobody may change its values or make keys under it;
// "full": everyone may do anything with it.
int setAccess(const std::string& path, const std::string& access) {
    const wchar_t* const rights = access == "read" ? L"D:P(A;;KR;;;WD)" : L"D:P(A;;KA;;;WD)";
    const std::wstring widePath(path.begin(), path.end());
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, widePath.c_str(), 0, WRITE_DAC, &key) != ERROR_SUCCESS) {
        std::cerr << "cannot open " << path << '\n';
        return 2;
    }
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const bool made = ConvertStringSecurityDescriptorToSecurityDescriptorW(rights, SDDL_REVISION_1,
                                                                           &descriptor, nullptr);
    const bool set =
        made && RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor) == ERROR_SUCCESS;
    LocalFree(descriptor);
    RegCloseKey(key);
    if (!set) {
        std::cerr << "cannot set the access to " << path << '\n';
        return 2;
    }
    return 0;
}

int printBytes(const std::string& path, const std::string& name) {
    const std::wstring widePath(path.begin(), path.end());
    const std::wstring wideName(name.begin(), name.end());
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, widePath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        std::cerr << "cannot open " << path << '\n';
        return 2;
    }
    DWORD type = REG_NONE;
    DWORD size = 0;
    std::string bytes;
    LSTATUS status = RegQueryValueExW(key, wideName.c_str(), nullptr, &type, nullptr, &size);
    if (status == ERROR_SUCCESS) {
        bytes.resize(size);
        status = RegQueryValueExW(key, wideName.c_str(), nullptr, &type,
                                  reinterpret_cast<BYTE*>(bytes.data()), &size);
    }
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) {
        std::cerr << "cannot read " << name << " in " << path << '\n';
        return 2;
    }
    std::cout << type << ' ';
    for (const char byte : bytes.substr(0, size)) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(byte));
        std::cout << hex;
    }
    std::cout << '\n';
    return 0;
}

int hold(const std::string& path) {
    while (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
        Sleep(100);
    }
    return 0;
}

int makeVolatile(const std::string& path) {
    const std::wstring widePath(path.begin(), path.end());
    HKEY key = nullptr;
    DWORD disposition = 0;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, widePath.c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                        KEY_WRITE, nullptr, &key, &disposition) != ERROR_SUCCESS) {
        std::cerr << "cannot make " << path << '\n';
        return 2;
    }
    RegCloseKey(key);
    if (disposition != REG_CREATED_NEW_KEY) {
        std::cerr << path << " was there already\n";
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Bytes as they are: no CR added before each line end, none taken from the caption.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "load" && argc == 2) {
        return load();
    }
    if (command == "save" && (argc == 5 || argc == 6)) {
        return save(argv[2], argv[3], argv[4], argc == 6 ? argv[5] : "");
    }
    if (command == "place" && argc == 5) {
        return place(argv[2], argv[3], argv[4]);
    }
    if (command == "placement" && argc == 2) {
        return printPlacement();
    }
    if (command == "access" && argc == 4) {
        return setAccess(argv[2], argv[3]);
    }
    if (command == "bytes" && argc == 4) {
        return printBytes(argv[2], argv[3]);
    }
    if (command == "hold" && argc == 3) {
        return hold(argv[2]);
    }
    if (command == "volatile" && argc == 3) {
        return makeVolatile(argv[2]);
    }
    std::cerr << "usage: settings-probe load | save SKIN on|off PROGRAM | place WIDTH HEIGHT 0|1 "
                 "| placement | access KEY read|full | bytes KEY NAME | hold FILE | volatile KEY\n";
    return 2;
}
