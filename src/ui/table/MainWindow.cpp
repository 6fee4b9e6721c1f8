// SPDX-License-Identifier: GPL-3.0-or-later
// The main window.
#include "ui/table/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindowStateChangeEvent>

#include <future>
#include <limits>
#include <optional>

#include "control/PlaceNames.h"
#include "control/TableLayout.h"
#include "records/KeptGameFile.h"
#include "settings/SettingsStore.h"
#include "tarvel/Version.h"
#include "ui/about/AboutBox.h"
#include "ui/art/AppIcons.h"
#include "ui/art/Colours.h"
#include "ui/art/Fonts.h"
#include "ui/art/PictureNumbers.h"
#include "ui/art/WidgetLook.h"
#include "ui/dealdialog/DealDialog.h"
#include "ui/desktop/AppIdentity.h"
#include "ui/desktop/DisguiseProgram.h"
#include "ui/desktop/MessageBoxes.h"
#include "ui/desktop/X11Desktop.h"
#include "ui/help/Help.h"
#include "ui/settingsdialog/SettingsDialog.h"
#include "ui/statistics/StatisticsDialog.h"
#include "ui/table/TableCanvas.h"

namespace tarvel {

namespace {

const QSize kOuterSize(800, 600);
constexpr int kFlashIntervalMs = 100;
constexpr int kIdentityWithoutActivationMs = 500;
// A hint's frames: shown, hidden in the one blink, then shown for the rest of its phases.
constexpr int kHintFlashIntervalMs = 250;
constexpr int kHintBlinkPhase = 2;
constexpr int kHintPhases = 8;
// The pause before each click of the solution, for the eye to follow.
constexpr int kSolutionPauseMs = 600;
// How long New game waits for the background to prove a deal winnable before it deals the
// next one undecided.
constexpr std::chrono::seconds kWinnableWait(30);
QString windowCaption() {
    return MainWindow::tr("Пасьянс \"Тарвель\" (версия %1) ").arg(QStringLiteral(TARVEL_VERSION));
}

QString returnOfferText() {
    return MainWindow::tr("Вернуться к позиции, из которой можно выиграть");
}

QPoint toQPoint(Point point) {
    return QPoint(point.x, point.y);
}

struct PlacedPicture {
    std::int32_t picture;
    Point origin;
};

// The pictures of the piles, as the deal lays them out: the Inner, Outer and Foundation piles,
// the Row, then the store.
std::vector<PlacedPicture> pilePictures(const GameState& state) {
    std::vector<PlacedPicture> pictures;
    for (const std::int32_t group : {Inner, Outer, Foundation}) {
        for (std::int32_t pile = 0; pile < kArms; ++pile) {
            pictures.push_back({topImageIndex(state, group, pile), *pileOrigin({group, pile})});
        }
    }
    for (std::int32_t pile = 0; pile < kRowPiles; ++pile) {
        pictures.push_back({topImageIndex(state, Row, pile), *pileOrigin({Row, pile})});
    }
    pictures.push_back({topImageIndex(state, Store, 0), *pileOrigin({Store, 0})});
    return pictures;
}

// The deck: the chosen back, or the empty-deck marker.
PlacedPicture deckPicture(const GameState& state, std::int32_t skin) {
    return {state.deck.hasCards() ? backImage(skin) : kEmptyDeckImage, kDeckOrigin};
}

std::vector<std::int32_t> pictureNumbers(const std::vector<PlacedPicture>& placed) {
    std::vector<std::int32_t> numbers;
    for (const PlacedPicture& picture : placed) {
        numbers.push_back(picture.picture);
    }
    return numbers;
}

// A counter panel of the cross: the pile it counts, where it sits in the cross, and its
// label's own place inside the panel.
struct CounterPanel {
    PileRef pile;
    QPoint position;
    QRect labelGeometry;
};

constexpr int kPanelWidth = 25;
constexpr int kPanelHeight = 33;
// A raised bevel of 3 inside the panel's edge; the border of 2 inside it is the panel's face.
constexpr int kPanelBevel = 3;

// In the cross's shape: the upper arm from its outer end down, then the left arm from its outer
// end, then the right arm.
const CounterPanel kCounterPanels[] = {
    {{Outer, 0}, {80, 16}, {1, 8, 23, 19}},  {{Inner, 0}, {80, 56}, {1, 8, 23, 25}},
    {{Inner, 2}, {80, 96}, {1, 7, 23, 23}},  {{Outer, 2}, {80, 136}, {1, 7, 23, 23}},
    {{Outer, 3}, {16, 80}, {1, 8, 23, 22}},  {{Inner, 3}, {48, 80}, {1, 7, 23, 23}},
    {{Inner, 1}, {112, 80}, {1, 7, 23, 23}}, {{Outer, 1}, {144, 80}, {1, 7, 23, 23}},
};

// A counter and its panel are named after their pile: the group, then the pile ("lbl21" counts
// Outer 1 in "panel21"). The label's name is also its text until the first paint.
QString counterName(const char* kind, PileRef pile) {
    return QString::fromLatin1(kind) + QString::number(pile.group) + QString::number(pile.pile);
}

// The game knows three buttons; any other (back, forward, ...) is not a click on the table.
std::optional<MouseButton> toGameButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        case Qt::RightButton:
            return MouseButton::Right;
        default:
            return std::nullopt;
    }
}

