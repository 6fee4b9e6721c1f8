// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog.
#include "ui/settingsdialog/SettingsDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <utility>

#include "settings/SettingsStore.h"
#include "ui/art/ButtonGlyphs.h"
#include "ui/art/CardImages.h"
#include "ui/art/Colours.h"
#include "ui/art/Fonts.h"
#include "ui/art/PictureNumbers.h"
#include "ui/art/WidgetLook.h"
#include "ui/desktop/AppIdentity.h"
#include "ui/desktop/DisguiseProgram.h"
#include "ui/desktop/MessageBoxes.h"
#include "ui/desktop/TaskbarDisguise.h"
#include "ui/help/Help.h"
#include "ui/settingsdialog/DialogControls.h"

namespace tarvel {

namespace {

// The card backs in the order of their numbers: the entry at position p is back p + 1.
constexpr std::array<const char*, kBackCount> kCardBackNames = {
    QT_TRANSLATE_NOOP("tarvel::SettingsDialog", "Классик 1"),
    QT_TRANSLATE_NOOP("tarvel::SettingsDialog", "Классик 2"),
    QT_TRANSLATE_NOOP("tarvel::SettingsDialog", "Робот"),
    QT_TRANSLATE_NOOP("tarvel::SettingsDialog", "Розы красные"),
    QT_TRANSLATE_NOOP("tarvel::SettingsDialog", "Растение (черн.)"),
    QT_TRANSLATE_NOOP("tarvel::SettingsDialog", "Растение (син.)"),
    QT_TRANSLATE_NOOP("tarvel::SettingsDialog", "Четыре рыбины"),
    QT_TRANSLATE_NOOP("tarvel::SettingsDialog", "Три рыбины"),
    QT_TRANSLATE_NOOP("tarvel::SettingsDialog", "Пирожное"),
    QT_TRANSLATE_NOOP("tarvel::SettingsDialog", "Замок в ночи"),
    QT_TRANSLATE_NOOP("tarvel::SettingsDialog", "Пальма и пляж"),
    QT_TRANSLATE_NOOP("tarvel::SettingsDialog", "Мы :)"),
    QT_TRANSLATE_NOOP("tarvel::SettingsDialog", "Жалкий котик"),
    QT_TRANSLATE_NOOP("tarvel::SettingsDialog", "Розовая медведица"),
    QT_TRANSLATE_NOOP("tarvel::SettingsDialog", "Зайчик висит"),
    QT_TRANSLATE_NOOP("tarvel::SettingsDialog", "Два зайчика сидят"),
    QT_TRANSLATE_NOOP("tarvel::SettingsDialog", "Роза в тени"),
    QT_TRANSLATE_NOOP("tarvel::SettingsDialog", "Роза розовая"),
    QT_TRANSLATE_NOOP("tarvel::SettingsDialog", "Пупс-очкарик"),
    QT_TRANSLATE_NOOP("tarvel::SettingsDialog", "Слон"),
    QT_TRANSLATE_NOOP("tarvel::SettingsDialog", "Остин Пауэрс"),
    QT_TRANSLATE_NOOP("tarvel::SettingsDialog", "Тринити"),
    "GoRiLLaZ 1",
    "GoRiLLaz 2",
    "I want to believe",
};

// The choices of the language box: the option's value and the language's own name.
struct LanguageChoice {
    // The value kept as the item's data in the language box: showOptions() finds the saved
    // language by it, and saveChoices() writes it back to the settings.
    const char* option;
    // Goes through tr() when the box is filled. Only the first name is marked for translation;
    // tr() returns a text it has no translation for unchanged, so the other two stay in their own
    // language.
    const char* name;
};
// The first entry must stay the neutral one: showOptions() falls back to row 0 when the saved
// language matches no entry.
constexpr std::array<LanguageChoice, 3> kLanguageChoices{{
    {kLanguageAsDesktop, QT_TRANSLATE_NOOP("tarvel::SettingsDialog", "Как в системе")},
    {kLanguageRussian, "Русский"},
    {kLanguageEnglish, "English"},
}};

// The controls are placed by hand against this size. The tabs span 8 to 369 across and the buttons
// end at 257 down, which leaves a margin of 7 at the right and at the bottom.
const QSize kClientSize(376, 264);
constexpr int kListRowHeight = 13;

// A function rather than a constant, so that the translation is looked up when the dialog is built
// and not at static initialisation, before any translator is installed.
QString explanationText() {
    return SettingsDialog::tr(
        "При сворачивании окна пасьянса или при переходе к окну другой программы, кнопка "
        "\"Тарвеля\" на панели задач замаскируется под другое приложение. Полезно во время игры "
        "на рабочем месте :)");
}

// Hands back the widget it was given, so that a control can be made, named and placed in one
// expression. The geometry is relative to the widget's parent, which also owns the widget; nothing
// is owned here.
template <class Widget>
Widget* place(Widget* widget, const char* name, QRect geometry) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

// Where a key event starts: the focused control of the open pop-up (the drop-down list's)
// or of the active window. From there it travels up through the parents, and only its first
// stop counts.
QWidget* firstKeyReceiver() {
    // An open pop-up takes the keys ahead of the window that has the focus, so it is asked first.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
    }
    if (QWidget* focus = QApplication::focusWidget()) {
        return focus;
    }
    // May be null when no window of the program is active; belongsHere() then matches no widget.
    return QApplication::activeWindow();
}

}  // namespace

