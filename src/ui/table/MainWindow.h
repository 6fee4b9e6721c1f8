// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the table, its counters, the menu, the flash timer, and the surface
// through which the table controller draws.
#pragma once

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <cstdint>

#include "control/TableController.h"
#include "control/TableSurface.h"
#include "ui/art/CardImages.h"
#include "ui/desktop/DesktopIdentity.h"

class QAction;
class QGroupBox;
class QLabel;

namespace tarvel {

class AppIdentity;
class TableCanvas;
class SettingsDialog;

class MainWindow : public QMainWindow, private TableSurface {
    Q_OBJECT

public:
    // Deals the first game from `seed` and loads the settings, which may show their
    // messages; a setting that cannot be read throws RegistryError. Then it follows the
    // application's activation and its own minimising with the disguise handlers.
    MainWindow(MessageSink& messages, AppIdentity& identity, std::uint32_t seed);
    ~MainWindow() override;

    // The start-up's next step after the window: the settings dialog, made once and hidden,
    // which takes the loaded settings.
    void createSettingsDialog();
    SettingsDialog* settingsDialog() { return frmSettings; }

    // The disguise: the taskbar shows another program while the game is inactive or
    // minimised, and the game again once it is back.
    void AppActivate();
    void AppDeactivate();
    void AppMinimize();
    void AppRestore();

    TableController& controller() { return controller_; }
    TableCanvas& canvas() { return *canvas_; }
    CardImages& images() { return IList; }
    QAction& undoAction() { return *mnuUndo; }
    QAction& settingsAction() { return *mnuSettings; }
    DesktopIdentity& desktopIdentity() { return desktop_; }
    // The counter labels in the order of the game's crossCounts.
    const std::array<QLabel*, 8>& counterLabels() const { return counterLabels_; }

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildTable();
    void buildCounters();
    void buildMenu();
    // At the outer size and centred, with a frame of that many pixels round the window.
    void place(QSize frameExtra);

    void pointerReleased(Qt::MouseButton button, QPoint position);
    void flashTick();
    void newGame();
    void mnuExitClick();
    void undo();
    void mnuSettingsClick();
    void mnuRulesClick();
    void mnuAboutClick();
    void applicationStateChanged(Qt::ApplicationState state);

    // TableSurface
    void paintTable(const GameState& state) override;
    void drawFrame(PileRef pile, FrameKind kind) override;
    void setTimerActive(bool active) override;
    void setUndoAvailable(bool available) override;
    void showMessage(std::string_view text) override;

    MessageSink& messages_;
    AppIdentity& identity_;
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
    TableController controller_;
    DesktopIdentity desktop_;
    SettingsDialog* frmSettings = nullptr;
    // Set by the minimise and cleared by the restore; while it is set, an activation leaves
    // the disguise in place.
    bool minimised = false;
};

}  // namespace tarvel
