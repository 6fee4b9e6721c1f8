// SPDX-License-Identifier: GPL-3.0-or-later
// The twenty everyday programs the game can pass itself off as on the taskbar.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstdint>
#include <string_view>

#include "settings/Preferences.h"

namespace tarvel {

struct DisguiseProgram {
    const char* listText;        // the entry of the settings dialog's program list
    const char* iconName;        // the icon resource
    const char* defaultCaption;  // offered as the taskbar text when the row is chosen
};

// In the list's order, which is alphabetical ignoring case in either language: the row number
// is the position in the list and the value the settings keep. The list's texts and the
// captions are translated as the program's window would read on a desktop of that language;
// a list text that is a program's own name is the same everywhere and is left unmarked.
inline constexpr std::array<DisguiseProgram, 20> kDisguisePrograms{{
    {"Access 2000", "ACCESS", QT_TRANSLATE_NOOP("tarvel::DisguiseProgram", "Microsoft Access")},
    {"Acrobat Reader", "ACROBAT", QT_TRANSLATE_NOOP("tarvel::DisguiseProgram", "Acrobat Reader")},
    // The caption starts with a Cyrillic Es, as the program's own window once did.
    {"Borland C++ Builder", "BCB",
     QT_TRANSLATE_NOOP("tarvel::DisguiseProgram", "\u0421++Builder 5")},
    {"Dreamweaver", "DREAMWIEVER",
     QT_TRANSLATE_NOOP("tarvel::DisguiseProgram",
                       "Macromedia Dreamweaver MX - [Untitled Document (Untitled-1)]")},
    {"Excel 2000", "EXCEL",
     QT_TRANSLATE_NOOP("tarvel::DisguiseProgram", "Microsoft Excel - Книга 1")},
    {"Internet Explorer", "IEXPLORER",
     QT_TRANSLATE_NOOP("tarvel::DisguiseProgram", "Яндекс - Microsoft Internet Explorer")},
    {"Kaspersky Control Centre", "AVPCENTR",
     QT_TRANSLATE_NOOP("tarvel::DisguiseProgram", "Kaspersky Anti-Virus Control Centre")},
    {"Kaspersky Virus Scaner", "AVPSCANER",
     QT_TRANSLATE_NOOP("tarvel::DisguiseProgram", "Kaspersky Anti-Virus Scanner")},
    {"Norton Disk Doctor", "NDD",
     QT_TRANSLATE_NOOP("tarvel::DisguiseProgram", "Norton Disk Doctor")},
    {"Norton Utilities 2000", "NU",
     QT_TRANSLATE_NOOP("tarvel::DisguiseProgram", "Norton Utilities")},
    {"Opera", "OPERA", QT_TRANSLATE_NOOP("tarvel::DisguiseProgram", "[ Яндекс ] - Opera")},
    {"Outlook Express", "OUTLOOK",
     QT_TRANSLATE_NOOP("tarvel::DisguiseProgram", "Microsoft Outlook Express")},
    {"Photoshop", "PHOTOSHOP", QT_TRANSLATE_NOOP("tarvel::DisguiseProgram", "Adobe Photoshop")},
    {"The Bat!", "THEBATH", QT_TRANSLATE_NOOP("tarvel::DisguiseProgram", "The Bat!")},
    {"WinAmp", "WINAMP", QT_TRANSLATE_NOOP("tarvel::DisguiseProgram", "1. Track1 - Winamp")},
    {"Windows Commander", "WINCOM",
     QT_TRANSLATE_NOOP("tarvel::DisguiseProgram", "Windows Commander")},
    {"WinRar", "WINRAR", QT_TRANSLATE_NOOP("tarvel::DisguiseProgram", "WinRAR")},
    {"WinZip", "WINZIP", QT_TRANSLATE_NOOP("tarvel::DisguiseProgram", "WinZip")},
    {"Word 2000", "WORD", QT_TRANSLATE_NOOP("tarvel::DisguiseProgram", "Microsoft Word")},
    {QT_TRANSLATE_NOOP("tarvel::DisguiseProgram", "Документ Word 2000"), "WORDDOC",
     QT_TRANSLATE_NOOP("tarvel::DisguiseProgram", "Документ1 - Microsoft Word")},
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
// lupdate reads only the written-out caption: it must be the one a first run stores.
static_assert(std::string_view(kDisguisePrograms[kOfferedProgram].defaultCaption) ==
                  kOfferedCaption,
              "the first run stores the offered program's caption");

// The row's entry in the program list and its caption, in the language the game speaks.
inline QString programListText(std::int32_t row) {
    return QCoreApplication::translate("tarvel::DisguiseProgram",
                                       kDisguisePrograms[static_cast<std::size_t>(row)].listText);
}
inline QString offeredCaption(std::int32_t row) {
    return QCoreApplication::translate(
        "tarvel::DisguiseProgram", kDisguisePrograms[static_cast<std::size_t>(row)].defaultCaption);
}

}  // namespace tarvel