// Keeps references to the preferences, images, identity and disguise, so all four must outlive the
// dialog. The steps below depend on their order: the tab widget before its pages, every control
// before the tab order, and the settings last.
SettingsDialog::SettingsDialog(Preferences& preferences, CardImages& images, AppIdentity& identity,
                               TaskbarDisguise& disguise, std::function<void()> repaintTable,
                               QWidget* parent)
    : QDialog(parent),
      preferences_(preferences),
      images_(images),
      identity_(identity),
      disguise_(disguise),
      repaintTable_(std::move(repaintTable)),
      helpRequest_([this] { showHelpTopic(identity_, kSettingsTopic); }) {
    setObjectName(QStringLiteral("settingsDialog"));
    setWindowTitle(tr("Настройки программы"));
    setFont(dialogFont());
    setFixedSize(kClientSize);
    // With CustomizeWindowHint the window gets only the decorations named here: a title and a
    // close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Modal to the game's window only, so that a help window opened from here stays usable.
    setWindowModality(Qt::WindowModal);

    // Must exist before the three tab builders run, since each adds its page to it.
    tabs_ = place(new QTabWidget(this), "tabs", {8, 8, 361, 217});
    buildCardBacksTab();
    buildDisguiseTab();
    buildGameTab();
    buildButtons();

    // Each call puts the second control straight after the first, so the pairs have to run from
    // front to back as a chain.
    setTabOrder(tabs_, backList_);
    setTabOrder(backList_, disguiseCheck_);
    setTabOrder(disguiseCheck_, programBox_);
    setTabOrder(programBox_, captionEdit_);
    setTabOrder(captionEdit_, scalingCheck_);
    setTabOrder(scalingCheck_, unlimitedUndoCheck_);
    setTabOrder(unlimitedUndoCheck_, resumeCheck_);
    setTabOrder(resumeCheck_, showVerdictCheck_);
    setTabOrder(showVerdictCheck_, winnableOnlyCheck_);
    setTabOrder(winnableOnlyCheck_, okButton_);
    setTabOrder(okButton_, cancelButton_);
    setTabOrder(cancelButton_, helpButton_);

    // Last, because setting the values fires the signals connected above, and their handlers reach
    // across controls built by different functions.
    takeSettings();
}

SettingsDialog::~SettingsDialog() {
    // A dialog destroyed while open no longer gets its own hideEvent(), because the base
    // destructors run after this one. Removing a filter that is not installed does nothing.
    qApp->removeEventFilter(this);
}

