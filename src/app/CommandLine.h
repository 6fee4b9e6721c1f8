// SPDX-License-Identifier: GPL-3.0-or-later
// The command line a Linux user expects: --help and --version, --deal to start with a deal by
// its number, and a clear refusal of anything else. Qt's own options (-platform, -style, ...)
// belong to the application object.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

#include "model/DealNumber.h"

namespace tarvel {

// What the program prints and the code it ends with, instead of playing.
struct CommandLineAnswer {
    int exitCode = 0;
    QString output;  // for the standard output
    QString error;   // for the standard error
};

inline constexpr int kBadArguments = 2;

enum class QtOptions {
    Present,   // the arguments as given: Qt's own options may be among them
    Removed,   // as the application object leaves them, having taken its own
    Unusable,  // as given, with no window system for an application object to start on
};

// Present, or Unusable where the application object would find no window system and end the
// program before the command line is answered: on Linux, without a display (DISPLAY,
// WAYLAND_DISPLAY, a Wayland session, -display) and without a platform chosen (QT_QPA_PLATFORM,
// -platform). Qt's options are then of no use, and are refused as unknown.
QtOptions qtOptionsAsGiven(const QStringList& arguments, const QProcessEnvironment& environment);

// The answer to the arguments (the program's name first), or none when the game is to be
// played. A request for help or the version is answered whether or not Qt's options are still
// present, so that it needs no display; an unknown option or an argument is refused once they
// are gone or unusable. Needs an application object of any kind for the program's name.
// --help-all, once the application object exists, is printed by Qt's parser, which alone
// knows the object's options, and ends the program with 0 at once. A bad deal number is
// refused either way.
std::optional<CommandLineAnswer> answerCommandLine(const QStringList& arguments,
                                                   QtOptions qtOptions);

// The deal --deal asks for, once answerCommandLine has let the game be played; none without it.
std::optional<DealNumber> askedDeal(const QStringList& arguments);

// Prints the answer and gives its exit code.
int printAnswer(const CommandLineAnswer& answer);

}  // namespace tarvel
