// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the game speaks: Russian, the original's and the texts' source, and English.
#pragma once

namespace tarvel {

enum class Language { Russian, English };

}  // namespace tarvel