void SettingsDialog::buildCardBacksTab() {
    // Made without a parent: addTab() hands the page over to the tab widget, which then owns it.
    auto* backsTab = new QWidget;
    backsTab->setObjectName(QStringLiteral("backsTab"));
    tabs_->addTab(backsTab, tr("Рубашки карт"));
    auto* backsGroup =
        place(new QGroupBox(tr("Выбор рубашки карт"), backsTab), "backsGroup", {0, 0, 353, 188});

    auto* previewPanel = place(new QWidget(backsGroup), "previewPanel", {144, 40, 201, 137});
    setBackground(previewPanel, kTableGreen);
    backPreview_ = place(new CardPictureBox(images_, previewPanel), "backPreview",
                         {66, 23, CardImages::kWidth, CardImages::kHeight});
    backPreview_->setAccessibleName(tr("Предварительный просмотр рубашки"));

    backList_ = place(new PickList(backsGroup), "backList", {8, 16, 129, 161});
    backList_->setAccessibleName(tr("Рубашка карт"));
    // The rows follow the array, so row p is back p + 1. takeSettings() subtracts the 1, and
    // backPicked() and saveChoices() add it; sorting the list would break all three.
    for (const char* name : kCardBackNames) {
        // Giving the list as the parent appends the item to it, so no separate add is needed.
        auto* item = new QListWidgetItem(tr(name), backList_);
        item->setSizeHint(QSize(0, kListRowHeight));
    }
    connect(backList_, &PickList::picked, this, &SettingsDialog::backPicked);
    connect(backList_, &QListWidget::itemDoubleClicked, this, &SettingsDialog::backDoubleClicked);

    auto* previewTitle =
        place(new QLabel(tr("Предв. просмотр"), backsGroup), "previewTitle", {144, 16, 201, 17});
    previewTitle->setAlignment(Qt::AlignCenter);
    previewTitle->setFont(dialogFont(true, 13));
    setBackground(previewTitle, kNavy);
    setTextColour(previewTitle, Qt::white);
}

void SettingsDialog::buildDisguiseTab() {
    auto* disguiseTab = new QWidget;
    disguiseTab->setObjectName(QStringLiteral("disguiseTab"));
    tabs_->addTab(disguiseTab, tr("Защита от начальства :-)"));
    auto* disguiseGroup = place(new QGroupBox(tr("Параметры защиты"), disguiseTab), "disguiseGroup",
                                {0, 0, 353, 185});

    // The red "Х" (a Cyrillic Ha) lies under the icon and shows wherever the icon does not.
    auto* noIconMark = place(new QLabel(tr("Х"), disguiseGroup), "noIconMark", {238, 120, 13, 20});
    noIconMark->setFont(dialogFont(true, 16));
    setTextColour(noIconMark, kRed);
    noIconMark->setAccessibleName(tr("Нет иконки"));
    // Must be made after the mark, since a later sibling is stacked above an earlier one. The box
    // covers 229 to 261 across and 113 to 145 down, and the mark, at 238 to 251 and 120 to 140,
    // lies wholly inside it.
    iconPreview_ = place(new IconBox(disguiseGroup), "iconPreview", {229, 113, 32, 32});
    iconPreview_->setAccessibleName(tr("Иконка"));

    auto* explanation =
        place(new QLabel(explanationText(), disguiseGroup), "explanation", {6, 16, 341, 52});
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(new QLabel(tr("Маскироваться под:"), disguiseGroup), "programLabel", {8, 95, 104, 13});
    place(new QLabel(tr("Иконка:"), disguiseGroup), "iconLabel", {225, 96, 41, 13});
    place(new BevelLine(disguiseGroup), "separator", {8, 90, 337, 3});
    place(new QLabel(tr("Текст на кнопке в панели задач:"), disguiseGroup), "captionLabel",
          {8, 139, 167, 13});

    disguiseCheck_ = place(new QCheckBox(tr("включить защиту"), disguiseGroup), "disguiseCheck",
                           {8, 69, 121, 17});
    programBox_ = place(new PickBox(disguiseGroup), "programBox", {8, 111, 185, 21});
    programBox_->setAccessibleName(tr("Маскироваться под"));
    // Adds rows from 0 until isDisguiseRow() refuses one, so a row's index is the program's
    // number. The selected row is passed to showProgram() and saved without conversion.
    for (std::int32_t row = 0; isDisguiseRow(row); ++row) {
        programBox_->addItem(programListText(row));
    }
    // Matches the check box, which starts off. Setting it to off again emits no toggled(), so
    // disguiseToggled() would not disable this box or the caption at start-up.
    programBox_->setEnabled(false);
    captionEdit_ = place(new QLineEdit(disguiseGroup), "captionEdit", {8, 156, 337, 21});
    captionEdit_->setAccessibleName(tr("Текст на кнопке в панели задач"));
    captionEdit_->setEnabled(false);

    // toggled() also fires when code changes the box, so takeSettings() and opening() run
    // disguiseToggled() whenever they alter its state.
    connect(disguiseCheck_, &QCheckBox::toggled, this, &SettingsDialog::disguiseToggled);
    connect(programBox_, &PickBox::picked, this, &SettingsDialog::programPicked);
    // textChanged(), unlike textEdited(), also reports setText(), so a caption filled in by
    // showProgram() reaches the taskbar in the same way as a typed one.
    connect(captionEdit_, &QLineEdit::textChanged, this, &SettingsDialog::captionEdited);
}

