// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog.
#include "ui/settingsdialog/SettingsDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include <array>
#include <utility>

#include "settings/SettingsStore.h"
#include "ui/art/AppIcons.h"
#include "ui/art/ButtonGlyphs.h"
#include "ui/art/CardImages.h"
#include "ui/art/Colours.h"
#include "ui/art/Fonts.h"
#include "ui/art/PictureNumbers.h"
#include "ui/art/WidgetLook.h"
#include "ui/desktop/AppIdentity.h"
#include "ui/desktop/DisguiseProgram.h"
#include "ui/desktop/MessageBoxes.h"
#include "ui/help/Help.h"
#include "ui/settingsdialog/DialogControls.h"

namespace tarvel {

namespace {

// The card backs in the order of their numbers: the entry at position p is back p + 1.
constexpr std::array<const char*, kBackCount> kCardBackNames = {
    "Классик 1",         "Классик 2",     "Робот",        "Розы красные",      "Растение (черн.)",
    "Растение (син.)",   "Четыре рыбины", "Три рыбины",   "Пирожное",          "Замок в ночи",
    "Пальма и пляж",     "Мы :)",         "Жалкий котик", "Розовая медведица", "Зайчик висит",
    "Два зайчика сидят", "Роза в тени",   "Роза розовая", "Пупс-очкарик",      "Слон",
    "Остин Пауэрс",      "Тринити",       "GoRiLLaZ 1",   "GoRiLLaz 2",        "I want to believe",
};

const QSize kClientSize(376, 264);
constexpr int kListRowHeight = 13;

const QString kExplanation = QStringLiteral(
    "При сворачивании окна пасьянса или при переходе к окну другой программы, кнопка "
    "\"Тарвеля\" на панели задач замаскируется под другое приложение. Полезно во время игры "
    "на рабочем месте :)");

QString defaultDisguiseCaption() {
    return QString::fromUtf8(
        kDisguisePrograms[static_cast<std::size_t>(kDefaultDisguiseRow)].defaultCaption);
}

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
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
    }
    if (QWidget* focus = QApplication::focusWidget()) {
        return focus;
    }
    return QApplication::activeWindow();
}

}  // namespace

SettingsDialog::SettingsDialog(GameState& state, CardImages& images, AppIdentity& identity,
                               std::function<void()> repaintTable, QWidget* parent)
    : QDialog(parent),
      state_(state),
      images_(images),
      identity_(identity),
      repaintTable_(std::move(repaintTable)),
      helpRequest_([this] { showHelpTopic(identity_, kSettingsTopic); }) {
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(QStringLiteral("Настройки программы"));
    setFont(dialogFont());
    setFixedSize(kClientSize);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Modal to the game's window only, so that a help window opened from here stays usable.
    setWindowModality(Qt::WindowModal);

    tabSettings_ = place(new QTabWidget(this), "tabSettings", {8, 8, 361, 217});
    buildCardBacksTab();
    buildDisguiseTab();
    buildButtons();

    setTabOrder(tabSettings_, ListPics_);
    setTabOrder(ListPics_, chkProtection_);
    setTabOrder(chkProtection_, cbxProgramms_);
    setTabOrder(cbxProgramms_, edtText_);
    setTabOrder(edtText_, btnOK_);
    setTabOrder(btnOK_, BitBtn2_);
    setTabOrder(BitBtn2_, btnHelp_);

    FormCreate();
}

SettingsDialog::~SettingsDialog() {
    qApp->removeEventFilter(this);
}

void SettingsDialog::buildCardBacksTab() {
    auto* tabSkins = new QWidget;
    tabSkins->setObjectName(QStringLiteral("tabSkins"));
    tabSettings_->addTab(tabSkins, QStringLiteral("Рубашки карт"));
    auto* GroupBox1 = place(new QGroupBox(QStringLiteral("Выбор рубашки карт"), tabSkins),
                            "GroupBox1", {0, 0, 353, 188});

    auto* Panel2 = place(new QWidget(GroupBox1), "Panel2", {144, 40, 201, 137});
    setBackground(Panel2, kTableGreen);
    imgPreview_ = place(new CardPictureBox(images_, Panel2), "imgPreview",
                        {66, 23, CardImages::kWidth, CardImages::kHeight});

    ListPics_ = place(new PickList(GroupBox1), "ListPics", {8, 16, 129, 161});
    for (const char* name : kCardBackNames) {
        auto* item = new QListWidgetItem(QString::fromUtf8(name), ListPics_);
        item->setSizeHint(QSize(0, kListRowHeight));
    }
    connect(ListPics_, &PickList::picked, this, &SettingsDialog::ListPicsClick);
    connect(ListPics_, &QListWidget::itemDoubleClicked, this, &SettingsDialog::ListPicsDblClick);

    auto* Panel1 = place(new QLabel(QStringLiteral("Предв. просмотр"), GroupBox1), "Panel1",
                         {144, 16, 201, 17});
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFont(dialogFont(true, 13));
    setBackground(Panel1, kNavy);
    setTextColour(Panel1, Qt::white);
}

