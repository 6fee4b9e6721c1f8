// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics reader over any text: it reads the text or refuses it, never anything in
// between; what it reads has counts that agree and writes back as the very same text; and a
// game added to it keeps them agreeing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "FuzzCheck.h"
#include "records/Statistics.h"

namespace {

using tarvel::fuzz::require;

bool agrees(const tarvel::Tally& tally) {
    return tally.won + tally.lost == tally.played && tally.streak <= tally.longest &&
           tally.longest <= tally.won && tally.fastestWin.has_value() == (tally.won > 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<tarvel::Statistics> statistics = tarvel::parseStatistics(text);
    if (!statistics) {
        return 0;
    }
    require(agrees(statistics->shuffled) && agrees(statistics->chosen), "read counts agree");
    require(tarvel::statisticsText(*statistics) == text, "what is read writes back the same");
    statistics->add({size % 2 == 0, size % 3 == 0, static_cast<std::int64_t>(size)});
    require(agrees(statistics->shuffled) && agrees(statistics->chosen), "added counts agree");
    require(tarvel::parseStatistics(tarvel::statisticsText(*statistics)) == statistics,
            "what is added reads back");
    return 0;
}