// The keys of the table, without modifiers (the keypad's own are allowed): the menu's
// shortcuts and access keys all have one.
std::optional<TableKey> toTableKey(const QKeyEvent& event) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return std::nullopt;
    }
    switch (event.key()) {
        case Qt::Key_Left:
            return TableKey::Left;
        case Qt::Key_Right:
            return TableKey::Right;
        case Qt::Key_Up:
            return TableKey::Up;
        case Qt::Key_Down:
            return TableKey::Down;
        case Qt::Key_Home:
            return TableKey::Home;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return TableKey::Act;
        case Qt::Key_Escape:
            return TableKey::Cancel;
        // Digits are where they are in every keyboard layout.
        case Qt::Key_1:
            return TableKey::ReadRow;
        case Qt::Key_2:
            return TableKey::ReadCross;
        case Qt::Key_3:
            return TableKey::ReadFoundations;
        case Qt::Key_4:
            return TableKey::ReadDeckAndStore;
        default:
            return std::nullopt;
    }
}

// A drop-down menu of the bar, which assistive technology names as the bar shows it.
QMenu* addMenu(QMenuBar* bar, const QString& title) {
    QMenu* menu = bar->addMenu(title);
    menu->setAccessibleName(QString(title).remove(QLatin1Char('&')));
    return menu;
}

}  // namespace

MainWindow::MainWindow(MessageSink& messages, AppIdentity& identity, DealNumber deal,
                       bool dealChosen)
    : messages_(messages),
      identity_(identity),
      controller_(*this, deal),
      narrator_(controller_, *this),
      recorder_(
          controller_, [this] { return clock_.elapsed() / 1000; },
          [this](const GameResult& game) { recordGame(game); }),
      advisor_(controller_, *this,
               [this](std::function<void()> answer) {
                   QMetaObject::invokeMethod(this, std::move(answer), Qt::QueuedConnection);
               }),
      observers_{&narrator_, &recorder_, &advisor_},
      keyboard_(controller_, *this, *this),
      desktop_(identity, *this, windowCaption()),
      disguise_(identity, preferences_) {
    // The deal's pictures and the game's icon render on worker threads, and the window manager
    // works out the window's frame, while the widgets are built.
    FrameExtentsRequest frame(*this);
    const QString iconName = QString::fromLatin1(kGameIconName);
    std::future<std::vector<QImage>> iconRenderings =
        std::async(std::launch::async, [iconName] { return renderIcon(iconName); });
    cardImages_.prefetch(pictureNumbers(pilePictures(controller_.state())), devicePixelRatioF());
    setFont(withoutFallback(font()));
    buildTable();
    buildCounters();
    buildMenu();
    flashTimer_.setInterval(kFlashIntervalMs);
    connect(&flashTimer_, &QTimer::timeout, this, [this] { controller_.flashTick(); });
    hintTimer_.setInterval(kHintFlashIntervalMs);
    connect(&hintTimer_, &QTimer::timeout, this, &MainWindow::hintFlashTick);
    solutionTimer_.setSingleShot(true);
    solutionTimer_.setInterval(kSolutionPauseMs);
    connect(&solutionTimer_, &QTimer::timeout, this, &MainWindow::solutionTick);
    controller_.setDealSkipper([this] { return winnableSkips(); });

    // The settings may show a message, whose event loop could reach any part of the window:
    // all of it exists by then. A failure ends the start before the window shows.
    loadSettings(preferences_, messages_);
    applyOptions();
    clock_.start();
    if (dealChosen) {
        recorder_.resume({false, false, true, 0});
        followWinnableDeals(false);
    } else if (preferences_.options.resumeGame && takeUpKeptGame()) {
        followWinnableDeals(false);
    } else {
        dealWinnableAtStart();
    }
    dealtAtStart_ = true;
    cardImages_.prefetch({deckPicture(controller_.state(), preferences_.skin).picture},
                         devicePixelRatioF());
    provideRenderings(iconName, iconRenderings.get());
    desktop_.showOwnIcon(loadIcon(iconName));
    const std::optional<QMargins> frameMargins = frame.answer();
    place(frameMargins ? QSize(frameMargins->left() + frameMargins->right(),
                               frameMargins->top() + frameMargins->bottom())
                       : QSize());
    if (canvas_->scaled() && preferences_.window.maximised) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            &MainWindow::applicationStateChanged);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::keepPlacement);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::leaving);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::leaving);
}

