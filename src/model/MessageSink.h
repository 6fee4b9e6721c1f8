// SPDX-License-Identifier: GPL-3.0-or-later
// Where the model's texts go: its internal-error reports and the win and loss texts.
#pragma once

#include <string_view>

namespace tarvel {

// The owner shows the text modally and returns once the player has closed it.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showMessage(std::string_view text) = 0;
};

}  // namespace tarvel
