// SPDX-License-Identifier: GPL-3.0-or-later
// The control layer speaking another language for the length of a test, then Russian again,
// so that the tests after it hear the game's own words.
#pragma once

#include "control/Words.h"

namespace tarvel::test {

class SpokenLanguage {
public:
    explicit SpokenLanguage(Language language) { useLanguage(language); }
    ~SpokenLanguage() { useLanguage(Language::Russian); }
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;
};

}  // namespace tarvel::test
