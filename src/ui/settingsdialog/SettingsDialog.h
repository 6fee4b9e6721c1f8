// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog: the card back with a preview, and the taskbar disguise with a live
// preview on the taskbar itself.
#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>

#include "model/Table.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace tarvel {

class AppIdentity;
class CardImages;
class CardPictureBox;
class IconBox;
class PickBox;
class PickList;

class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    // Made once at start-up, hidden, after the settings are loaded: its controls take the
    // settings, and the application the chosen program's icon (and, with the disguise on, its
    // caption) until the game is first activated. `repaintTable` shows the table anew after
    // OK has saved.
    SettingsDialog(GameState& state, CardImages& images, AppIdentity& identity,
                   std::function<void()> repaintTable, QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // Shows the icon of a program row, of the game (-1), or none (any other number) in the
    // icon box and makes it the application's icon; a row also gives the caption box its
    // default caption.
    void applyDisguiseProgram(std::int32_t index);

    // The controls, for tests.
    QTabWidget& tabSettings() { return *tabSettings_; }
    PickList& ListPics() { return *ListPics_; }
    CardPictureBox& imgPreview() { return *imgPreview_; }
    QCheckBox& chkProtection() { return *chkProtection_; }
    PickBox& cbxProgramms() { return *cbxProgramms_; }
    QLineEdit& edtText() { return *edtText_; }
    IconBox& imgIcon() { return *imgIcon_; }
    QPushButton& btnOK() { return *btnOK_; }
    QPushButton& BitBtn2() { return *BitBtn2_; }
    QPushButton& btnHelp() { return *btnHelp_; }

    // The help request of the help button; the program's own opens the settings topic.
    void setHelpRequest(std::function<void()> request) { helpRequest_ = std::move(request); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // Every way of closing ends here, once.
    void done(int result) override;

private:
    void buildCardBacksTab();
    void buildDisguiseTab();
    void buildButtons();
    bool belongsHere(QObject* object) const;

    void FormCreate();
    void FormShow();
    void FormClose();
    void FormKeyUp(int key);
    void ListPicsClick();
    void ListPicsDblClick();
    void chkProtectionClick();
    void cbxProgrammsChange();
    void edtTextChange();
    void btnOKClick();
    void BitBtn2Click();
    void btnHelpClick();
    void pressOK();

    GameState& state_;
    CardImages& images_;
    AppIdentity& identity_;
    std::function<void()> repaintTable_;
    std::function<void()> helpRequest_;

    QTabWidget* tabSettings_ = nullptr;
    PickList* ListPics_ = nullptr;
    CardPictureBox* imgPreview_ = nullptr;
    QCheckBox* chkProtection_ = nullptr;
    PickBox* cbxProgramms_ = nullptr;
    QLineEdit* edtText_ = nullptr;
    IconBox* imgIcon_ = nullptr;
    QPushButton* btnOK_ = nullptr;
    QPushButton* BitBtn2_ = nullptr;
    QPushButton* btnHelp_ = nullptr;
};

}  // namespace tarvel