void SettingsDialog::buildDisguiseTab() {
    auto* tabBoss = new QWidget;
    tabBoss->setObjectName(QStringLiteral("tabBoss"));
    tabSettings_->addTab(tabBoss, QStringLiteral("Защита от начальства :-)"));
    auto* GroupBox2 = place(new QGroupBox(QStringLiteral("Параметры защиты"), tabBoss), "GroupBox2",
                            {0, 0, 353, 185});

    // The red "Х" (a Cyrillic Ha) lies under the icon and shows wherever the icon does not.
    auto* Label4 = place(new QLabel(QStringLiteral("Х"), GroupBox2), "Label4", {238, 120, 13, 20});
    Label4->setFont(dialogFont(true, 16));
    setTextColour(Label4, kRed);
    imgIcon_ = place(new IconBox(GroupBox2), "imgIcon", {229, 113, 32, 32});

    auto* Label2 = place(new QLabel(kExplanation, GroupBox2), "Label2", {6, 16, 341, 52});
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(new QLabel(QStringLiteral("Маскироваться под:"), GroupBox2), "Label1", {8, 95, 104, 13});
    place(new QLabel(QStringLiteral("Иконка:"), GroupBox2), "Label3", {225, 96, 41, 13});
    place(new BevelLine(GroupBox2), "Bevel1", {8, 90, 337, 3});
    place(new QLabel(QStringLiteral("Текст на кнопке в панели задач:"), GroupBox2), "Label5",
          {8, 139, 167, 13});

    chkProtection_ = place(new QCheckBox(QStringLiteral("включить защиту"), GroupBox2),
                           "chkProtection", {8, 69, 121, 17});
    cbxProgramms_ = place(new PickBox(GroupBox2), "cbxProgramms", {8, 111, 185, 21});
    for (const DisguiseProgram& program : kDisguisePrograms) {
        cbxProgramms_->addItem(QString::fromUtf8(program.listText));
    }
    cbxProgramms_->setEnabled(false);
    edtText_ =
        place(new QLineEdit(QStringLiteral("edtText"), GroupBox2), "edtText", {8, 156, 337, 21});
    edtText_->setEnabled(false);

    connect(chkProtection_, &QCheckBox::toggled, this, &SettingsDialog::chkProtectionClick);
    connect(cbxProgramms_, &PickBox::picked, this, &SettingsDialog::cbxProgrammsChange);
    connect(edtText_, &QLineEdit::textChanged, this, &SettingsDialog::edtTextChange);
}

void SettingsDialog::buildButtons() {
    btnOK_ = place(new QPushButton(buttonGlyph(ButtonGlyph::Ok), QStringLiteral("&OK"), this),
                   "btnOK", {8, 232, 81, 25});
    btnOK_->setDefault(true);
    BitBtn2_ =
        place(new QPushButton(buttonGlyph(ButtonGlyph::Cancel), QStringLiteral("От&мена"), this),
              "BitBtn2", {192, 232, 83, 25});
    btnHelp_ =
        place(new QPushButton(buttonGlyph(ButtonGlyph::Help), QStringLiteral("&Помощь"), this),
              "btnHelp", {286, 232, 83, 25});
    for (QPushButton* button : {btnOK_, BitBtn2_, btnHelp_}) {
        button->setIconSize(kButtonGlyphSize);
    }
    connect(btnOK_, &QPushButton::clicked, this, &SettingsDialog::pressOK);
    connect(BitBtn2_, &QPushButton::clicked, this, [this] {
        setResult(QDialog::Rejected);
        BitBtn2Click();
    });
    connect(btnHelp_, &QPushButton::clicked, this, &SettingsDialog::btnHelpClick);
}

void SettingsDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        if (const QScreen* screen = this->screen()) {
            move(screen->availableGeometry().center() - rect().center());
        }
        qApp->installEventFilter(this);
        FormShow();
    }
    QDialog::showEvent(event);
}

void SettingsDialog::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) {
        qApp->removeEventFilter(this);
    }
    QDialog::hideEvent(event);
}

