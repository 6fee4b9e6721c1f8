// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the table, its counters, the menu, the flash timer, and the surface
// through which the table controller draws.
#pragma once

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <cstdint>

#include "CardImages.h"
#include "TableController.h"
#include "TableSurface.h"

class QAction;
class QGroupBox;
class QLabel;

namespace tarvel {

class AppIdentity;
class TableCanvas;

class TfrmMain : public QMainWindow, private TableSurface {
    Q_OBJECT

public:
    // Deals the first game from `seed` and loads the settings, which may show their
    // messages; a setting that cannot be read throws RegistryError.
    TfrmMain(AppIdentity& identity, MessageSink& messages, std::uint32_t seed);

    TableController& controller() { return controller_; }
    TableCanvas& canvas() { return *canvas_; }
    QAction& undoAction() { return *mnuUndo; }
    // The counter labels in the order of the game's crossCounts.
    const std::array<QLabel*, 8>& counterLabels() const { return counterLabels_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildTable();
    void buildCounters();
    void buildMenu();
    void place();

    void FormMouseUp(Qt::MouseButton button, QPoint position);
    void Timer1Timer();
    void mnuNewGameClick();
    void mnuExitClick();
    void mnuUndoClick();
    void mnuRulesClick();
    void mnuAboutClick();

    // TableSurface
    void paintTable(const GameState& state) override;
    void drawFrame(PileRef pile, HighlightKind kind) override;
    void setTimerActive(bool active) override;
    void setUndoAvailable(bool available) override;
    void showMessage(std::string_view text) override;

    AppIdentity& identity_;
    MessageSink& messages_;
    CardImages IList;
    QTimer Timer1;
    TableCanvas* canvas_ = nullptr;
    QLabel* Label1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    std::array<QLabel*, 8> counterLabels_{};
    QAction* mnuNewGame = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuUndo = nullptr;
    QAction* mnuSettings = nullptr;
    QAction* mnuRules = nullptr;
    QAction* mnuAbout = nullptr;
    QColor framePen_;
    bool awaitingFrame_ = true;
    bool iconSet_ = false;
    TableController controller_;
};

}  // namespace tarvel
