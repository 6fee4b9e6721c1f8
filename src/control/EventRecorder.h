// SPDX-License-Identifier: GPL-3.0-or-later
// A window that writes down, one text per request, what the game asks of it: the table
// controller's surface requests and the play actions' feedback. The replay tool prints these
// texts; tests compare them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "control/TableSurface.h"
#include "model/Play.h"

namespace tarvel {

// The texts: "paint", "frame GROUP PILE KIND", "flash", "timer on", "timer off", "undo 1",
// "undo 0", "redo 1", "redo 0", and "message TEXT" with the text as it is, line breaks
// included.
class EventRecorder : public TableSurface, public PlayFeedback {
public:
    void paintTable(const GameState&) override { events.emplace_back("paint"); }
    void paintTable() override { events.emplace_back("paint"); }
    void drawFrame(PileRef pile, FrameKind kind) override {
        events.push_back("frame " + std::to_string(pile.group) + ' ' + std::to_string(pile.pile) +
                         ' ' + std::to_string(static_cast<std::int32_t>(kind)));
    }
    void startFlash() override { events.emplace_back("flash"); }
    void setTimerActive(bool active) override {
        events.emplace_back(active ? "timer on" : "timer off");
    }
    void setUndoAvailable(bool available) override {
        events.emplace_back(available ? "undo 1" : "undo 0");
    }
    void setRedoAvailable(bool available) override {
        events.emplace_back(available ? "redo 1" : "redo 0");
    }
    void showMessage(std::string_view text) override {
        events.push_back(std::string(kMessage) + std::string(text));
    }

    // The events since the last call.
    std::vector<std::string> take() { return std::exchange(events, {}); }
    // The texts of the messages among the events, in their order.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const std::string& event : events) {
            if (event.starts_with(kMessage)) {
                texts.push_back(event.substr(kMessage.size()));
            }
        }
        return texts;
    }

    std::vector<std::string> events;

private:
    static constexpr std::string_view kMessage = "message ";
};

}  // namespace tarvel