// The dialog draws from this window's card pictures and works on its preferences and disguise:
// it goes before them. The table outlives the window's own parts by a little: assistive
// technology asks it nothing more from then on.
MainWindow::~MainWindow() {
    controller_.setObserver(nullptr);
    canvas_->setPlaces(nullptr);
    delete settingsDialog_;
}

void MainWindow::createSettingsDialog() {
    settingsDialog_ = new SettingsDialog(
        preferences_, cardImages_, identity_, disguise_, [this] { applyPreferences(); }, this);
    disguise_.followEvents();
}

void MainWindow::applyPreferences() {
    applyOptions();
    controller_.paintTable();
}

// Switching the undo mode mid-game keeps what each mode can take back soundly (see
// TableController::setUnlimitedUndo); Redo stands on the menu bar only without a limit.
void MainWindow::applyOptions() {
    controller_.setUnlimitedUndo(preferences_.options.unlimitedUndo);
    redoAction_->setVisible(preferences_.options.unlimitedUndo);
    advisor_.setVerdictShown(preferences_.options.showVerdict);
    if (dealtAtStart_ && preferences_.options.winnableOnly != static_cast<bool>(winnableDeals_)) {
        followWinnableDeals(false);
    }
    if (!preferences_.options.showVerdict) {
        verdictText_.clear();
    }
    showCorner();
    applyTableScaling();
}

void MainWindow::applyTableScaling() {
    const bool scaled = preferences_.options.tableScaling;
    if (scaled == canvas_->scaled()) {
        return;
    }
    canvas_->setScaled(scaled);
    if (!scaled && isVisible()) {
        showNormal();
        resize(originalSize());
    }
}

void MainWindow::buildTable() {
    canvas_ = new TableCanvas(this);
    setCentralWidget(canvas_);
    // The table takes the keyboard at start: the arrows, Space, Enter and Esc play on it.
    canvas_->setFocusPolicy(Qt::StrongFocus);
    canvas_->setFocus();
    canvas_->setAccessibleName(tr("Стол"));
    canvas_->setPlaces(this);
    announcer_ = std::make_unique<PlaceAnnouncer>(*canvas_);
    controller_.setObserver(&observers_);
    // After Qt has told assistive technology that the table has the focus.
    connect(
        canvas_, &TableCanvas::focusReceived, this, [this] { announcer_->arrived(); },
        Qt::QueuedConnection);
    connect(canvas_, &TableCanvas::mouseReleased, this, &MainWindow::pointerReleased);
    connect(canvas_, &TableCanvas::keyPressed, this, &MainWindow::keyPressed);
    connect(canvas_, &TableCanvas::keyReleased, this, &MainWindow::keyReleased);
    connect(canvas_, &TableCanvas::surfaceCleared, this, [this] {
        controller_.paintTable();
        if (hintPhase_ > 0 && hintPhase_ != kHintBlinkPhase) {
            drawHintFrames(kAqua);
        }
        // A window that the window manager does not activate shows the application's identity
        // as the start-up left it, a little after its first frame.
        if (!desktop_.started()) {
            QTimer::singleShot(kIdentityWithoutActivationMs, this, [this] { desktop_.start(); });
        }
    });

    storeCaption_ = new QLabel(tr("СКЛАД"), canvas_);
    storeCaption_->setObjectName(QStringLiteral("storeCaption"));
    storeCaption_->setAlignment(Qt::AlignCenter);
    storeCaption_->setFont(serifFont(19));
    canvas_->placeOnTable(storeCaption_, QRect(25, 225, 68, 22));
    setTextColour(storeCaption_, kSilver);
    // The caption is a control of its own: a click on it is not a click on the table.
    storeCaption_->setAttribute(Qt::WA_NoMousePropagation);
}

