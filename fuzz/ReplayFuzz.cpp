// SPDX-License-Identifier: GPL-3.0-or-later
// The replay script reader over any script: it runs to the end with nothing on standard
// error, or stops with one "line N: ..." report for a line the script has; and whatever the
// clicks and commands do, the game never reaches one of its internal-error reports.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "model/Cardunit.h"
#include "model/Table.h"
#include "tools/replay/Replay.h"

namespace {

using tarvel::fuzz::require;

// A message's line breaks are printed as "\n", so the first line of a text finds it.
bool printsMessage(const std::string& out, std::string_view text) {
    return out.find("message " + std::string(text.substr(0, text.find('\n')))) != std::string::npos;
}

std::size_t lineCount(std::string_view script) {
    std::size_t lines = 0;
    for (std::size_t pos = 0; pos < script.size(); ++lines) {
        const std::size_t end = script.find('\n', pos);
        pos = end == std::string_view::npos ? script.size() : end + 1;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream script(text);
    std::ostringstream out;
    std::ostringstream err;
    const int status = tarvel::runReplay(script, out, err);

    const std::string report = err.str();
    if (status == 0) {
        require(report.empty(), "a script that ran reports nothing");
    } else {
        require(status == 2, "a malformed script exits with status 2");
        require(report.starts_with("line ") && report.ends_with("\n") &&
                    report.find('\n') == report.size() - 1,
                "a malformed script gets one report line");
        std::size_t number = 0;
        std::istringstream(report.substr(5)) >> number;
        require(number >= 1 && number <= lineCount(text), "the report names a line of the script");
    }
    const std::string printed = out.str();
    for (const std::string_view internal :
         {tarvel::kTextEmptyDeckTake, tarvel::kTextReturnFailed, tarvel::kTextTakeFromEmptyPile}) {
        require(!printsMessage(printed, internal), "play never reaches an internal error");
    }
    return 0;
}
