// SPDX-License-Identifier: GPL-3.0-or-later
// The main window.
#include "ui/table/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindowStateChangeEvent>

#include <future>
#include <optional>

#include "control/TableLayout.h"
#include "settings/SettingsStore.h"
#include "ui/about/AboutBox.h"
#include "ui/art/AppIcons.h"
#include "ui/art/Colours.h"
#include "ui/art/Fonts.h"
#include "ui/art/PictureNumbers.h"
#include "ui/art/WidgetLook.h"
#include "ui/desktop/AppIdentity.h"
#include "ui/desktop/DisguiseProgram.h"
#include "ui/desktop/X11Desktop.h"
#include "ui/help/Help.h"
#include "ui/settingsdialog/SettingsDialog.h"
#include "ui/table/TableCanvas.h"

namespace tarvel {

namespace {

const QString kWindowCaption = QStringLiteral("Пасьянс \"Тарвель\" (версия 1.2) ");
const QSize kOuterSize(800, 600);
// The whole layout: the counters panel ends at x = 769, the lowest frame at y = 535.
const QSize kTableSize(770, 536);
constexpr int kFlashIntervalMs = 100;
constexpr int kIdentityWithoutActivationMs = 500;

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
PlacedPicture deckPicture(const GameState& state) {
    return {state.deck.hasCards() ? backImage(state.skin) : emptyDeckImage(), kDeckOrigin};
}

std::vector<std::int32_t> pictureNumbers(const std::vector<PlacedPicture>& placed) {
    std::vector<std::int32_t> numbers;
    for (const PlacedPicture& picture : placed) {
        numbers.push_back(picture.picture);
    }
    return numbers;
}

// A counter panel of the cross: where its pile sits in the cross, which crossCounts entry it
// shows, and its label's own place inside the panel.
struct CounterPanel {
    const char* name;
    QPoint position;
    int countIndex;
    const char* labelName;
    QRect labelGeometry;
};

constexpr int kPanelWidth = 25;
constexpr int kPanelHeight = 33;
// A raised bevel of 3 inside the panel's edge; the border of 2 inside it is the panel's face.
constexpr int kPanelBevel = 3;

const CounterPanel kCounterPanels[] = {
    {"Panel1", {80, 16}, 0, "lbl20", {1, 8, 23, 19}},
    {"Panel2", {80, 56}, 4, "lbl00", {1, 8, 23, 25}},
    {"Panel3", {80, 96}, 6, "lbl02", {1, 7, 23, 23}},
    {"Panel4", {80, 136}, 2, "lbl22", {1, 7, 23, 23}},
    {"Panel8", {16, 80}, 3, "lbl23", {1, 8, 23, 22}},
    {"Panel7", {48, 80}, 7, "lbl03", {1, 7, 23, 23}},
    {"Panel5", {112, 80}, 5, "lbl01", {1, 7, 23, 23}},
    {"Panel6", {144, 80}, 1, "lbl21", {1, 7, 23, 23}},
};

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

}  // namespace

MainWindow::MainWindow(MessageSink& messages, AppIdentity& identity, std::uint32_t seed)
    : messages_(messages),
      identity_(identity),
      controller_(*this, seed),
      desktop_(identity, *this, kWindowCaption) {
    // The deal's pictures and the game's icon render on worker threads, and the window manager
    // works out the window's frame, while the widgets are built.
    FrameExtentsRequest frame(*this);
    const QString iconName = QString::fromLatin1(kGameIconName);
    std::future<std::vector<QImage>> iconRenderings =
        std::async(std::launch::async, [iconName] { return renderIcon(iconName); });
    IList.prefetch(pictureNumbers(pilePictures(controller_.state())), devicePixelRatioF());
    setFont(withoutFallback(font()));
    buildTable();
    buildCounters();
    buildMenu();
    Timer1.setInterval(kFlashIntervalMs);
    connect(&Timer1, &QTimer::timeout, this, &MainWindow::flashTick);

    // The settings may show a message, whose event loop could reach any part of the window:
    // all of it exists by then. A failure ends the start before the window shows.
    loadSettings(controller_.stateForSettings(), messages_);
    IList.prefetch({deckPicture(controller_.state()).picture}, devicePixelRatioF());
    provideRenderings(iconName, iconRenderings.get());
    desktop_.showOwnIcon(loadIcon(iconName));
    const std::optional<QMargins> frameMargins = frame.answer();
    place(frameMargins ? QSize(frameMargins->left() + frameMargins->right(),
                               frameMargins->top() + frameMargins->bottom())
                       : QSize());
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            &MainWindow::applicationStateChanged);
}