void MainWindow::buildCounters() {
    countersBox_ = new QGroupBox(tr("Количество карт в \"кресте\""), canvas_);
    countersBox_->setObjectName(QStringLiteral("countersBox"));
    countersBox_->setFont(dialogFont());
    canvas_->placeOnTable(countersBox_, QRect(584, 120, 185, 177));
    setTextColour(countersBox_, kSilver);
    // The counters are controls of their own: a click on them is not a click on the table.
    countersBox_->setAttribute(Qt::WA_NoMousePropagation);

    for (const CounterPanel& layout : kCounterPanels) {
        auto* panel = new QFrame(countersBox_);
        panel->setObjectName(counterName("panel", layout.pile));
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(kPanelBevel);
        setBackground(panel, panel->palette().color(QPalette::Button));
        canvas_->placeOnTable(panel, QRect(layout.position, QSize(kPanelWidth, kPanelHeight)));

        const QString name = counterName("lbl", layout.pile);
        auto* label = new QLabel(name, panel);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(serifFont(16));
        setTextColour(label, kBlue);
        canvas_->placeOnTable(label, layout.labelGeometry);
        counterLabels_[static_cast<std::size_t>(
            crossCountIndex(layout.pile.group, layout.pile.pile))] = label;
    }
}

void MainWindow::buildMenu() {
    QMenu* gameMenu = addMenu(menuBar(), tr("&Игра"));
    newGameAction_ =
        gameMenu->addAction(tr("&Новая игра"), this, [this] { controller_.newGame(); });
    newGameAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    restartAction_ =
        gameMenu->addAction(tr("Начать эту партию &заново"), this, &MainWindow::restart);
    chooseDealAction_ =
        gameMenu->addAction(tr("Выбрать &партию..."), this, &MainWindow::chooseDeal);
    gameMenu->addSeparator();
    hintAction_ = gameMenu->addAction(tr("П&одсказка"), this, &MainWindow::hint);
    hintAction_->setShortcut(QKeySequence(Qt::Key_H));
    solutionAction_ =
        gameMenu->addAction(tr("Показать &решение"), this, &MainWindow::toggleSolution);
    whereLostAction_ = gameMenu->addAction(tr("&Где проиграна партия..."), this,
                                           [this] { advisor_.askWhereLost(); });
    gameMenu->addSeparator();
    statisticsAction_ =
        gameMenu->addAction(tr("С&татистика..."), this, &MainWindow::showStatistics);
    gameMenu->addSeparator();
    exitAction_ = gameMenu->addAction(tr("В&ыход"), qApp, &QCoreApplication::quit);
    exitAction_->setShortcut(QKeySequence(Qt::Key_F10));

    undoAction_ = menuBar()->addAction(tr("От&менить ход"), this, [this] { controller_.undo(); });
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undoAction_->setEnabled(false);
    redoAction_ = menuBar()->addAction(tr("&Вернуть ход"), this, [this] { controller_.redo(); });
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    redoAction_->setEnabled(false);
    redoAction_->setVisible(false);
    settingsAction_ = menuBar()->addAction(tr("&Настройки"), this, &MainWindow::openSettings);
    settingsAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));

    verdictLabel_ = new QLabel(menuBar());
    verdictLabel_->setObjectName(QStringLiteral("verdictLabel"));
    verdictLabel_->setContentsMargins(0, 0, 6, 0);
    verdictLabel_->hide();
    menuBar()->setCornerWidget(verdictLabel_, Qt::TopRightCorner);

    QMenu* helpMenu = addMenu(menuBar(), tr("&Справка"));
    rulesAction_ = helpMenu->addAction(tr("Пр&авила игры..."), this, &MainWindow::showRules);
    rulesAction_->setShortcut(QKeySequence(Qt::Key_F1));
    helpMenu->addSeparator();
    aboutAction_ = helpMenu->addAction(tr("&О программе..."), this, &MainWindow::showAbout);
    aboutAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
}

