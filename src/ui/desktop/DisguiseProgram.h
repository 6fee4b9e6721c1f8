// SPDX-License-Identifier: GPL-3.0-or-later
// The twenty everyday programs the game can pass itself off as on the taskbar.
#pragma once

#include <array>
#include <cstdint>

#include "settings/Preferences.h"

namespace tarvel {

struct DisguiseProgram {
    const char* listText;        // the entry of the settings dialog's program list
    const char* iconName;        // the icon resource
    const char* defaultCaption;  // offered as the taskbar text when the row is chosen
};

// In the list's order, which is alphabetical ignoring case: the row number is the position
// in the list and the value the settings keep.
inline constexpr std::array<DisguiseProgram, 20> kDisguisePrograms{{
    {"Access 2000", "ACCESS", "Microsoft Access"},
    {"Acrobat Reader", "ACROBAT", "Acrobat Reader"},
    // The caption starts with a Cyrillic Es, as the program's own window once did.
    {"Borland C++ Builder", "BCB", "\u0421++Builder 5"},
    {"Dreamweaver", "DREAMWIEVER", "Macromedia Dreamweaver MX - [Untitled Document (Untitled-1)]"},
    {"Excel 2000", "EXCEL", "Microsoft Excel - Книга 1"},
    {"Internet Explorer", "IEXPLORER", "Яндекс - Microsoft Internet Explorer"},
    {"Kaspersky Control Centre", "AVPCENTR", "Kaspersky Anti-Virus Control Centre"},
    {"Kaspersky Virus Scaner", "AVPSCANER", "Kaspersky Anti-Virus Scanner"},
    {"Norton Disk Doctor", "NDD", "Norton Disk Doctor"},
    {"Norton Utilities 2000", "NU", "Norton Utilities"},
    {"Opera", "OPERA", "[ Яндекс ] - Opera"},
    {"Outlook Express", "OUTLOOK", "Microsoft Outlook Express"},
    {"Photoshop", "PHOTOSHOP", "Adobe Photoshop"},
    {"The Bat!", "THEBATH", "The Bat!"},
    {"WinAmp", "WINAMP", "1. Track1 - Winamp"},
    {"Windows Commander", "WINCOM", "Windows Commander"},
    {"WinRar", "WINRAR", "WinRAR"},
    {"WinZip", "WINZIP", "WinZip"},
    {"Word 2000", "WORD", "Microsoft Word"},
    {"Документ Word 2000", "WORDDOC", kOfferedCaption},
}};

// Row -1 stands for the game itself.
inline constexpr std::int32_t kOwnIdentity = -1;
inline constexpr const char* kGameIconName = "MAINICON";

inline constexpr bool isDisguiseRow(std::int32_t row) {
    return row >= 0 && row < static_cast<std::int32_t>(kDisguisePrograms.size());
}

// The row's icon, the game's own for -1, and the empty name, which no icon has, for any
// other number.
inline constexpr const char* disguiseIconName(std::int32_t row) {
    if (isDisguiseRow(row)) {
        return kDisguisePrograms[static_cast<std::size_t>(row)].iconName;
    }
    return row == kOwnIdentity ? kGameIconName : "";
}

static_assert(isDisguiseRow(kOfferedProgram), "the program a first run offers is in the list");

}  // namespace tarvel
