// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the table, its counters, the menu, the flash timer, and the surface
// through which the table controller draws.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "assist/WinnableDeals.h"
#include "control/Advisor.h"
#include "control/GameRecorder.h"
#include "control/KeyboardPlay.h"
#include "control/Narration.h"
#include "control/TableController.h"
#include "control/TableSurface.h"
#include "records/KeptGame.h"
#include "records/StatisticsFile.h"
#include "settings/Preferences.h"
#include "ui/art/CardImages.h"
#include "ui/desktop/DesktopIdentity.h"
#include "ui/desktop/TaskbarDisguise.h"
#include "ui/table/TableAccessible.h"

class QAction;
class QGroupBox;
class QLabel;

namespace tarvel {

class AppIdentity;
class SettingsDialog;
class TableCanvas;

class MainWindow : public QMainWindow,
                   private TableSurface,
                   private AdviceView,
                   private CursorView,
                   private Speech,
                   private TablePlaces {
    Q_OBJECT

public:
    // Lays the first deal (a seed alone: the deal the game starts with at that clock reading)
    // and loads the settings, which may show their messages; a setting that cannot be read
    // throws RegistryError. Then it follows the application's activation and its own
    // minimising with the disguise handlers.
    // A deal the player chose by its number counts apart in the statistics; with the option to
    // keep the game on, a start without such a deal lays out the game kept when the game was
    // last left.
    MainWindow(MessageSink& messages, AppIdentity& identity, DealNumber deal,
               bool dealChosen = false);
    ~MainWindow() override;

    // The start-up's next step after the window: the settings dialog, made once and hidden,
    // which takes the loaded settings; from then on the disguise follows the application.
    void createSettingsDialog();
    SettingsDialog* settingsDialog() { return settingsDialog_; }

    // The taskbar shows another program while the game is inactive or minimised, and the
    // game again once it is back.
    TaskbarDisguise& disguise() { return disguise_; }
    const Preferences& preferences() const { return preferences_; }
    // The preferences to change in place, as the settings dialog does: the game's options take
    // effect with applyOptions().
    Preferences& preferences() { return preferences_; }
    // The game's options as the preferences hold them (at start and after the dialog's OK).
    void applyOptions();

    TableController& controller() { return controller_; }
    const KeyboardCursor& keyboardCursor() const { return keyboard_; }
    TableCanvas& canvas() { return *canvas_; }
    CardImages& images() { return cardImages_; }
    QAction& undoAction() { return *undoAction_; }
    QAction& redoAction() { return *redoAction_; }
    QAction& restartAction() { return *restartAction_; }
    QAction& chooseDealAction() { return *chooseDealAction_; }
    QAction& statisticsAction() { return *statisticsAction_; }
    QAction& hintAction() { return *hintAction_; }
    QAction& solutionAction() { return *solutionAction_; }
    QAction& whereLostAction() { return *whereLostAction_; }
    Advisor& advisor() { return advisor_; }
    // The deals decided ahead while only winnable deals are dealt; null while they are not.
    const WinnableDeals* winnableDeals() const { return winnableDeals_.get(); }
    // The corner of the menu bar that says whether the game can still be won.
    QLabel& verdictLabel() { return *verdictLabel_; }
    // Where the statistics go; tests point it elsewhere.
    void setStatisticsFile(const StatisticsFile& file) { statistics_ = file; }
    // The game as it would be kept for the next start.
    KeptGame keptGame() const;
    // The player leaves the game (Exit, the close box, the end of the session): the game in
    // play is kept, with the option on, or ends for the statistics. Once.
    void leaving();
    QAction& settingsAction() { return *settingsAction_; }
    DesktopIdentity& desktopIdentity() { return desktop_; }
    // The counter labels in the order of the game's crossCounts.
    const std::array<QLabel*, 8>& counterLabels() const { return counterLabels_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    // While the solution plays, the player's first key or click stops it, and does nothing else.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The settings dialog's OK: the table as the preferences now have it.
    void applyPreferences();
    // On, the table fills the window as it is; off, the window takes the original's size.
    void applyTableScaling();
    void buildTable();
    void buildCounters();
    void buildMenu();
    // At its first size and centred, with a frame of that many pixels round the window.
    void place(QSize frameExtra);
    // The original's size, as far as the platform lets a program set it.
    QSize originalSize() const;
    // The original's size, or while the table grows with the window the size it was left at.
    QSize startSize() const;
    // While the table grows with the window, its size and state are kept for the next start.
    void keepPlacement();

    void pointerReleased(Qt::MouseButton button, QPoint position);
    void keyPressed(QKeyEvent* event);
    void keyReleased(QKeyEvent* event);
    void chooseDeal();
    void restart();
    // The winnable deals are decided from the deal on the table on; with `tableFirst`, that deal
    // too. Nothing while the option is off.
    void followWinnableDeals(bool tableFirst);
    // How many deals the next New game passes over to reach one proved winnable.
    std::uint32_t winnableSkips();
    // At start, the table's deal is replaced by the first winnable one from it.
    void dealWinnableAtStart();
    void hint();
    void toggleSolution();
    // Any key or click of the player stops the solution being played; whether one was.
    void stopSolution();
    // The solution's end, by itself or stopped: the player's keys and clicks act again.
    void solutionEnded();
    void solutionTick();
    void hintFlashTick();
    void drawHintFrames(const QColor& colour);
    void showCorner();
    void showStatistics();
    // The kept game laid out, if the file holds one of this game's; else what it says, and
    // whether it was laid out.
    bool takeUpKeptGame();
    void recordGame(const GameResult& game);
    void openSettings();
    void showRules();
    void showAbout();
    void applicationStateChanged(Qt::ApplicationState state);

    // TableSurface
    void paintTable(const GameState& state) override;
    void drawFrame(PileRef pile, FrameKind kind) override;
    void setTimerActive(bool active) override;
    void setUndoAvailable(bool available) override;
    void setRedoAvailable(bool available) override;
    void showMessage(std::string_view text) override;

    // CursorView
    void showCursor(std::int32_t place, bool shown) override;

    // AdviceView
    void showHint(const GameState& position, const Hint& hint) override;
    void withdrawHint() override;
    void showVerdict(std::optional<Verdict> verdict,
                     const std::optional<WhereLost>& whereLost) override;
    void showWhereLost(const WhereLost& answer,
                       const std::optional<PlayedStep>& losingStep) override;
    void notLost(Verdict verdict) override;
    void playSolutionStep(const Step& step) override;
    void noSolution(Verdict verdict) override;

    // Speech
    void say(std::string_view text) override;

    // TablePlaces
    QString placeName(int place) const override;
    bool placeSelected(int place) const override;
    int cursorPlace() const override;
    void pressPlace(int place) override;

    MessageSink& messages_;
    AppIdentity& identity_;
    CardImages cardImages_;
    QTimer flashTimer_;
    TableCanvas* canvas_ = nullptr;
    QLabel* storeCaption_ = nullptr;
    QGroupBox* countersBox_ = nullptr;
    std::array<QLabel*, 8> counterLabels_{};
    QAction* newGameAction_ = nullptr;
    QAction* restartAction_ = nullptr;
    QAction* chooseDealAction_ = nullptr;
    QAction* statisticsAction_ = nullptr;
    QAction* hintAction_ = nullptr;
    QAction* solutionAction_ = nullptr;
    QAction* whereLostAction_ = nullptr;
    QLabel* verdictLabel_ = nullptr;
    QString verdictSpoken_;
    // The places a hint shows, and how far their flash has come (0: none shown).
    std::vector<QPoint> hintPlaces_;
    int hintPhase_ = 0;
    QTimer hintTimer_;
    // The solution's step being played, its second click to come after a pause.
    std::optional<Step> solutionStep_;
    QTimer solutionTimer_;
    // The key or button that stopped the solution is let go of before keys and clicks act.
    bool awaitingRelease_ = false;
    // The corner's text: the verdict while it is shown, or that the hint on show is a guess.
    QString verdictText_;
    bool guessShown_ = false;
    std::unique_ptr<WinnableDeals> winnableDeals_;
    // The start's deal is laid: from then on the option of winnable deals follows the deal.
    bool dealtAtStart_ = false;
    QAction* exitAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* settingsAction_ = nullptr;
    QAction* rulesAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QColor framePen_;
    bool awaitingFrame_ = true;
    // What the window manager's frame adds to the window's size, as far as it is known.
    QSize frameExtra_;
    Preferences preferences_;
    TableController controller_;
    Narrator narrator_;
    QElapsedTimer clock_;
    StatisticsFile statistics_;
    GameRecorder recorder_;
    Advisor advisor_;
    PlayObservers observers_;
    bool left_ = false;
    KeyboardCursor keyboard_;
    std::unique_ptr<PlaceAnnouncer> announcer_;
    DesktopIdentity desktop_;
    TaskbarDisguise disguise_;
    SettingsDialog* settingsDialog_ = nullptr;
};

}  // namespace tarvel