// The dialog draws from this window's card pictures and writes its game's settings: it goes
// before them.
MainWindow::~MainWindow() {
    delete frmSettings;
}

void MainWindow::createSettingsDialog() {
    frmSettings = new SettingsDialog(
        controller_.stateForSettings(), IList, identity_, [this] { controller_.paintTable(); },
        this);
}

void MainWindow::buildTable() {
    canvas_ = new TableCanvas(this);
    canvas_->setMinimumSize(kTableSize);
    setCentralWidget(canvas_);
    connect(canvas_, &TableCanvas::mouseReleased, this, &MainWindow::pointerReleased);
    connect(canvas_, &TableCanvas::surfaceCleared, this, [this] {
        controller_.paintTable();
        // A window that the window manager does not activate shows the application's identity
        // as the start-up left it, a little after its first frame.
        if (!desktop_.started()) {
            QTimer::singleShot(kIdentityWithoutActivationMs, this, [this] { desktop_.start(); });
        }
    });

    Label1 = new QLabel(QStringLiteral("СКЛАД"), canvas_);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(25, 225, 68, 22);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(serifFont(19));
    setTextColour(Label1, kSilver);
    // The caption is a control of its own: a click on it is not a click on the table.
    Label1->setAttribute(Qt::WA_NoMousePropagation);
}

void MainWindow::buildCounters() {
    GroupBox1 = new QGroupBox(QStringLiteral("Количество карт в \"кресте\""), canvas_);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(584, 120, 185, 177);
    GroupBox1->setFont(dialogFont());
    setTextColour(GroupBox1, kSilver);
    // The counters are controls of their own: a click on them is not a click on the table.
    GroupBox1->setAttribute(Qt::WA_NoMousePropagation);

    for (const CounterPanel& layout : kCounterPanels) {
        auto* panel = new QFrame(GroupBox1);
        panel->setObjectName(QString::fromLatin1(layout.name));
        panel->setGeometry(QRect(layout.position, QSize(kPanelWidth, kPanelHeight)));
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(kPanelBevel);
        setBackground(panel, panel->palette().color(QPalette::Button));

        auto* label = new QLabel(QString::fromLatin1(layout.labelName), panel);
        label->setObjectName(QString::fromLatin1(layout.labelName));
        label->setGeometry(layout.labelGeometry);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(serifFont(16));
        setTextColour(label, kBlue);
        counterLabels_[static_cast<std::size_t>(layout.countIndex)] = label;
    }
}

void MainWindow::buildMenu() {
    QMenu* mnuGame = menuBar()->addMenu(QStringLiteral("&Игра"));
    mnuNewGame =
        mnuGame->addAction(QStringLiteral("&Новая игра"), this, &MainWindow::newGame);
    mnuNewGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuGame->addSeparator();
    mnuExit = mnuGame->addAction(QStringLiteral("В&ыход"), this, &MainWindow::mnuExitClick);
    mnuExit->setShortcut(QKeySequence(Qt::Key_F10));

    mnuUndo =
        menuBar()->addAction(QStringLiteral("От&менить ход"), this, &MainWindow::undo);
    mnuUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuUndo->setEnabled(false);
    mnuSettings =
        menuBar()->addAction(QStringLiteral("&Настройки"), this, &MainWindow::mnuSettingsClick);
    mnuSettings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));

    QMenu* mnuHelp = menuBar()->addMenu(QStringLiteral("&Справка"));
    mnuRules =
        mnuHelp->addAction(QStringLiteral("Пр&авила игры..."), this, &MainWindow::mnuRulesClick);
    mnuRules->setShortcut(QKeySequence(Qt::Key_F1));
    mnuHelp->addSeparator();
    mnuAbout =
        mnuHelp->addAction(QStringLiteral("&О программе..."), this, &MainWindow::mnuAboutClick);
    mnuAbout->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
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
                AppActivate();
                desktop_.start();
            }
            [[fallthrough]];
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ActivationChange:
        case QEvent::WindowStateChange:
            if (awaitingFrame_ && frameGeometry().size() != geometry().size()) {
                awaitingFrame_ = false;
                place(frameGeometry().size() - geometry().size());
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
            AppMinimize();
        } else if (!isMinimized() && wasMinimized) {
            AppRestore();
        }
    }
}

