// SPDX-License-Identifier: GPL-3.0-or-later
// The two things the game asks of an X11 desktop that Qt does not offer: sending its requests
// at once, and the size of a window manager's frame before the window is shown. Elsewhere
// both do nothing.
#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace tarvel {

// Sends what the program has asked of the X server so far. Qt's connection sends requests made
// away from its X event handling only with its next own request or event, which on a quiet
// desktop may be long in coming.
void sendToDisplay();

// The frame the window manager will put round a top-level window, asked for before the window
// is shown (_NET_REQUEST_FRAME_EXTENTS), so that it is shown at its final size at once rather
// than resized once it is framed. The question goes out when this is made, the answer is
// read when it is needed: the window manager answers meanwhile.
class FrameExtentsRequest {
public:
    explicit FrameExtentsRequest(QWidget& window);

    // None without X11, without a window manager that answers such requests, or without an
    // answer in a short while.
    std::optional<QMargins> answer();

private:
    QWidget& window_;
    bool asked_ = false;
};

}  // namespace tarvel