// A window manager tells the size of its frame only once it has framed the window: the first
// placement is made again the first time the frame is known (a move, a new size, an
// activation), and never after, so that the player's own placement stays.
bool MainWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
        case QEvent::WindowActivate:
            // The game's first activation, even one that Qt does not report as the
            // application's (it was already active, showing a first-run message).
            if (!desktop_.started()) {
                disguise_.activated();
                desktop_.start();
            }
            [[fallthrough]];
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ActivationChange:
        case QEvent::WindowStateChange:
            // A window that opens maximised keeps the placement it was given before.
            if (awaitingFrame_ && frameGeometry().size() != geometry().size()) {
                awaitingFrame_ = false;
                if (!isMaximized()) {
                    place(frameGeometry().size() - geometry().size());
                }
            }
            break;
        default:
            break;
    }
    return handled;
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        const bool wasMinimized =
            static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized);
        if (isMinimized() && !wasMinimized) {
            disguise_.minimised();
        } else if (!isMinimized() && wasMinimized) {
            disguise_.restored();
        }
    }
}

// Centred on the screen. Done before the window is first shown, so that its first frame already
// has its size; where the frame cannot be known then, it is taken into account once it is.
void MainWindow::place(QSize frameExtra) {
    frameExtra_ = frameExtra;
    resize(startSize());
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        const QSize outer = size() + frameExtra;
        move(available.center() - QPoint(outer.width() / 2, outer.height() / 2));
    }
}

// An outer size of 800 x 600 with the frame and the menu, never smaller than the table needs.
QSize MainWindow::originalSize() const {
    return (kOuterSize - frameExtra_).expandedTo(minimumSizeHint());
}

// A kept size that the screen no longer holds shrinks to what it does.
QSize MainWindow::startSize() const {
    const WindowPlacement& kept = preferences_.window;
    if (!canvas_->scaled() || kept.width <= 0 || kept.height <= 0) {
        return originalSize();
    }
    QSize size(kept.width, kept.height);
    if (const QScreen* screen = this->screen()) {
        size = size.boundedTo(screen->availableGeometry().size() - frameExtra_.expandedTo({0, 0}));
    }
    return size.expandedTo(minimumSizeHint());
}

void MainWindow::keepPlacement() {
    if (!canvas_->scaled()) {
        return;
    }
    const QRect normal = normalGeometry();
    preferences_.window = {normal.width(), normal.height(), isMaximized()};
    try {
        saveWindowPlacement(preferences_.window);
    } catch (const RegistryError& error) {
        showErrorBox(identity_, QString::fromUtf8(error.what()));
    }
}

void MainWindow::pointerReleased(Qt::MouseButton button, QPoint position) {
    if (const std::optional<MouseButton> gameButton = toGameButton(button)) {
        keyboard_.hide();
        controller_.pointerReleased(*gameButton, position.x(), position.y());
    }
}

void MainWindow::keyPressed(QKeyEvent* event) {
    if (const std::optional<TableKey> key = toTableKey(*event)) {
        event->accept();
        keyboard_.keyPressed(*key, event->isAutoRepeat());
        return;
    }
    if (event->isAutoRepeat()) {
        return;
    }
    // The shortcuts of an unavailable Undo and Redo reach the table.
    const QKeySequence keys(event->keyCombination());
    if (keys == undoAction_->shortcut()) {
        event->accept();
        say(nothingToUndoText());
    } else if (controller_.unlimitedUndo() && redoAction_->shortcuts().contains(keys)) {
        event->accept();
        say(nothingToRedoText());
    }
}

void MainWindow::keyReleased(QKeyEvent* event) {
    if (const std::optional<TableKey> key = toTableKey(*event)) {
        event->accept();
        keyboard_.keyReleased(*key, event->isAutoRepeat());
    }
}