// An outer size of 800 x 600 with the frame and the menu, as far as the platform lets a
// program set it, never smaller than the table needs; centred on the screen. Done before
// the window is first shown, so that its first frame already has its size; where the frame
// cannot be known then, it is taken into account once it is.
void MainWindow::place(QSize frameExtra) {
    resize((kOuterSize - frameExtra).expandedTo(minimumSizeHint()));
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        const QSize outer = size() + frameExtra;
        move(available.center() - QPoint(outer.width() / 2, outer.height() / 2));
    }
}

void MainWindow::pointerReleased(Qt::MouseButton button, QPoint position) {
    if (const std::optional<MouseButton> gameButton = toGameButton(button)) {
        controller_.pointerReleased(*gameButton, position.x(), position.y());
    }
}

void MainWindow::flashTick() {
    controller_.flashTick();
}

void MainWindow::newGame() {
    controller_.newGame();
}

void MainWindow::mnuExitClick() {
    QCoreApplication::quit();
}

void MainWindow::undo() {
    controller_.undo();
}

void MainWindow::mnuSettingsClick() {
    frmSettings->exec();
}

void MainWindow::mnuRulesClick() {
    showHelpTopic(identity_, kRulesTopic);
}

// A fresh box each time, which deletes itself once closed; what it answers is of no interest.
void MainWindow::mnuAboutClick() {
    auto* frmAbout = new AboutBox(this);
    frmAbout->exec();
}

void MainWindow::applicationStateChanged(Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) {
        AppActivate();
    } else {
        AppDeactivate();
    }
}

// The application's events come from the message loop, which runs only once the settings
// dialog exists; the handlers do nothing before it does.
void MainWindow::AppActivate() {
    if (minimised || frmSettings == nullptr || frmSettings->isVisible()) {
        return;
    }
    frmSettings->applyDisguiseProgram(kOwnIdentity);
    identity_.setTitle(kApplicationTitle);
}

void MainWindow::AppDeactivate() {
    const GameState& state = controller_.state();
    if (frmSettings == nullptr || frmSettings->isVisible() || !state.disguiseEnabled) {
        return;
    }
    frmSettings->applyDisguiseProgram(state.disguiseProgram);
    identity_.setTitle(QString::fromStdString(state.disguiseCaption));
}

void MainWindow::AppMinimize() {
    minimised = true;
    AppDeactivate();
}

void MainWindow::AppRestore() {
    minimised = false;
    AppActivate();
}

// The piles, then the deck, in the order the original painted them; the counters' texts,
// set with them, are not pictures, so their order among the pictures cannot be seen.
void MainWindow::paintTable(const GameState& state) {
    std::vector<PlacedPicture> pictures = pilePictures(state);
    pictures.insert(pictures.end() - 1, deckPicture(state));
    for (const PlacedPicture& placed : pictures) {
        canvas_->drawPicture(IList, placed.picture, toQPoint(placed.origin));
    }
    for (std::size_t i = 0; i < counterLabels_.size(); ++i) {
        counterLabels_[i]->setText(QString::number(state.crossCounts[i]));
    }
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
}

void MainWindow::setTimerActive(bool active) {
    if (active) {
        Timer1.start();
    } else {
        Timer1.stop();
    }
}

void MainWindow::setUndoAvailable(bool available) {
    mnuUndo->setEnabled(available);
}

void MainWindow::showMessage(std::string_view text) {
    messages_.showMessage(text);
}

}  // namespace tarvel
