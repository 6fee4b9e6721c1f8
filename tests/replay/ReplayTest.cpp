// SPDX-License-Identifier: GPL-3.0-or-later
// tarvel-replay: golden scripts beside their expected output, and the script errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/replay/Replay.h"

namespace tarvel {
namespace {

namespace fs = std::filesystem;

// Feeds replay scripts to runReplay, as text, and to runReplayFile, as paths, and checks the
// returned status (0 or 2), what was printed and what went to the error stream. The golden test
// walks a folder and compares the output with stored files through readFile, which gives an empty
// string for a file it cannot open, so a missing .out fails any script that printed something. The
// error tests hold their scripts and the exact expected texts in the code and need no golden file
// to exist.
std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each golden/NAME.replay runs against golden/NAME.out. With TARVEL_UPDATE_GOLDEN=1 in the
// environment the outputs are written instead, to be reviewed before they are committed.
TEST(ReplayGolden, ScriptsPrintTheirStoredOutput) {
    // The variable counts as set whatever its value, an empty one or 0 included.
    const bool update = std::getenv("TARVEL_UPDATE_GOLDEN") != nullptr;
    int scripts = 0;
    for (const auto& entry : fs::directory_iterator(TARVEL_GOLDEN_DIR)) {
        if (entry.path().extension() != ".replay") {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        ++scripts;
        std::ostringstream out;
        std::ostringstream err;
        // These checks do not end the test, so one failing script still lets the scripts after it
        // run, and the trace names the one that failed.
        EXPECT_EQ(runReplayFile(entry.path().string(), out, err), 0);
        EXPECT_EQ(err.str(), "");
        fs::path expected = entry.path();
        expected.replace_extension(".out");
        if (update) {
            // The stream is a temporary, destroyed at the end of this statement. That flushes and
            // closes the file before the comparison below reads it back.
            std::ofstream(expected) << out.str();
        }
        EXPECT_EQ(out.str(), readFile(expected));
    }
    // A wrong or empty folder would otherwise pass without having run anything.
    EXPECT_GT(scripts, 0) << "no golden scripts found in " << TARVEL_GOLDEN_DIR;
}

struct ErrorCase {
    // Shown in the failure trace; the expected output beside the error is what the lines before
    // the bad one have printed.
    const char* what;
    const char* script;
    const char* output;
    const char* error;
};

TEST(ReplayErrors, MalformedLinesStopTheRunWithTheirLineNumber) {
    const ErrorCase cases[] = {
        {"a command before start", "\n# comment\ntick\n", "",
         "line 3: tick comes before the first start\n"},
        {"an unknown command", "start 1\njump\n", "", "line 2: unknown command: jump\n"},
        {"too few words", "start 1\nclick 5 5\n", "",
         "line 2: too few words, expected: click X Y BUTTON\n"},
        {"too many words", "start 1\ndump now\n", "", "line 2: too many words, expected: dump\n"},
        {"a seed out of range", "start 4294967296\n", "",
         "line 1: SEED out of range: 4294967296\n"},
        {"a negative seed", "start -1\n", "", "line 1: SEED out of range: -1\n"},
        {"a coordinate that is no number", "start 1\nclick 1x 5 left\n", "",
         "line 2: X is not a decimal number: 1x\n"},
        {"a coordinate beyond 32 bits", "start 1\nclick 5 2147483648 left\n", "",
         "line 2: Y out of range: 2147483648\n"},
        {"an unknown button", "start 1\nclick 5 5 back\n", "",
         "line 2: BUTTON must be left, middle or right, not: back\n"},
        {"an undo mode that is none", "start 1\noption undo several\n", "",
         "line 2: MODE must be one or unlimited, not: several\n"},
        {"an option that is none", "start 1\noption speed one\n", "",
         "line 2: unknown option: speed\n"},
        {"an option without its mode", "start 1\noption undo\n", "",
         "line 2: too few words, expected: option undo MODE\n"},
        {"redo with a word", "start 1\nredo 2\n", "", "line 2: too many words, expected: redo\n"},
        {"restart before start", "restart\n", "", "line 1: restart comes before the first start\n"},
        {"a hint before start", "hint\n", "", "line 1: hint comes before the first start\n"},
        {"a hint with two budgets", "start 1\nhint 5 6\n", "",
         "line 2: too many words, expected: hint [P]\n"},
        {"a hint of no positions", "start 1\nhint 0\n", "", "line 2: P out of range: 0\n"},
        {"a hint whose budget is no number", "start 1\nhint many\n", "",
         "line 2: P is not a decimal number: many\n"},
        {"lines before the error have run", "start 1\nclick 50 50 left\nbogus 1\n",
         "undo 1\npaint\n", "line 3: unknown command: bogus\n"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::istringstream script(c.script);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runReplay(script, out, err), 2);
        EXPECT_EQ(out.str(), c.output);
        EXPECT_EQ(err.str(), c.error);
    }
}

TEST(ReplayErrors, AcceptsWhatTheFormatAllows) {
    // Several blanks between words, tabs, a Windows line end, negative coordinates, blank
    // lines, and start again later for a fresh window.
    std::istringstream script("start   0\n\n  \nclick\t-5  -7 right\r\nstart 4294967295\ntick\n");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runReplay(script, out, err), 0);
    EXPECT_EQ(out.str(), "paint\n");
    EXPECT_EQ(err.str(), "");
}

TEST(ReplayErrors, AnUnreadableFileIsReported) {
    std::ostringstream out;
    std::ostringstream err;
    const fs::path missing = fs::path(TARVEL_GOLDEN_DIR) / "no-such-script.replay";
    EXPECT_EQ(runReplayFile(missing.string(), out, err), 2);
    EXPECT_EQ(err.str(), "cannot read " + missing.string() + ": No such file or directory\n");
    err.str("");
    // On Linux a folder can be opened for reading and only the read fails, so this covers an error
    // that a check of the open alone would not see. The error stream was emptied first, because
    // the comparison below is with the whole of its text.
    EXPECT_EQ(runReplayFile(TARVEL_GOLDEN_DIR, out, err), 2);
    EXPECT_EQ(err.str(), std::string("cannot read ") + TARVEL_GOLDEN_DIR + ": Is a directory\n");
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace tarvel