// The options a player chooses beyond the original's game; with all of them off it is played
// as it always was.
void SettingsDialog::buildGameTab() {
    auto* gameTab = new QWidget;
    gameTab->setObjectName(QStringLiteral("gameTab"));
    tabs_->addTab(gameTab, tr("Игра"));
    auto* gameGroup =
        place(new QGroupBox(tr("Параметры игры"), gameTab), "gameGroup", {0, 0, 353, 188});
    scalingCheck_ = place(new QCheckBox(tr("&Стол растёт вместе с окном"), gameGroup),
                          "scalingCheck", {8, 20, 337, 17});
    unlimitedUndoCheck_ =
        place(new QCheckBox(tr("Отмена ходов &без ограничения, и возврат"), gameGroup),
              "unlimitedUndoCheck", {8, 40, 337, 17});
    resumeCheck_ = place(new QCheckBox(tr("&Запоминать партию до следующего запуска"), gameGroup),
                         "resumeCheck", {8, 60, 337, 17});
    showVerdictCheck_ = place(new QCheckBox(tr("По&казывать, можно ли ещё выиграть"), gameGroup),
                              "showVerdictCheck", {8, 80, 337, 17});
    winnableOnlyCheck_ = place(new QCheckBox(tr("&Только выигрышные раздачи"), gameGroup),
                               "winnableOnlyCheck", {8, 100, 337, 17});
    auto* note = place(new QLabel(tr("Без этих флажков игра идёт как всегда: стол "
                                     "на своём месте, отменить можно один ход, "
                                     "партия не запоминается, а раздачи любые."),
                                  gameGroup),
                       "gameNote", {8, 120, 337, 39});
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* languageLabel =
        place(new QLabel(tr("&Язык:"), gameGroup), "languageLabel", {8, 164, 54, 13});
    languageBox_ = place(new QComboBox(gameGroup), "languageBox", {64, 160, 113, 21});
    for (const LanguageChoice& choice : kLanguageChoices) {
        // The name is for display and the option travels as the item's data, so what is saved does
        // not depend on the language of the interface.
        languageBox_->addItem(tr(choice.name), QString::fromLatin1(choice.option));
    }
    // Makes the label's mnemonic move the focus to the box.
    languageLabel->setBuddy(languageBox_);
    place(new QLabel(tr("со следующего запуска"), gameGroup), "languageNote", {184, 164, 161, 13});
}

// Only shows the values: these controls have no handlers connected here, and their state is read
// back in saveChoices().
void SettingsDialog::showOptions(const GameOptions& options) {
    scalingCheck_->setChecked(options.tableScaling);
    unlimitedUndoCheck_->setChecked(options.unlimitedUndo);
    resumeCheck_->setChecked(options.resumeGame);
    showVerdictCheck_->setChecked(options.showVerdict);
    winnableOnlyCheck_->setChecked(options.winnableOnly);
    // findData() gives -1 for a language that is not in the list, which would leave the box empty;
    // max() turns that into row 0.
    languageBox_->setCurrentIndex(
        std::max(0, languageBox_->findData(QString::fromStdString(options.language))));
}

void SettingsDialog::buildButtons() {
    okButton_ = place(new QPushButton(buttonGlyph(ButtonGlyph::Ok), QStringLiteral("&OK"), this),
                      "okButton", {8, 232, 81, 25});
    // Enter presses OK unless another button has the focus.
    okButton_->setDefault(true);
    cancelButton_ = place(new QPushButton(buttonGlyph(ButtonGlyph::Cancel), tr("От&мена"), this),
                          "cancelButton", {192, 232, 83, 25});
    helpButton_ = place(new QPushButton(buttonGlyph(ButtonGlyph::Help), tr("&Помощь"), this),
                        "helpButton", {286, 232, 83, 25});
    for (QPushButton* button : {okButton_, cancelButton_, helpButton_}) {
        button->setIconSize(kButtonGlyphSize);
    }
    connect(okButton_, &QPushButton::clicked, this, &SettingsDialog::pressOk);
    // Ends in done() by way of reject(), so the title and icon preview is undone just as when the
    // window is closed.
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        setResult(QDialog::Rejected);
        cancel();
    });
    connect(helpButton_, &QPushButton::clicked, this, &SettingsDialog::requestHelp);
}

