// SPDX-License-Identifier: GPL-3.0-or-later
// The control layer speaking another language for the length of a test, then Russian again,
// so that the tests after it hear the game's own words; and what a test expects in each.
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

// Every language the layer speaks, the game's own first.
inline constexpr Language kSpokenLanguages[] = {Language::Russian, Language::English};

// What one situation is expected to say in each language.
template <typename Text>
struct ByLanguage {
    Text russian;
    Text english;

    const Text& in(Language language) const {
        return language == Language::English ? english : russian;
    }
};

}  // namespace tarvel::test
