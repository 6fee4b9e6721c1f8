// SPDX-License-Identifier: GPL-3.0-or-later
// The command line.
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#include "tarvel/Version.h"

namespace tarvel {

// Decides what the arguments ask for: text to print and an exit code, or a game to be played. The
// platform check first tells whether Qt's own options can still be among the arguments. The answer
// then depends on that state: with them present, unknown options are let through, and they are
// refused once removed or unusable. The deal number is parsed again on its own for the start of
// the game, from the same option table.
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
    // An empty QT_QPA_PLATFORM counts as unset here, while DISPLAY and WAYLAND_DISPLAY count as
    // soon as they exist, whatever their value.
    const bool platform = !environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty() ||
                          given(QStringLiteral("platform"));
    return display || platform ? QtOptions::Present : QtOptions::Unusable;
#else
    Q_UNUSED(arguments);
    Q_UNUSED(environment);
    return QtOptions::Present;
#endif
}

namespace {

const QString kDealOption = QStringLiteral("deal");

// Both parsers in this file are set up here, so that the check of a deal number and its later
// reading accept the same spellings.
void describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "tarvel::CommandLine",
        "Tarvel, a patience game for two packs played with the mouse or the keyboard. Its texts\n"
        "are in Russian; the rules are in the game's help (F1). Qt's own options, such as\n"
        "-platform, also work."));
    // Qt's own options are single-dash words (-platform, -style): so is a mistyped one.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // This one call registers both "help" and "help-all", which answerCommandLine asks for by
    // name; isSet on an unregistered name only warns and gives false.
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        kDealOption,
        QCoreApplication::translate(
            "tarvel::CommandLine",
            "Start with deal N/k: the k-th New game after the deal that the clock's "
            "N seconds give, N alone being that deal (Игра → Выбрать партию shows "
            "a deal's number)."),
        QStringLiteral("N or N/k")));
}

CommandLineAnswer refusal(const QString& what) {
    return CommandLineAnswer{
        kBadArguments, {}, QStringLiteral("tarvel: %1\nTry 'tarvel --help'.\n").arg(what)};
}

}  // namespace

std::optional<CommandLineAnswer> answerCommandLine(const QStringList& arguments,
                                                   QtOptions qtOptions) {
    QCommandLineParser parser;
    describeOptions(parser);
    // parse, unlike process, neither prints nor exits on an error. Its result is kept for later,
    // because a Qt option such as -platform makes it false while --help beside it is still
    // recognised.
    const bool parsed = parser.parse(arguments);

    if (parser.isSet(QStringLiteral("help-all"))) {
        if (qtOptions == QtOptions::Present) {
            return std::nullopt;
        }
        // Only the parser knows the application's options: it prints them and ends the program.
        parser.process(QStringList{arguments.value(0), QStringLiteral("--help-all")});
    }
    if (parser.isSet(QStringLiteral("help"))) {
        return CommandLineAnswer{0, parser.helpText(), {}};
    }
    if (parser.isSet(QStringLiteral("version"))) {
        return CommandLineAnswer{
            0, QStringLiteral("tarvel %1\n").arg(QStringLiteral(TARVEL_VERSION)), {}};
    }
    // A bad deal number needs no display to be refused.
    if (parser.isSet(kDealOption)) {
        const QString deal = parser.value(kDealOption);
        const DealNumberReading reading = readDealNumber(deal.toStdString());
        if (!reading.number) {
            // Both texts go into one arg call, so a typed "%2" is shown as it is; chained calls
            // would replace it with the error text.
            return refusal(
                QStringLiteral("bad deal number '%1': %2.")
                    .arg(deal, QString::fromStdString(dealNumberErrorText(reading.error))));
        }
    }
    // An unknown option may still be Qt's own at this point, so parse errors and stray arguments
    // are judged only in the other two states.
    if (qtOptions == QtOptions::Present) {
        return std::nullopt;
    }
    if (!parsed) {
        return refusal(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return refusal(
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    }
    return std::nullopt;
}

std::optional<DealNumber> askedDeal(const QStringList& arguments) {
    QCommandLineParser parser;
    describeOptions(parser);
    parser.parse(arguments);
    if (!parser.isSet(kDealOption)) {
        return std::nullopt;
    }
    // The result of parse is ignored above because answerCommandLine has judged it; a number that
    // can't be read gives none here too.
    return readDealNumber(parser.value(kDealOption).toStdString()).number;
}

int printAnswer(const CommandLineAnswer& answer) {
    std::fputs(answer.output.toLocal8Bit().constData(), stdout);
    std::fputs(answer.error.toLocal8Bit().constData(), stderr);
    return answer.exitCode;
}

}  // namespace tarvel