void SettingsDialog::showEvent(QShowEvent* event) {
    // Spontaneous events come from the window system, such as restoring a minimised window. They
    // are not a new opening and must not reset what the player has changed.
    if (!event->spontaneous()) {
        // Comes before opening(), which already sends a title and an icon through the disguise.
        disguise_.setPreviewOpen(true);
        if (const QScreen* screen = this->screen()) {
            // Centres the client area on the part of the screen that is free of taskbars. In a
            // free area of 1920 by 1040 at the origin the centres are (959, 519) and (187, 131),
            // so the dialog moves to (772, 388).
            move(screen->availableGeometry().center() - rect().center());
        }
        // Installed on the application, so it sees the events of every window; belongsHere() picks
        // out the dialog's own. It stays installed only while the dialog is shown.
        qApp->installEventFilter(this);
        opening();
    }
    QDialog::showEvent(event);
}

void SettingsDialog::hideEvent(QHideEvent* event) {
    // The counterpart of showEvent(): minimising the window is spontaneous and leaves the filter
    // and the preview in place.
    if (!event->spontaneous()) {
        qApp->removeEventFilter(this);
        disguise_.setPreviewOpen(false);
    }
    QDialog::hideEvent(event);
}

// Esc presses Cancel rather than only closing.
void SettingsDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        // Clicks the real button, so Esc takes the same path as the mouse.
        cancelButton_->click();
        // Without this return QDialog would handle Esc as well and reject a second time.
        return;
    }
    QDialog::keyPressEvent(event);
}

// The form sees every key release in it before the control that has the focus.
bool SettingsDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only listens: the event goes on to the base class and then to its control, so typing is not
    // affected.
    if (event->type() == QEvent::KeyRelease && belongsHere(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A held key can send repeated releases; only the real one counts, so holding F1 asks for
        // help once.
        if (!key->isAutoRepeat()) {
            keyReleased(key->key());
        }
    }
    return QDialog::eventFilter(watched, event);
}

// A control of the dialog, or of a pop-up of one, where a key event starts.
bool SettingsDialog::belongsHere(QObject* object) const {
    const auto* widget = qobject_cast<QWidget*>(object);
    // An unhandled key event is offered to one parent after another, and the filter sees each
    // stop. Without this test F1 in the caption box could open help once for each level. Objects
    // that are not widgets, such as the native window, drop out at the cast.
    if (widget == nullptr || widget != firstKeyReceiver()) {
        return false;
    }
    // parentWidget() also crosses window borders, so the drop-down list of a combo box leads back
    // to the dialog.
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (widget == this) {
            return true;
        }
    }
    return false;
}

void SettingsDialog::done(int result) {
    // Only an open dialog has a preview to undo. This has to happen before QDialog::done() hides
    // the window, because hideEvent() then ends the preview.
    if (isVisible()) {
        closing();
    }
    QDialog::done(result);
}

void SettingsDialog::pressOk() {
    setResult(QDialog::Accepted);
    // Saves while the dialog is still open; done() afterwards gives the taskbar the game's own
    // title and icon again.
    saveChoices();
    done(QDialog::Accepted);
}

void SettingsDialog::showProgram(std::int32_t index) {
    if (isDisguiseRow(index)) {
        // Replaces whatever the caption box held. With the disguise on, the change also sends the
        // new caption to the taskbar through captionEdited(). Callers that want the saved caption
        // must therefore set it after this call.
        captionEdit_->setText(offeredCaption(index));
    }
    iconPreview_->setIcon(disguise_.showIcon(index));
}

void SettingsDialog::takeSettings() {
    // Backs count from 1 and rows from 0: back 1 selects row 0, and a number that is no back
    // selects nothing.
    backList_->select(isBack(preferences_.skin) ? preferences_.skin - 1 : -1);
    backPicked();
    // The game's own identity is not a row of the box, so the offered program stands in for it.
    programBox_->select(preferences_.disguiseProgram == kOwnIdentity
                            ? kOfferedProgram
                            : preferences_.disguiseProgram);
    // Comes after the program is selected: switching the box on runs disguiseToggled(), which
    // reads the selected row.
    disguiseCheck_->setChecked(preferences_.disguiseEnabled);
    showProgram(preferences_.disguiseProgram);
    // After showProgram(), which has just put the program's default caption here; the other order
    // would lose the player's own text.
    captionEdit_->setText(QString::fromStdString(preferences_.disguiseCaption));
    showOptions(preferences_.options);
}