// Esc presses Cancel rather than only closing.
void SettingsDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        BitBtn2_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The form sees every key release in it before the control that has the focus.
bool SettingsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && belongsHere(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) {
            FormKeyUp(key->key());
        }
    }
    return QDialog::eventFilter(watched, event);
}

// A control of the dialog, or of a pop-up of one, where a key event starts.
bool SettingsDialog::belongsHere(QObject* object) const {
    const auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || widget != firstKeyReceiver()) {
        return false;
    }
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (widget == this) {
            return true;
        }
    }
    return false;
}

void SettingsDialog::done(int result) {
    if (isVisible()) {
        FormClose();
    }
    QDialog::done(result);
}

void SettingsDialog::pressOK() {
    setResult(QDialog::Accepted);
    btnOKClick();
    done(QDialog::Accepted);
}

void SettingsDialog::applyDisguiseProgram(std::int32_t index) {
    if (isDisguiseRow(index)) {
        edtText_->setText(
            QString::fromUtf8(kDisguisePrograms[static_cast<std::size_t>(index)].defaultCaption));
    }
    const QIcon icon = loadIcon(QString::fromLatin1(disguiseIconName(index)));
    imgIcon_->setIcon(icon);
    identity_.setIcon(icon);
}

void SettingsDialog::FormCreate() {
    ListPics_->select(isBack(state_.skin) ? state_.skin - 1 : -1);
    ListPicsClick();
    cbxProgramms_->select(state_.disguiseProgram == kOwnIdentity ? kDefaultDisguiseRow
                                                                 : state_.disguiseProgram);
    chkProtection_->setChecked(state_.disguiseEnabled);
    applyDisguiseProgram(state_.disguiseProgram);
    edtText_->setText(QString::fromStdString(state_.disguiseCaption));
}

void SettingsDialog::FormShow() {
    chkProtection_->setChecked(state_.disguiseEnabled);
    applyDisguiseProgram(state_.disguiseProgram);
    edtText_->setText(QString::fromStdString(state_.disguiseCaption));
    if (chkProtection_->isChecked()) {
        cbxProgramms_->select(state_.disguiseProgram);
        identity_.setTitle(edtText_->text());
    } else {
        cbxProgramms_->select(kDefaultDisguiseRow);
        edtText_->setText(defaultDisguiseCaption());
    }
}

void SettingsDialog::FormClose() {
    identity_.setTitle(kApplicationTitle);
    applyDisguiseProgram(kOwnIdentity);
}

void SettingsDialog::FormKeyUp(int key) {
    if (key == Qt::Key_F1) {
        btnHelp_->click();
    }
}

void SettingsDialog::ListPicsClick() {
    imgPreview_->setPicture(backImage(ListPics_->selectedRow() + 1));
}

void SettingsDialog::ListPicsDblClick() {
    pressOK();
}

void SettingsDialog::chkProtectionClick() {
    const bool checked = chkProtection_->isChecked();
    cbxProgramms_->setEnabled(checked);
    edtText_->setEnabled(checked);
    if (checked) {
        applyDisguiseProgram(cbxProgramms_->selectedRow());
        identity_.setTitle(edtText_->text());
    } else {
        identity_.setTitle(kApplicationTitle);
        applyDisguiseProgram(kOwnIdentity);
    }
}

void SettingsDialog::cbxProgrammsChange() {
    applyDisguiseProgram(cbxProgramms_->selectedRow());
    if (chkProtection_->isChecked()) {
        identity_.setTitle(edtText_->text());
    }
}

void SettingsDialog::edtTextChange() {
    if (chkProtection_->isChecked()) {
        identity_.setTitle(edtText_->text());
    }
}

// The store takes the values in its order: back, disguise on, program, caption. With the
// disguise off the program is none, and the controls show the offer for the next opening.
void SettingsDialog::btnOKClick() {
    const std::int32_t skin = ListPics_->selectedRow() + 1;
    const bool enabled = chkProtection_->isChecked();
    std::int32_t program = kOwnIdentity;
    if (enabled) {
        program = cbxProgramms_->selectedRow();
    } else {
        cbxProgramms_->select(kDefaultDisguiseRow);
        edtText_->setText(defaultDisguiseCaption());
    }
    try {
        saveSettings(state_, skin, enabled, program, edtText_->text().toStdString());
    } catch (const RegistryError& error) {
        showErrorBox(identity_, QString::fromUtf8(error.what()));
        return;
    }
    repaintTable_();
}

void SettingsDialog::BitBtn2Click() {
    reject();
}

void SettingsDialog::btnHelpClick() {
    helpRequest_();
}

}  // namespace tarvel