void MainWindow::chooseDeal() {
    if (const std::optional<DealShuffle> shuffled = askForDeal(controller_.state().deal, this)) {
        recorder_.nextDealChosen(true);
        controller_.chooseDeal(*shuffled);
        followWinnableDeals(false);
    }
}

void MainWindow::followWinnableDeals(bool tableFirst) {
    winnableDeals_.reset();
    if (preferences_.options.winnableOnly) {
        winnableDeals_ = std::make_unique<WinnableDeals>(
            dealsAfter(controller_.state(), gameRandom(), tableFirst));
    }
}

// Should the background fall that far behind, the deal is dealt undecided, and the deals are
// decided again from it on.
std::uint32_t MainWindow::winnableSkips() {
    if (!winnableDeals_) {
        return 0;
    }
    std::optional<std::uint32_t> skips;
    if (winnableDeals_->ready()) {
        skips = winnableDeals_->takeNext();
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        skips = winnableDeals_->takeNext(kWinnableWait);
        QApplication::restoreOverrideCursor();
    }
    if (!skips) {
        winnableDeals_.reset();
        QTimer::singleShot(0, this, [this] { followWinnableDeals(false); });
    }
    return skips.value_or(0);
}

void MainWindow::dealWinnableAtStart() {
    followWinnableDeals(true);
    if (const std::uint32_t skips = winnableSkips(); skips > 0) {
        const DealNumber deal = controller_.state().deal;
        DealShuffle shuffle({deal.seed, deal.newGames + skips});
        shuffle.run(std::numeric_limits<std::uint64_t>::max());
        controller_.chooseDeal(shuffle);
    }
}

void MainWindow::hint() {
    advisor_.askHint();
}

void MainWindow::toggleSolution() {
    if (advisor_.playingSolution()) {
        stopSolution();
        return;
    }
    if (controller_.state().selection.group != kNone) {
        controller_.pointerReleased(MouseButton::Right, 0, 0);
    }
    qApp->installEventFilter(this);
    advisor_.playSolution();
}

void MainWindow::stopSolution() {
    if (solutionStep_ && controller_.state().selection.group != kNone) {
        controller_.pointerReleased(MouseButton::Right, 0, 0);
    }
    awaitingRelease_ = true;
    solutionEnded();
    say(tr("решение остановлено").toStdString());
}

void MainWindow::solutionEnded() {
    advisor_.stopSolution();
    solutionTimer_.stop();
    solutionStep_.reset();
    if (!awaitingRelease_) {
        qApp->removeEventFilter(this);
    }
}

// A move takes two clicks, each after a pause: the card selected, then put where it goes. The
// last click, on the deck, announces the win, whose message the player closes.
void MainWindow::solutionTick() {
    if (!solutionStep_) {
        return;
    }
    const Step step = *solutionStep_;
    PileRef clicked = step.to;
    if (step.kind == Step::Kind::Deck) {
        clicked = kNoPile;
        if (allCardsOnFoundations(controller_.state())) {
            solutionEnded();
        }
    } else if (controller_.state().selection.group == kNone) {
        clicked = step.from;
        solutionTimer_.start();
    }
    if (clicked != step.from) {
        solutionStep_.reset();
    }
    const Point centre = placeCentre(clicked == kNoPile ? kDeckPlace : placeOf(clicked));
    controller_.pointerReleased(MouseButton::Left, centre.x, centre.y);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // The key's press, which follows, stops the solution instead of its shortcut.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (advisor_.playingSolution()) {
                stopSolution();
            }
            return true;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
            if (!advisor_.playingSolution()) {
                awaitingRelease_ = false;
                qApp->removeEventFilter(this);
            }
            return true;
        default:
            return QMainWindow::eventFilter(watched, event);
    }
}

// A game with any help counts apart in the statistics: a hint, the solution, or the return.
void MainWindow::showHint(const GameState& position, const Hint& hint) {
    recorder_.helped();
    say(hintText(position, hint));
    if (hint.verdict == Verdict::NotWinnable) {
        return;
    }
    withdrawHint();
    if (hint.step.kind == Step::Kind::Deck) {
        hintPlaces_ = {toQPoint(placeOrigin(kDeckPlace))};
    } else {
        hintPlaces_ = {toQPoint(placeOrigin(placeOf(hint.step.from))),
                       toQPoint(placeOrigin(placeOf(hint.step.to)))};
    }
    guessShown_ = hint.verdict == Verdict::Undecided;
    hintPhase_ = 1;
    drawHintFrames(kAqua);
    hintTimer_.start();
    showCorner();
}