// Runs at each showing and returns the options and the disguise to the saved preferences, dropping
// edits left from a cancelled visit.
void SettingsDialog::opening() {
    showOptions(preferences_.options);
    disguiseCheck_->setChecked(preferences_.disguiseEnabled);
    showProgram(preferences_.disguiseProgram);
    captionEdit_->setText(QString::fromStdString(preferences_.disguiseCaption));
    if (disguiseCheck_->isChecked()) {
        programBox_->select(preferences_.disguiseProgram);
        // Sent explicitly, because textChanged() stays silent when the box already holds this
        // caption.
        disguise_.showTitle(captionEdit_->text());
    } else {
        programBox_->select(kOfferedProgram);
        // Fills the disabled box only: captionEdited() sends nothing to the taskbar while the
        // disguise is off.
        captionEdit_->setText(offeredCaption(kOfferedProgram));
    }
}

// Undoes the live preview whichever way the dialog closes. The controls keep their values, since
// the game's own identity is not a row and so does not touch the caption.
void SettingsDialog::closing() {
    disguise_.showTitle(applicationTitle());
    showProgram(kOwnIdentity);
}

void SettingsDialog::keyReleased(int key) {
    if (key == Qt::Key_F1) {
        // Clicks the button rather than calling the request, so the key and the mouse share one
        // path.
        helpButton_->click();
    }
}

void SettingsDialog::backPicked() {
    // Turns the row into a back number: row 6, "Четыре рыбины", shows back 7.
    backPreview_->setPicture(backImage(backList_->selectedRow() + 1));
}

void SettingsDialog::backDoubleClicked() {
    pressOk();
}

void SettingsDialog::disguiseToggled() {
    const bool checked = disguiseCheck_->isChecked();
    programBox_->setEnabled(checked);
    captionEdit_->setEnabled(checked);
    if (checked) {
        // Switching the disguise on starts from the default caption of the selected program, not
        // from text typed earlier.
        showProgram(programBox_->selectedRow());
        disguise_.showTitle(captionEdit_->text());
    } else {
        disguise_.showTitle(applicationTitle());
        showProgram(kOwnIdentity);
    }
}

void SettingsDialog::programPicked() {
    showProgram(programBox_->selectedRow());
    if (disguiseCheck_->isChecked()) {
        // showProgram() may have sent this already, but not when the new program's caption equals
        // the old one, as no textChanged() comes then.
        disguise_.showTitle(captionEdit_->text());
    }
}

void SettingsDialog::captionEdited() {
    // Also runs for captions set by code, so this test is what keeps the offered caption off the
    // taskbar while the disguise is off.
    if (disguiseCheck_->isChecked()) {
        disguise_.showTitle(captionEdit_->text());
    }
}

// The store takes the values in its order: back, disguise on, program, caption. With the
// disguise off the program is none, and the controls show the offer for the next opening.
void SettingsDialog::saveChoices() {
    const std::int32_t skin = backList_->selectedRow() + 1;
    const bool enabled = disguiseCheck_->isChecked();
    std::int32_t program = kOwnIdentity;
    if (enabled) {
        program = programBox_->selectedRow();
    } else {
        // Done before the save reads the caption box, so with the disguise off it is the offered
        // caption that is stored, not a leftover text.
        programBox_->select(kOfferedProgram);
        captionEdit_->setText(offeredCaption(kOfferedProgram));
    }
    try {
        // The braces fill the options by position, so the check boxes must stand in the order of
        // the fields of GameOptions, with the language last. Swapping two of the flags would still
        // compile.
        saveSettings(preferences_, skin, enabled, program, captionEdit_->text().toStdString(),
                     {scalingCheck_->isChecked(), unlimitedUndoCheck_->isChecked(),
                      resumeCheck_->isChecked(), showVerdictCheck_->isChecked(),
                      winnableOnlyCheck_->isChecked(),
                      languageBox_->currentData().toString().toStdString()});
    } catch (const RegistryError& error) {
        showErrorBox(identity_, QString::fromUtf8(error.what()));
        // After a failed save the table is not repainted.
        return;
    }
    // Only after the save, so that the table is drawn from the new preferences.
    repaintTable_();
}

void SettingsDialog::cancel() {
    // QDialog::reject() calls the virtual done(), which undoes the preview.
    reject();
}

void SettingsDialog::requestHelp() {
    // Calls whatever setHelpRequest() stored last. An empty function would throw
    // std::bad_function_call, so a replacement must be callable.
    helpRequest_();
}

}  // namespace tarvel
