// SPDX-License-Identifier: GPL-3.0-or-later
// The kept game's reader over any text: it gives a game or a reason, never anything in
// between; a game it gives is sound (the two packs, piles without gaps) and writes back as the
// very same text, and taking it up in a controller undoes and redoes without a complaint.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "control/EventRecorder.h"
#include "control/TableController.h"
#include "model/Invariants.h"
#include "records/KeptGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using tarvel::fuzz::require;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tarvel::KeptGameReading reading = tarvel::readKeptGame(text);
    require(reading.game.has_value() != !reading.problem.empty(), "a game or a reason");
    if (!reading.game) {
        return 0;
    }
    const tarvel::KeptGame& game = *reading.game;
    require(tarvel::findInconsistency(game.state).empty(), "a game read is sound");
    require(tarvel::keptGameText(game) == text, "what is read writes back the same");
    tarvel::EventRecorder surface;
    tarvel::TableController controller(surface, 1);
    controller.setUnlimitedUndo(game.unlimitedUndo);
    controller.takeUp(game.state, game.undoAvailable, game.unlimitedUndo, game.history);
    for (int i = 0; i < 3 && controller.undoAvailable(); ++i) {
        controller.undo();
    }
    while (controller.redoAvailable()) {
        controller.redo();
    }
    require(surface.messages().empty(), "taking it up complains of nothing");
    require(tarvel::findInconsistency(controller.state()).empty(), "and leaves it sound");
    return 0;
}
