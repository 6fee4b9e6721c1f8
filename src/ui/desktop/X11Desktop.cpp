// SPDX-License-Identifier: GPL-3.0-or-later
// X11 requests of the game's own.
#include "ui/desktop/X11Desktop.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef TARVEL_X11
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>
#endif

namespace tarvel {

#ifdef TARVEL_X11
namespace {

// Other platforms may answer for X11 too (the offscreen one does), without a connection.
xcb_connection_t* x11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Looks a name up on the server, waiting for the reply. The 0 passed for only_if_exists makes the
// server create an unknown name, so XCB_ATOM_NONE here means that the request failed.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    // xcb leaves the reply for the caller to free; a null one is harmless.
    std::free(reply);
    return result;
}

// The 32-bit values of a property, at most `count` of them.
std::vector<std::uint32_t> cardinals(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t property, xcb_atom_t type, std::uint32_t count) {
    // The 0 before the window keeps the property in place after reading. The length is counted in
    // 32-bit units, so a count of 4 asks for at most 16 bytes.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, type, 0, count);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::vector<std::uint32_t> values;
    // An absent property has format 0, and one of another type comes back with no value bytes, so
    // both give an empty vector.
    if (reply != nullptr && reply->format == 32) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        // The length is in bytes: 16 bytes make 4 values. They are copied, so the reply can be
        // freed below.
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

xcb_window_t rootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Searches the atoms listed on the root window; without such a list the answer is false.
bool windowManagerAnswersFrameRequests(xcb_connection_t* connection, xcb_atom_t request) {
    for (const std::uint32_t supported :
         cardinals(connection, rootOf(connection), atom(connection, "_NET_SUPPORTED"),
                   XCB_ATOM_ATOM, 1024)) {
        if (supported == request) {
            return true;
        }
    }
    return false;
}

}  // namespace
#endif

void sendToDisplay() {
#ifdef TARVEL_X11
    if (xcb_connection_t* connection = x11Connection()) {
        xcb_flush(connection);
    }
#endif
}

FrameExtentsRequest::FrameExtentsRequest(QWidget& window) : window_(window) {
#ifdef TARVEL_X11
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || !windowManagerAnswersFrameRequests(connection, request)) {
        return;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    // winId() creates the native window if there is none yet, so the request can name it before it
    // is shown.
    message.window = static_cast<xcb_window_t>(window_.winId());
    message.type = request;
    // The event goes to the root window, where the window manager listens with these masks; the
    // window it concerns is named inside the message.
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    asked_ = true;
#endif
}

std::optional<QMargins> FrameExtentsRequest::answer() {
#ifdef TARVEL_X11
    xcb_connection_t* connection = x11Connection();
    // With no question sent there is nothing to wait for.
    if (!asked_ || connection == nullptr) {
        return std::nullopt;
    }
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    const auto id = static_cast<xcb_window_t>(window_.winId());
    constexpr auto kPatience = std::chrono::milliseconds(100);
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    // The property is read at least once, then about every half millisecond until 100 ms have
    // passed; this blocks the calling thread.
    do {
        const std::vector<std::uint32_t> frame =
            cardinals(connection, id, extents, XCB_ATOM_CARDINAL, 4);
        if (frame.size() == 4) {
            // The property lists left, right, top, bottom, while QMargins takes left, top, right,
            // bottom: 1, 2, 30, 4 becomes QMargins(1, 30, 2, 4).
            return QMargins(static_cast<int>(frame[0]), static_cast<int>(frame[2]),
                            static_cast<int>(frame[1]), static_cast<int>(frame[3]));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    } while (std::chrono::steady_clock::now() < giveUp);
#endif
    return std::nullopt;
}

}  // namespace tarvel