void MainWindow::hintFlashTick() {
    ++hintPhase_;
    if (hintPhase_ == kHintBlinkPhase) {
        drawHintFrames(kTableGreen);
    } else if (hintPhase_ == kHintBlinkPhase + 1) {
        drawHintFrames(kAqua);
    } else if (hintPhase_ >= kHintPhases) {
        withdrawHint();
    }
}

// A frame erased in green may have covered the selection's: the selection's is drawn again.
void MainWindow::withdrawHint() {
    if (hintPhase_ == 0) {
        return;
    }
    hintTimer_.stop();
    drawHintFrames(kTableGreen);
    hintPlaces_.clear();
    hintPhase_ = 0;
    guessShown_ = false;
    if (controller_.state().selection.group != kNone) {
        controller_.paintTable();
    }
    showCorner();
}

void MainWindow::drawHintFrames(const QColor& colour) {
    for (const QPoint& origin : hintPlaces_) {
        canvas_->drawFrame(origin, colour);
    }
}

// The menu bar places its corner anew only when the corner is shown or hidden.
void MainWindow::showCorner() {
    const QString text = guessShown_ ? tr("подсказка наугад") : verdictText_;
    if (text != verdictLabel_->text()) {
        verdictLabel_->setText(text);
        verdictLabel_->hide();
    }
    verdictLabel_->setVisible(guessShown_ || preferences_.options.showVerdict);
}

// The screen reader hears a verdict only when it says something new.
void MainWindow::showVerdict(std::optional<Verdict> verdict,
                             const std::optional<WhereLost>& whereLost) {
    verdictText_ = verdict ? QString::fromStdString(verdictText(*verdict, whereLost)) : QString();
    showCorner();
    if (verdict && verdictText_ != verdictSpoken_) {
        verdictSpoken_ = verdictText_;
        say(verdictSpoken_.toStdString());
    }
}

void MainWindow::showWhereLost(const WhereLost& answer,
                               const std::optional<PlayedStep>& losingStep) {
    const QString text = tr("Эту партию уже не выиграть. ") +
                         QString::fromStdString(whereLostText(answer, losingStep));
    if (answer.answer != WhereLost::Answer::Step) {
        messages_.showMessage(text.toStdString());
    } else if (offerInMessage(identity_, this, text, returnOfferText())) {
        recorder_.helped();
        advisor_.returnToWinnable();
    }
}

void MainWindow::notLost(Verdict verdict) {
    messages_.showMessage(notLostText(verdict));
}

void MainWindow::playSolutionStep(const Step& step) {
    recorder_.helped();
    solutionStep_ = step;
    solutionTimer_.start();
}

void MainWindow::noSolution(Verdict verdict) {
    solutionEnded();
    messages_.showMessage(noSolutionText(verdict));
}

// The same deal again counts as chosen as the deal did.
void MainWindow::restart() {
    recorder_.nextDealChosen(recorder_.progress().chosenByNumber);
    controller_.restart();
}

void MainWindow::showStatistics() {
    StatisticsDialog dialog(
        statistics_, [this](const QString& text) { messages_.showMessage(text.toStdString()); },
        &confirmReset, this);
    dialog.exec();
}

void MainWindow::recordGame(const GameResult& game) {
    if (const QString problem = statistics_.add(game).problem; !problem.isEmpty()) {
        messages_.showMessage(problem.toStdString());
    }
}

KeptGame MainWindow::keptGame() const {
    KeptGame game;
    game.state = controller_.state();
    game.state.selection = kNoPile;
    game.undoAvailable = controller_.undoAvailable();
    game.redoAvailable = controller_.redoAvailable();
    game.unlimitedUndo = controller_.unlimitedUndo();
    game.history = controller_.historySteps();
    game.progress = recorder_.progress();
    return game;
}

