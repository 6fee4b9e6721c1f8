// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what is answered before the window system is reached, what after, what
// is refused, and whether there is a window system to reach.
#include "app/CommandLine.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <optional>

namespace tarvel {
namespace {

// Runs three functions over tables or short lists of arguments: what is answered to a command
// line, what is made of the options that belong to Qt, and which deal is asked for. Each table row
// becomes a test of its own, named by the row's first field. The first table states its QtOptions
// value outright and the second expects such a value as a result, so a mistake in the one function
// does not spread into the tests of the other. An empty optional is a result in its own right
// here: no answer, or no deal. The tests run under a core application made in main.
struct CommandLineCase {
    const char* name;
    QStringList arguments;  // after the program's name
    QtOptions qtOptions;
    std::optional<int> exitCode;  // none: the game is played
    QString printed;              // a part of what is printed, output or error
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, AnswersPlaysOrRefuses) {
    const CommandLineCase& c = GetParam();
    const std::optional<CommandLineAnswer> answer =
        answerCommandLine(QStringList{QStringLiteral("tarvel")} + c.arguments, c.qtOptions);
    // This has to end the test on a mismatch, because the block below reads c.exitCode without
    // asking whether it is there.
    ASSERT_EQ(answer.has_value(), c.exitCode.has_value());
    if (answer) {
        EXPECT_EQ(answer->exitCode, *c.exitCode);
        // Exit code 0 puts the text on the output and any other code on the error side; the other
        // of the two has to stay empty.
        const QString& printed = answer->exitCode == 0 ? answer->output : answer->error;
        EXPECT_TRUE(printed.contains(c.printed)) << printed.toStdString();
        EXPECT_TRUE((answer->exitCode == 0 ? answer->error : answer->output).isEmpty());
    }
}

using enum QtOptions;
// The same argument under different QtOptions shows what that value changes: --bogus is refused
// under Removed and Unusable, but gets no answer yet under Present. Help, the version and a bad
// deal number are answered under Present as well. The limits of a deal number are tried one past
// the largest value, 4294967296 for N and 2147483648 for k.
const CommandLineCase kCases[] = {
    {"nothing", {}, Removed, std::nullopt, {}},
    {"nothing_before_qt", {}, Present, std::nullopt, {}},
    {"help", {"--help"}, Present, 0, "Usage: "},
    {"short_help", {"-h"}, Removed, 0, "--version"},
    {"version", {"--version"}, Present, 0, "tarvel 1.2\n"},
    {"version_beside_a_qt_option", {"-platform", "offscreen", "--version"}, Present, 0, "1.2"},
    {"qt_options_wait_for_the_application", {"-platform", "offscreen"}, Present, std::nullopt, {}},
    {"unknown_option", {"--bogus"}, Removed, kBadArguments, "Unknown option 'bogus'"},
    {"unknown_option_then_help", {"--bogus", "--help"}, Removed, 0, "Usage: "},
    {"an_argument", {"game.txt"}, Removed, kBadArguments, "Unexpected argument 'game.txt'"},
    {"a_single_dash_word", {"-bogus"}, Removed, kBadArguments, "Unknown option 'bogus'"},
    {"a_value_for_no_option", {"--bogus=2"}, Removed, kBadArguments, "Unknown option 'bogus'"},
    {"unknown_option_waits_for_the_application", {"--bogus"}, Present, std::nullopt, {}},
    {"help_without_a_window_system", {"--help"}, Unusable, 0, "Usage: "},
    {"unknown_option_without_a_window_system",
     {"--bogus"},
     Unusable,
     kBadArguments,
     "Unknown option 'bogus'"},
    {"an_argument_without_a_window_system",
     {"x"},
     Unusable,
     kBadArguments,
     "Unexpected argument 'x'"},
    {"help_all_waits_for_the_application", {"--help-all"}, Unusable, std::nullopt, {}},
    {"a_deal", {"--deal", "1767225600/3"}, Removed, std::nullopt, {}},
    {"a_deal_by_its_seed", {"--deal=42"}, Present, std::nullopt, {}},
    {"a_deal_that_is_no_number",
     {"--deal", "12/3/4"},
     Removed,
     kBadArguments,
     "bad deal number '12/3/4': a deal number is N or N/k, in the digits 0 to 9."},
    {"a_bad_deal_before_qt",
     {"-platform", "offscreen", "--deal", "x"},
     Present,
     kBadArguments,
     "bad deal number 'x'"},
    {"a_deal_seed_too_large",
     {"--deal", "4294967296"},
     Removed,
     kBadArguments,
     "N goes up to 4294967295"},
    {"a_deal_too_far",
     {"--deal", "7/2147483648"},
     Present,
     kBadArguments,
     "k goes up to 2147483647"},
    {"a_deal_without_its_number", {"--deal"}, Removed, kBadArguments, "bad deal number ''"},
    {"the_deal_in_the_help", {"--help"}, Removed, 0, "--deal <N or N/k>"},
};

// The row's name becomes part of the test's name, so it must be unique in its table and keep to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct WindowSystemCase {
    const char* name;
    QStringList arguments;    // after the program's name
    QStringList environment;  // NAME=value
    QtOptions qtOptions;
};

class WindowSystemTest : public ::testing::TestWithParam<WindowSystemCase> {};

TEST_P(WindowSystemTest, LeavesQtOptionsToTheApplicationOnlyWhereItCanStart) {
    const WindowSystemCase& c = GetParam();
    // Starts empty, not as a copy of the process's own environment, so a DISPLAY set where the
    // tests run cannot change a result.
    QProcessEnvironment environment;
    for (const QString& variable : c.environment) {
        // Splits at the first equals sign: DISPLAY=:0 gives the name DISPLAY and the value :0. The
        // second call runs to the end of the text, so a value may hold further equals signs.
        environment.insert(variable.section(QLatin1Char('='), 0, 0),
                           variable.section(QLatin1Char('='), 1));
    }
    EXPECT_EQ(qtOptionsAsGiven(QStringList{QStringLiteral("tarvel")} + c.arguments, environment),
              c.qtOptions);
}

// Present is expected where a variable or an option names a display or a platform.
// XDG_SESSION_TYPE counts by its value, wayland but not tty, and -style and -reverse are Qt's
// options too but name nothing to start on.
const WindowSystemCase kWindowSystems[] = {
    {"nothing", {}, {"HOME=/home/a", "LANG=C.UTF-8"}, Unusable},
    {"x11_display", {}, {"DISPLAY=:0"}, Present},
    {"wayland_display", {}, {"WAYLAND_DISPLAY=wayland-0"}, Present},
    {"wayland_session", {}, {"XDG_SESSION_TYPE=wayland"}, Present},
    {"text_session", {}, {"XDG_SESSION_TYPE=tty"}, Unusable},
    {"platform_variable", {}, {"QT_QPA_PLATFORM=offscreen"}, Present},
    {"empty_platform_variable", {}, {"QT_QPA_PLATFORM="}, Unusable},
    {"platform_option", {"-platform", "offscreen", "--bogus"}, {}, Present},
    {"platform_option_with_two_dashes", {"--platform", "offscreen"}, {}, Present},
    {"display_option", {"-display", ":0"}, {}, Present},
    {"other_qt_options", {"-style", "fusion", "-reverse"}, {}, Unusable},
};

INSTANTIATE_TEST_SUITE_P(Environments, WindowSystemTest, ::testing::ValuesIn(kWindowSystems),
                         [](const auto& info) { return std::string(info.param.name); });

// The value is read both as an argument of its own and after an equals sign. From 1767225600/3
// come N = 1767225600 and k = 3, and 42 is an N alone.
TEST(AskedDeal, IsTheDealOfDealOrNone) {
    const QString program = QStringLiteral("tarvel");
    EXPECT_EQ(askedDeal({program, "--deal", "1767225600/3"}), DealNumber(1767225600, 3));
    EXPECT_EQ(askedDeal({program, "--deal=42"}), DealNumber(42));
    EXPECT_EQ(askedDeal({program}), std::nullopt);
}

}  // namespace
}  // namespace tarvel

int main(int argc, char** argv) {
    // The core application needs no window system, so the tests run without a display. It keeps
    // references to argc and argv, which live as long as main does.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
