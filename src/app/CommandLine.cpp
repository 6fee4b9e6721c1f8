// SPDX-License-Identifier: GPL-3.0-or-later
// The command line.
#include "app/CommandLine.h"

#include <QCommandLineParser>

#include <cstdio>

#include "tarvel/Version.h"

namespace tarvel {

QtOptions qtOptionsAsGiven(const QStringList& arguments, const QProcessEnvironment& environment) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The tests Qt makes before it tries the xcb and wayland platforms; Qt takes its options
    // with one dash or two.
    auto given = [&arguments](const QString& option) {
        return arguments.contains(QLatin1Char('-') + option) ||
               arguments.contains(QStringLiteral("--") + option);
    };
    const bool display =
        environment.contains(QStringLiteral("DISPLAY")) ||
        environment.contains(QStringLiteral("WAYLAND_DISPLAY")) ||
        environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland") ||
        given(QStringLiteral("display"));
    const bool platform = !environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty() ||
                          given(QStringLiteral("platform"));
    return display || platform ? QtOptions::Present : QtOptions::Unusable;
#else
    Q_UNUSED(arguments);
    Q_UNUSED(environment);
    return QtOptions::Present;
#endif
}

std::optional<CommandLineAnswer> answerCommandLine(const QStringList& arguments,
                                                   QtOptions qtOptions) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Tarvel, a patience game for two packs played with the mouse or the keyboard. Its texts\n"
        "are in Russian; the rules are in the game's help (F1). Qt's own options, such as\n"
        "-platform, also work."));
    // Qt's own options are single-dash words (-platform, -style): so is a mistyped one.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const bool parsed = parser.parse(arguments);

    if (parser.isSet(QStringLiteral("help-all"))) {
        if (qtOptions != QtOptions::Removed) {
            return std::nullopt;
        }
        // Only the parser knows the application's options: it prints them and ends the program.
        parser.process(QStringList{arguments.value(0), QStringLiteral("--help-all")});
    }
    if (parser.isSet(help)) {
        return CommandLineAnswer{0, parser.helpText(), {}};
    }
    if (parser.isSet(version)) {
        return CommandLineAnswer{
            0, QStringLiteral("tarvel %1\n").arg(QStringLiteral(TARVEL_VERSION)), {}};
    }
    if (qtOptions == QtOptions::Present) {
        return std::nullopt;
    }
    QString refusal;
    if (!parsed) {
        refusal = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        refusal =
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
    } else {
        return std::nullopt;
    }
    return CommandLineAnswer{
        kBadArguments, {}, QStringLiteral("tarvel: %1\nTry 'tarvel --help'.\n").arg(refusal)};
}

int printAnswer(const CommandLineAnswer& answer) {
    std::fputs(answer.output.toLocal8Bit().constData(), stdout);
    std::fputs(answer.error.toLocal8Bit().constData(), stderr);
    return answer.exitCode;
}

}  // namespace tarvel
