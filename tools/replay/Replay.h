// SPDX-License-Identifier: GPL-3.0-or-later
// The game without a window: runs a script of clicks, ticks and commands against the real
// table controller and writes what the window would have been asked to do.
#pragma once

#include <iosfwd>
#include <string>

namespace tarvel {

// Runs the script line by line, writing events and dumps to out. On a malformed line it
// writes "line N: ..." to err and returns 2, having run the lines before it; otherwise 0.
int runReplay(std::istream& script, std::ostream& out, std::ostream& err);

// The same for a script file; a file that cannot be read gives "cannot read PATH: reason"
// on err and 2.
int runReplayFile(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace tarvel
