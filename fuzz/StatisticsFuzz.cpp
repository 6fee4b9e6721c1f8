// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics reader over any text: it reads the text or refuses it, never anything in
// between; what it reads has counts that agree and writes back as the very same text (a text of
// the first version as the same figures in the present one); and a game added to it keeps them
// agreeing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "records/Statistics.h"

namespace {

using tarvel::fuzz::require;

bool agrees(const tarvel::Tally& tally) {
    return tally.won + tally.lost == tally.played && tally.streak <= tally.longest &&
           tally.longest <= tally.won && tally.fastestWin.has_value() == (tally.won > 0);
}

bool agrees(const tarvel::Statistics& statistics) {
    return agrees(statistics.shuffled) && agrees(statistics.chosen) && agrees(statistics.assisted);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<tarvel::Statistics> statistics = tarvel::parseStatistics(text);
    if (!statistics) {
        return 0;
    }
    require(agrees(*statistics), "read counts agree");
    const std::string written = tarvel::statisticsText(*statistics);
    if (text.starts_with("tarvel-statistics 1\n")) {
        require(statistics->assisted == tarvel::Tally{}, "the first version knows no help");
        require(tarvel::parseStatistics(written) == statistics, "it is written in the present one");
    } else {
        require(written == text, "what is read writes back the same");
    }
    statistics->add({size % 2 == 0, size % 3 == 0, static_cast<std::int64_t>(size), size % 5 == 0});
    require(agrees(*statistics), "added counts agree");
    require(tarvel::parseStatistics(tarvel::statisticsText(*statistics)) == statistics,
            "what is added reads back");
    return 0;
}
