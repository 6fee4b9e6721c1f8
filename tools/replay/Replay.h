// SPDX-License-Identifier: GPL-3.0-or-later
// The game without a window: runs a script of clicks, ticks and commands against the real
// table controller and writes what the window would have been asked to do.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tarvel {

// One command of a script, as the game answered it.
struct ReplayedCommand {
    std::vector<std::string> events;    // what the window was asked, as EventRecorder writes it
    std::vector<std::string> messages;  // the texts of the messages among the events
    std::string dump;                   // for a dump, the state block it prints
};

// Runs the script line by line, handing each command to `done` once it has run, for callers
// that look at what the game did rather than print it. A malformed line stops the run, the
// lines before it having run, and gives its error, "line N: ..."; a script that runs to its
// end gives none.
std::optional<std::string> replayScript(std::istream& script,
                                        const std::function<void(const ReplayedCommand&)>& done);

// Runs the script line by line, writing events and dumps to out. On a malformed line it
// writes "line N: ..." to err and returns 2, having run the lines before it; otherwise 0.
int runReplay(std::istream& script, std::ostream& out, std::ostream& err);

// The same for a script file; a file that cannot be read gives "cannot read PATH: reason"
// on err and 2.
int runReplayFile(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace tarvel
