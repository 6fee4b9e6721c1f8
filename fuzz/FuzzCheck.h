// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: a broken promise stops the run where the fuzzer sees it.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace tarvel::fuzz {

// An abort, so that libFuzzer keeps the input as a crash and the corpus driver fails.
inline void require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "broken promise: %s\n", promise);
        std::abort();
    }
}

}  // namespace tarvel::fuzz
