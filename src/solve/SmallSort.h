// SPDX-License-Identifier: GPL-3.0-or-later
// Sorting the few steps of a position without allocating.
#pragma once

#include <iterator>
#include <utility>

namespace tarvel {

// Sorts the range by `less`, keeping equal elements in their order as std::stable_sort does,
// by insertion: the searches sort the few dozen steps of every position they enter, and
// std::stable_sort would allocate a buffer each time.
template <std::random_access_iterator It, typename Less>
void sortSmall(It first, It last, Less less) {
    for (It next = first; next != last; ++next) {
        auto value = std::move(*next);
        It place = next;
        for (; place != first && less(value, *(place - 1)); --place) {
            *place = std::move(*(place - 1));
        }
        *place = std::move(value);
    }
}

}  // namespace tarvel
