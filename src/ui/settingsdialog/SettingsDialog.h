// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog: the card back with a preview, the taskbar disguise with a live preview
// on the taskbar itself, and the game's options.
#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>

#include "settings/Preferences.h"

class QCheckBox;
class QComboBox;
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
class TaskbarDisguise;

class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    // Made once at start-up, hidden, after the settings are loaded: its controls take the
    // preferences, and the application the chosen program's icon until the game is first
    // activated. While it is open it previews the disguise through `disguise`. `repaintTable`
    // shows the table anew after OK has saved.
    SettingsDialog(Preferences& preferences, CardImages& images, AppIdentity& identity,
                   TaskbarDisguise& disguise, std::function<void()> repaintTable,
                   QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // The controls, for tests.
    QTabWidget& tabs() { return *tabs_; }
    PickList& backList() { return *backList_; }
    CardPictureBox& backPreview() { return *backPreview_; }
    QCheckBox& disguiseCheck() { return *disguiseCheck_; }
    PickBox& programBox() { return *programBox_; }
    QLineEdit& captionEdit() { return *captionEdit_; }
    IconBox& iconPreview() { return *iconPreview_; }
    QCheckBox& scalingCheck() { return *scalingCheck_; }
    QCheckBox& unlimitedUndoCheck() { return *unlimitedUndoCheck_; }
    QCheckBox& resumeCheck() { return *resumeCheck_; }
    QCheckBox& showVerdictCheck() { return *showVerdictCheck_; }
    QCheckBox& winnableOnlyCheck() { return *winnableOnlyCheck_; }
    QPushButton& okButton() { return *okButton_; }
    QPushButton& cancelButton() { return *cancelButton_; }
    QPushButton& helpButton() { return *helpButton_; }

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
    void buildGameTab();
    void showOptions(const GameOptions& options);
    void buildButtons();
    // Shows the icon of a program row, of the game (-1), or none (any other number) in the
    // icon box and as the application's icon; a row also gives the caption box its default
    // caption.
    void showProgram(std::int32_t index);
    bool belongsHere(QObject* object) const;

    void takeSettings();
    void opening();
    void closing();
    void keyReleased(int key);
    void backPicked();
    void backDoubleClicked();
    void disguiseToggled();
    void programPicked();
    void captionEdited();
    void saveChoices();
    void cancel();
    void requestHelp();
    void pressOk();

    Preferences& preferences_;
    CardImages& images_;
    AppIdentity& identity_;
    TaskbarDisguise& disguise_;
    std::function<void()> repaintTable_;
    std::function<void()> helpRequest_;

    QTabWidget* tabs_ = nullptr;
    PickList* backList_ = nullptr;
    CardPictureBox* backPreview_ = nullptr;
    QCheckBox* disguiseCheck_ = nullptr;
    PickBox* programBox_ = nullptr;
    QLineEdit* captionEdit_ = nullptr;
    IconBox* iconPreview_ = nullptr;
    QCheckBox* scalingCheck_ = nullptr;
    QCheckBox* unlimitedUndoCheck_ = nullptr;
    QCheckBox* resumeCheck_ = nullptr;
    QCheckBox* showVerdictCheck_ = nullptr;
    QCheckBox* winnableOnlyCheck_ = nullptr;
    QComboBox* languageBox_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
};

}  // namespace tarvel
