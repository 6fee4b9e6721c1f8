// SPDX-License-Identifier: GPL-3.0-or-later
// A table surface that writes down what the controller asks of it, one text per request.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "TableSurface.h"

namespace tarvel::test {

class SurfaceRecorder : public TableSurface {
public:
    void paintTable(const GameState&) override { events.push_back("paint"); }
    void drawFrame(PileRef pile, HighlightKind kind) override {
        events.push_back("frame " + std::to_string(pile.group) + " " + std::to_string(pile.pile) +
                         " " + std::to_string(kind));
    }
    void setTimerActive(bool active) override {
        events.push_back(active ? "timer on" : "timer off");
    }
    void setUndoAvailable(bool available) override {
        events.push_back(available ? "undo 1" : "undo 0");
    }
    void showMessage(std::string_view text) override {
        events.push_back("message " + std::string(text));
    }

    // The events since the last call.
    std::vector<std::string> take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

}  // namespace tarvel::test