// The deal's shuffles are run again, for the random source of the New games after it and as a
// last check that the deck is that deal's.
bool MainWindow::takeUpKeptGame() {
    KeptGameFile::Loaded loaded = KeptGameFile().load();
    if (loaded.game) {
        DealShuffle shuffle(loaded.game->state.deal);
        shuffle.run(std::numeric_limits<std::uint64_t>::max());
        if (sameOrder(shuffle.deck(), loaded.game->state.deck)) {
            gameRandom() = shuffle.random();
            KeptGame& game = *loaded.game;
            controller_.takeUp(std::move(game.state), game.undoAvailable, game.unlimitedUndo,
                               std::move(game.history));
            recorder_.resume(game.progress);
            advisor_.positionReplaced();
            return true;
        }
        loaded.problem =
            tr("Сохранённая партия не совпадает со своей раздачей: "
               "разложена новая.");
    }
    messages_.showMessage(loaded.problem.toStdString());
    return false;
}

void MainWindow::leaving() {
    if (left_) {
        return;
    }
    left_ = true;
    if (preferences_.options.resumeGame) {
        const QString problem = KeptGameFile().keep(keptGame());
        if (problem.isEmpty()) {
            return;
        }
        messages_.showMessage(problem.toStdString());
    }
    recorder_.leave();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    leaving();
    QMainWindow::closeEvent(event);
}

void MainWindow::openSettings() {
    settingsDialog_->exec();
}

void MainWindow::showRules() {
    showHelpTopic(identity_, kRulesTopic);
}

// A fresh box each time, which deletes itself once closed; what it answers is of no interest.
void MainWindow::showAbout() {
    auto* aboutBox = new AboutBox(this);
    aboutBox->exec();
}

void MainWindow::applicationStateChanged(Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) {
        disguise_.activated();
    } else {
        disguise_.deactivated();
    }
}

// The piles, then the deck, in the order the original painted them; the counters' texts,
// set with them, are not pictures, so their order among the pictures cannot be seen.
void MainWindow::paintTable(const GameState& state) {
    std::vector<PlacedPicture> pictures = pilePictures(state);
    pictures.insert(pictures.end() - 1, deckPicture(state, preferences_.skin));
    std::vector<std::pair<int, QPoint>> drawn;
    for (const PlacedPicture& placed : pictures) {
        drawn.emplace_back(placed.picture, toQPoint(placed.origin));
    }
    canvas_->drawPictures(cardImages_, drawn);
    for (std::size_t i = 0; i < counterLabels_.size(); ++i) {
        counterLabels_[i]->setText(QString::number(state.crossCounts[i]));
    }
    announcer_->announceChanges();
}

void MainWindow::drawFrame(PileRef pile, FrameKind kind) {
    // The pen keeps its colour for a kind that has none.
    switch (kind) {
        case FrameKind::Erase:
            framePen_ = kTableGreen;
            break;
        case FrameKind::Chosen:
            framePen_ = kYellow;
            break;
        case FrameKind::Refused:
            framePen_ = kRed;
            break;
    }
    if (const std::optional<Point> origin = pileOrigin(pile)) {
        canvas_->drawFrame(toQPoint(*origin), framePen_);
    }
    announcer_->announceChanges();
}

void MainWindow::setTimerActive(bool active) {
    if (active) {
        flashTimer_.start();
    } else {
        flashTimer_.stop();
    }
    announcer_->announceChanges();
}

void MainWindow::setUndoAvailable(bool available) {
    undoAction_->setEnabled(available);
}

void MainWindow::setRedoAvailable(bool available) {
    redoAction_->setEnabled(available);
}

void MainWindow::showMessage(std::string_view text) {
    messages_.showMessage(text);
}

void MainWindow::showCursor(std::int32_t place, bool shown) {
    canvas_->showCursorRing(shown ? std::optional(toQPoint(placeOrigin(place))) : std::nullopt);
    if (shown) {
        announcer_->announceFocus();
    }
}

void MainWindow::say(std::string_view text) {
    announcer_->say(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

QString MainWindow::placeName(int place) const {
    return QString::fromStdString(tarvel::placeName(controller_.state(), place));
}

bool MainWindow::placeSelected(int place) const {
    const PileRef selection = controller_.state().selection;
    return selection.group != kNone && placeOf(selection) == place;
}

int MainWindow::cursorPlace() const {
    return keyboard_.place();
}

void MainWindow::pressPlace(int place) {
    keyboard_.press(place);
}

}  // namespace tarvel
