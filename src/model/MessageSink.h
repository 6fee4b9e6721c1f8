// SPDX-License-Identifier: GPL-3.0-or-later
// Where the model's texts go: its internal-error reports and the win and loss texts.
#pragma once

#include <string>
#include <string_view>

namespace tarvel {

// The owner shows the text modally and returns once the player has closed it.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showMessage(std::string_view text) = 0;
};

// A report of an internal error of the model: what went wrong, then the request that closes
// every such report.
inline std::string internalErrorText(std::string_view what) {
    return std::string(what) +
           "\nПожалуйста сообщите об этой ошибке мне по e-mail\n"
           "и укажите, в какой ситуации она возникает.";
}

}  // namespace tarvel
