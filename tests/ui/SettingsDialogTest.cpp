// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog as the player uses it: opening, the card-back preview, the disguise
// controls with the taskbar following them, OK and Cancel, help keys, and damaged settings.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>

#include "WindowFixtures.h"
#include "control/EventRecorder.h"
#include "control/TableLayout.h"
#include "ui/art/AppIcons.h"
#include "ui/art/CardImages.h"
#include "ui/art/PictureNumbers.h"
#include "ui/desktop/AppIdentity.h"
#include "ui/settingsdialog/DialogControls.h"
#include "ui/settingsdialog/SettingsDialog.h"
#include "ui/table/MainWindow.h"
#include "ui/table/TableCanvas.h"

namespace tarvel {
namespace {

const QString kGameTitle = QStringLiteral("Пасьянс \"Тарвель\"");
const QString kWordOffer = QStringLiteral("Документ1 - Microsoft Word");

QByteArray settingsFile(int skin, int security, int application, const QByteArray& caption) {
    return "[General]\nskin=" + QByteArray::number(skin) +
           "\nsecurity=" + QByteArray::number(security) +
           "\napplication=" + QByteArray::number(application) + "\ncaption=" + caption + "\n";
}

// The disguise on as Opera, with a caption the player typed.
const QByteArray kDisguised = settingsFile(7, 1, 10, "Мой отчёт");
// The disguise off, as a first run leaves it.
const QByteArray kUndisguised = settingsFile(12, 0, 19, "Документ1 - Microsoft Word");

// Types the text key by key, Cyrillic too (QTest's own typing knows only Latin letters).
void type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QImage rendered(std::int32_t picture, qreal ratio) {
    return CardImages::render(picture, ratio).toImage().convertToFormat(QImage::Format_RGB32);
}

void doubleClick(QListWidget& list, int row) {
    const QPoint at = list.visualItemRect(list.item(row)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
}

class SettingsDialogTest : public ::testing::Test {
protected:
    void start(const QByteArray& conf) {
        settings = std::make_unique<test::PrivateSettings>(conf);
        test::gIdentity.setTitle(kGameTitle);
        window = std::make_unique<MainWindow>(messages, test::gIdentity, 7);
        window->createSettingsDialog();
        dialog = window->settingsDialog();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QCoreApplication::processEvents();
        ASSERT_TRUE(window->desktopIdentity().started());
        // The game is active, as the player has it when opening the dialog.
        window->disguise().activated();
    }

    void TearDown() override {
        window.reset();
        settings.reset();
    }

    // Opens the dialog as the menu command does and runs `inside` while it is open. A dialog
    // that `inside` leaves open is cancelled, so that a failing case cannot hang the run.
    void whileOpen(const std::function<void()>& inside) {
        bool ran = false;
        QTimer::singleShot(0, dialog, [&] {
            ran = true;
            EXPECT_TRUE(dialog->isVisible());
            // The dialog's own window takes the keyboard, as on a desktop (a transient dialog
            // counts as active with its parent's window focused, so that is no test).
            dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return QGuiApplication::focusWindow() == dialog->windowHandle(); }));
            inside();
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
        window->settingsAction().trigger();
        EXPECT_TRUE(ran);
        EXPECT_FALSE(dialog->isVisible());
    }

    const Preferences& preferences() const { return window->preferences(); }

    static bool iconIs(const QIcon& icon, const char* name) {
        return icon.cacheKey() == loadIcon(QString::fromLatin1(name)).cacheKey();
    }

    // The application's identity, and what the main window shows of it.
    void expectIdentity(const QString& title, const char* iconName) {
        EXPECT_EQ(test::gIdentity.title(), title);
        EXPECT_TRUE(iconIs(test::gIdentity.icon(), iconName)) << "icon " << iconName;
        EXPECT_EQ(window->windowIconText(), title);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Пасьянс \"Тарвель\" (версия 1.2) "));
    }

    QRect rowRect(int row) {
        return dialog->backList().visualItemRect(dialog->backList().item(row));
    }

    void clickBack(int row) {
        QTest::mouseClick(dialog->backList().viewport(), Qt::LeftButton, {}, rowRect(row).center());
    }

    // A double-click as the platform reports one: a click, then the second press as a
    // double-click, then its release.
    bool deckShows(std::int32_t picture) {
        return test::showsPicture(window->canvas().surface(), picture,
                                  QPoint(kDeckOrigin.x, kDeckOrigin.y));
    }

    // How many pixels of the red "none" mark show in the icon box.
    int redMarkPixels() {
        const IconBox& box = dialog->iconPreview();
        const QImage shown = box.parentWidget()->grab(box.geometry()).toImage();
        int red = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            }
        }
        return red;
    }

    std::unique_ptr<test::PrivateSettings> settings;
    EventRecorder messages;
    std::unique_ptr<MainWindow> window;
    SettingsDialog* dialog = nullptr;
};

TEST_F(SettingsDialogTest, OpeningWithTheDisguiseOnShowsItLiveAndCancelKeepsEverything) {
    start(kDisguised);
    const QByteArray before = settings->bytes();
    // a first opening that leaves another program chosen, so that the next opening's
    // selection of the saved one is a change
    whileOpen([&] {
        dialog->programBox().setFocus();
        QTest::keyClick(&dialog->programBox(), Qt::Key_Down);
        dialog->cancelButton().click();
    });
    whileOpen([&] {
        EXPECT_TRUE(dialog->disguiseCheck().isChecked());
        EXPECT_TRUE(dialog->programBox().isEnabled());
        EXPECT_TRUE(dialog->captionEdit().isEnabled());
        EXPECT_EQ(dialog->programBox().currentText(), QStringLiteral("Opera"));
        // the selection made on opening is the program's: it leaves the typed caption alone
        EXPECT_EQ(dialog->captionEdit().text(), QStringLiteral("Мой отчёт"));
        EXPECT_TRUE(iconIs(dialog->iconPreview().icon(), "OPERA"));
        expectIdentity(QStringLiteral("Мой отчёт"), "OPERA");
        dialog->cancelButton().click();
    });
    expectIdentity(kGameTitle, "MAINICON");
    EXPECT_EQ(preferences().disguiseCaption, "Мой отчёт");
    EXPECT_EQ(preferences().disguiseProgram, 10);
    EXPECT_TRUE(preferences().disguiseEnabled);
    EXPECT_EQ(settings->bytes(), before);
}

TEST_F(SettingsDialogTest, CheckingShowsTheDisguiseAndUncheckingTheGameAgain) {
    start(kUndisguised);
    whileOpen([&] {
        EXPECT_FALSE(dialog->programBox().isEnabled());
        EXPECT_FALSE(dialog->captionEdit().isEnabled());
        // the offer of the disguise shows in the icon box and on the taskbar, under the
        // game's own title
        expectIdentity(kGameTitle, "WORDDOC");

        dialog->tabs().setCurrentIndex(1);
        QTest::mouseClick(&dialog->disguiseCheck(), Qt::LeftButton);
        EXPECT_TRUE(dialog->programBox().isEnabled());
        EXPECT_TRUE(dialog->captionEdit().isEnabled());
        EXPECT_EQ(dialog->captionEdit().text(), kWordOffer);
        expectIdentity(kWordOffer, "WORDDOC");

        dialog->captionEdit().setText(QStringLiteral("Отчёт"));
        QTest::mouseClick(&dialog->disguiseCheck(), Qt::LeftButton);
        EXPECT_FALSE(dialog->programBox().isEnabled());
        EXPECT_FALSE(dialog->captionEdit().isEnabled());
        EXPECT_EQ(dialog->captionEdit().text(), QStringLiteral("Отчёт"));
        expectIdentity(kGameTitle, "MAINICON");
    });
}

// The opening sets the check box from the settings; where a Cancel left it in the other state,
// that change runs the box's handler as the player's click would, and the two controls it
// governs follow.
TEST_F(SettingsDialogTest, AnOpeningAfterACancelPutsTheBoxAndItsControlsBack) {
    start(kUndisguised);
    whileOpen([&] {
        dialog->tabs().setCurrentIndex(1);
        QTest::mouseClick(&dialog->disguiseCheck(), Qt::LeftButton);
        ASSERT_TRUE(dialog->programBox().isEnabled());
        dialog->cancelButton().click();
    });
    whileOpen([&] {
        EXPECT_FALSE(dialog->disguiseCheck().isChecked());
        EXPECT_FALSE(dialog->programBox().isEnabled());
        EXPECT_FALSE(dialog->captionEdit().isEnabled());
        expectIdentity(kGameTitle, "WORDDOC");
    });
}

TEST_F(SettingsDialogTest, TheTaskbarTextFollowsEveryKeystrokeAndEveryProgramChosen) {
    start(kDisguised);
    whileOpen([&] {
        dialog->tabs().setCurrentIndex(1);
        QLineEdit& edit = dialog->captionEdit();
        edit.setFocus();
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        EXPECT_EQ(test::gIdentity.title(), QString());
        for (const QString& typed : {QStringLiteral("П"), QStringLiteral("Пл"),
                                     QStringLiteral("Пла"), QStringLiteral("План")}) {
            type(&edit, typed.back());
            EXPECT_EQ(edit.text(), typed);
            EXPECT_EQ(test::gIdentity.title(), typed);
            EXPECT_EQ(window->windowIconText(), typed);
        }

        // a new program replaces the typed caption with its own
        dialog->programBox().setFocus();
        QTest::keyClick(&dialog->programBox(), Qt::Key_Down);
        EXPECT_EQ(dialog->programBox().currentText(), QStringLiteral("Outlook Express"));
        EXPECT_EQ(edit.text(), QStringLiteral("Microsoft Outlook Express"));
        EXPECT_TRUE(iconIs(dialog->iconPreview().icon(), "OUTLOOK"));
        expectIdentity(QStringLiteral("Microsoft Outlook Express"), "OUTLOOK");
    });
    EXPECT_EQ(preferences().disguiseProgram, 10) << "Cancel keeps nothing";
}

TEST_F(SettingsDialogTest, OkWithTheBoxUncheckedSavesNoProgramAndTheWordOffer) {
    start(kDisguised);
    whileOpen([&] {
        dialog->tabs().setCurrentIndex(1);
        QTest::mouseClick(&dialog->disguiseCheck(), Qt::LeftButton);
        dialog->okButton().click();
    });
    EXPECT_EQ(settings->value("skin"), QStringLiteral("7"));
    EXPECT_EQ(settings->value("security"), QStringLiteral("0"));
    EXPECT_EQ(settings->value("application"), QStringLiteral("-1"));
    EXPECT_EQ(settings->value("caption"), kWordOffer);
    EXPECT_FALSE(preferences().disguiseEnabled);
    EXPECT_EQ(preferences().disguiseProgram, -1);
    expectIdentity(kGameTitle, "MAINICON");

    whileOpen([&] {
        EXPECT_FALSE(dialog->disguiseCheck().isChecked());
        EXPECT_EQ(dialog->programBox().currentText(), QStringLiteral("Документ Word 2000"));
        EXPECT_EQ(dialog->captionEdit().text(), kWordOffer);
    });
}

TEST_F(SettingsDialogTest, OkWithTheBoxCheckedSavesTheChosenRowAndCaption) {
    start(kUndisguised);
    whileOpen([&] {
        dialog->tabs().setCurrentIndex(1);
        QTest::mouseClick(&dialog->disguiseCheck(), Qt::LeftButton);
        dialog->programBox().setFocus();
        QTest::keyClick(&dialog->programBox(), Qt::Key_Up);
        dialog->captionEdit().setFocus();
        dialog->captionEdit().selectAll();
        type(&dialog->captionEdit(), QStringLiteral("Письмо"));
        expectIdentity(QStringLiteral("Письмо"), "WORD");
        QTest::keyClick(&dialog->captionEdit(), Qt::Key_Return);
    });
    EXPECT_EQ(settings->value("security"), QStringLiteral("1"));
    EXPECT_EQ(settings->value("application"), QStringLiteral("18"));
    EXPECT_EQ(settings->value("caption"), QStringLiteral("Письмо"));
    // the disguise waits for the next deactivation
    expectIdentity(kGameTitle, "MAINICON");
    window->disguise().deactivated();
    expectIdentity(QStringLiteral("Письмо"), "WORD");
}

// In English the list and the offered captions read as on an English desktop, the list still
// in alphabetical order, and what OK stores with the disguise off is the offer as shown.
TEST_F(SettingsDialogTest, InEnglishTheProgramsAndTheirCaptionsReadAsAnEnglishDesktopShowsThem) {
    const test::GameLanguage english(Language::English);
    const QString wordOffer = QStringLiteral("Document1 - Microsoft Word");
    start("");
    whileOpen([&] {
        const PickBox& box = dialog->programBox();
        QStringList rows;
        for (int row = 0; row < box.count(); ++row) {
            rows << box.itemText(row);
        }
        QStringList sorted = rows;
        std::ranges::sort(sorted, [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        EXPECT_EQ(rows, sorted);
        EXPECT_EQ(box.currentText(), QStringLiteral("Word 2000 Document"));
        EXPECT_EQ(dialog->captionEdit().text(), wordOffer);

        dialog->tabs().setCurrentIndex(1);
        QTest::mouseClick(&dialog->disguiseCheck(), Qt::LeftButton);
        EXPECT_EQ(test::gIdentity.title(), wordOffer);
        const struct {
            int row;
            const char* caption;
        } offers[] = {
            {2, "C++Builder 5"},
            {4, "Microsoft Excel - Book1"},
            {5, "MSN.com - Microsoft Internet Explorer"},
            {10, "[ Google ] - Opera"},
            {12, "Adobe Photoshop"},
        };
        dialog->programBox().setFocus();
        for (const auto& offer : offers) {
            // the player's step onto the row, from the one above it
            dialog->programBox().select(offer.row - 1);
            QTest::keyClick(&dialog->programBox(), Qt::Key_Down);
            EXPECT_EQ(dialog->captionEdit().text(), QString::fromUtf8(offer.caption));
            EXPECT_EQ(test::gIdentity.title(), QString::fromUtf8(offer.caption));
        }
        QTest::mouseClick(&dialog->disguiseCheck(), Qt::LeftButton);
        dialog->okButton().click();
    });
    EXPECT_EQ(settings->value("caption"), wordOffer);
}

// A caption in the key is the player's, whatever language it is in: it is never translated,
// not even the Russian offer a first run stored.
TEST_F(SettingsDialogTest, InEnglishAStoredCaptionIsShownAsItIs) {
    const test::GameLanguage english(Language::English);
    start(settingsFile(12, 1, 19, kWordOffer.toUtf8()));
    whileOpen([&] {
        EXPECT_EQ(dialog->captionEdit().text(), kWordOffer);
        EXPECT_EQ(test::gIdentity.title(), kWordOffer);
        dialog->okButton().click();
    });
    EXPECT_EQ(settings->value("caption"), kWordOffer);
    window->disguise().deactivated();
    EXPECT_EQ(test::gIdentity.title(), kWordOffer);
}

// The third tab holds the game's options: checked by the player and saved by OK alone, shown as
// stored at every opening, in a dialog of the same size.
TEST_F(SettingsDialogTest, TheGameTabsOptionsAreSavedByOkAndKeptByNothingElse) {
    start(kUndisguised);
    EXPECT_EQ(dialog->size(), QSize(376, 264));
    QCheckBox* const checks[] = {&dialog->scalingCheck(), &dialog->unlimitedUndoCheck(),
                                 &dialog->resumeCheck(), &dialog->showVerdictCheck(),
                                 &dialog->winnableOnlyCheck()};
    whileOpen([&] {
        dialog->tabs().setCurrentIndex(2);
        for (QCheckBox* check : checks) {
            EXPECT_FALSE(check->isChecked()) << check->objectName().toStdString();
            QTest::mouseClick(check, Qt::LeftButton);
        }
        dialog->cancelButton().click();
    });
    EXPECT_EQ(preferences().options, GameOptions{}) << "Cancel keeps nothing";
    for (const char* name :
         {"tableScaling", "undoSteps", "resumeGame", "showVerdict", "winnableOnly"}) {
        EXPECT_TRUE(settings->value(name).isNull()) << name;
    }
    whileOpen([&] {
        for (QCheckBox* check : checks) {
            EXPECT_FALSE(check->isChecked()) << "shown as stored after a Cancel";
        }
        QTest::mouseClick(&dialog->unlimitedUndoCheck(), Qt::LeftButton);
        QTest::mouseClick(&dialog->resumeCheck(), Qt::LeftButton);
        QTest::mouseClick(&dialog->winnableOnlyCheck(), Qt::LeftButton);
        dialog->okButton().click();
    });
    EXPECT_EQ(preferences().options, (GameOptions{false, true, true, false, true}));
    EXPECT_TRUE(settings->value("tableScaling").isNull()) << "an option never chosen stays away";
    EXPECT_TRUE(settings->value("showVerdict").isNull()) << "an option never chosen stays away";
    EXPECT_EQ(settings->value("undoSteps"), QStringLiteral("0"));
    EXPECT_EQ(settings->value("resumeGame"), QStringLiteral("1"));
    EXPECT_EQ(settings->value("winnableOnly"), QStringLiteral("1"));
    whileOpen([&] {
        EXPECT_FALSE(dialog->scalingCheck().isChecked());
        EXPECT_TRUE(dialog->unlimitedUndoCheck().isChecked());
        EXPECT_TRUE(dialog->resumeCheck().isChecked());
        EXPECT_FALSE(dialog->showVerdictCheck().isChecked());
        EXPECT_TRUE(dialog->winnableOnlyCheck().isChecked());
        QTest::mouseClick(&dialog->showVerdictCheck(), Qt::LeftButton);
        QTest::mouseClick(&dialog->winnableOnlyCheck(), Qt::LeftButton);
        dialog->okButton().click();
    });
    EXPECT_EQ(preferences().options, (GameOptions{false, true, true, true, false}));
    EXPECT_EQ(settings->value("showVerdict"), QStringLiteral("1"));
    EXPECT_EQ(settings->value("winnableOnly"), QStringLiteral("0")) << "switched off, still there";
}

// In each language: the tabs, and the game tab's check boxes in order from the top and the note
// under them, each whole in the room it has with the fonts of this machine: a longer text, or a
// wider font, would be cut.
TEST_F(SettingsDialogTest, TheTabsAndTheGameTabsTextsReadInEachLanguageAndFitTheirRoom) {
    const struct {
        Language language;
        QStringList tabs;
        QStringList checks;
    } cases[] = {
        {Language::Russian,
         {"Рубашки карт", "Защита от начальства :-)", "Игра"},
         {"&Стол растёт вместе с окном", "Отмена ходов &без ограничения, и возврат",
          "&Запоминать партию до следующего запуска", "По&казывать, можно ли ещё выиграть",
          "&Только выигрышные раздачи"}},
        {Language::English,
         {"Card Backs", "Boss Guard :-)", "Game"},
         {"&Table grows with the window", "&Unlimited undo, and redo",
          "&Remember the game until the next start", "Show whether it can still be &won",
          "Only wi&nnable deals"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(test::languageName(c.language));
        const test::GameLanguage language(c.language);
        start(kUndisguised);
        QStringList tabs;
        for (int i = 0; i < dialog->tabs().count(); ++i) {
            tabs << dialog->tabs().tabText(i);
        }
        EXPECT_EQ(tabs, c.tabs);
        QWidget* const gameTab = dialog->tabs().widget(2);
        QStringList texts;
        for (const QCheckBox* check : gameTab->findChildren<QCheckBox*>()) {
            texts << check->text();
            EXPECT_LE(check->sizeHint().width(), check->width()) << check->text().toStdString();
        }
        EXPECT_EQ(texts, c.checks);
        const auto* note = gameTab->findChild<QLabel*>(QStringLiteral("gameNote"));
        ASSERT_NE(note, nullptr);
        EXPECT_LE(note->heightForWidth(note->width()), note->height());
        EXPECT_LE(note->geometry().bottom(), note->parentWidget()->contentsRect().bottom());
        window.reset();
    }
}

TEST_F(SettingsDialogTest, DoubleClickOnABackSavesAllFourAndTheDeckShowsIt) {
    start(kUndisguised);
    ASSERT_TRUE(deckShows(backImage(12)));
    whileOpen([&] { doubleClick(dialog->backList(), 2); });
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(settings->value("skin"), QStringLiteral("3"));
    EXPECT_EQ(settings->value("security"), QStringLiteral("0"));
    EXPECT_EQ(settings->value("application"), QStringLiteral("-1"));
    EXPECT_EQ(settings->value("caption"), kWordOffer);
    EXPECT_TRUE(deckShows(backImage(3)));
}

TEST_F(SettingsDialogTest, ABackChosenAndCancelledStaysChosenForTheNextOk) {
    start(kUndisguised);
    whileOpen([&] {
        clickBack(0);
        const QImage preview =
            dialog->backPreview().grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(preview, rendered(backImage(1), preview.devicePixelRatio()));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(deckShows(backImage(12)));
    EXPECT_EQ(settings->value("skin"), QStringLiteral("12"));

    whileOpen([&] {
        EXPECT_EQ(dialog->backList().selectedRow(), 0);
        EXPECT_EQ(dialog->backPreview().picture(), backImage(1));
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(settings->value("skin"), QStringLiteral("1"));
    EXPECT_TRUE(deckShows(backImage(1)));
}

TEST_F(SettingsDialogTest, ThePlayersChoiceOfABackByKeysShowsItsPreview) {
    start(kUndisguised);
    whileOpen([&] {
        dialog->backList().setFocus();
        QTest::keyClick(&dialog->backList(), Qt::Key_Down);
        EXPECT_EQ(dialog->backList().selectedRow(), 12);
        EXPECT_EQ(dialog->backPreview().picture(), backImage(13));
        QTest::keyClick(&dialog->backList(), Qt::Key_Home);
        EXPECT_EQ(dialog->backPreview().picture(), backImage(1));
    });
}

TEST_F(SettingsDialogTest, TheTabLastShownStaysActive) {
    start(kUndisguised);
    whileOpen([&] {
        EXPECT_EQ(dialog->tabs().currentIndex(), 0);
        dialog->tabs().setCurrentIndex(1);
    });
    whileOpen([&] { EXPECT_EQ(dialog->tabs().currentIndex(), 1); });
}

TEST_F(SettingsDialogTest, F1WithAnyModifierAsksForHelpOnReleaseWhateverHasTheFocus) {
    start(kDisguised);
    int requests = 0;
    dialog->setHelpRequest([&requests] { ++requests; });
    whileOpen([&] {
        struct Focus {
            const char* name;
            int tab;
            QWidget* widget;
        };
        const Focus focuses[] = {
            {"backList", 0, &dialog->backList()},
            {"tab bar", 0, dialog->tabs().tabBar()},
            {"disguiseCheck", 1, &dialog->disguiseCheck()},
            {"programBox", 1, &dialog->programBox()},
            {"captionEdit", 1, &dialog->captionEdit()},
            {"okButton", 1, &dialog->okButton()},
            {"helpButton", 1, &dialog->helpButton()},
        };
        for (const Focus& focus : focuses) {
            for (const Qt::KeyboardModifiers modifiers :
                 {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
                  Qt::KeyboardModifiers(Qt::ControlModifier)}) {
                SCOPED_TRACE(testing::Message() << focus.name << " modifiers " << modifiers);
                dialog->tabs().setCurrentIndex(focus.tab);
                focus.widget->setFocus();
                ASSERT_EQ(QApplication::focusWidget(), focus.widget);
                const int before = requests;
                QTest::keyPress(focus.widget, Qt::Key_F1, modifiers);
                EXPECT_EQ(requests, before) << "nothing on the press";
                QTest::keyRelease(focus.widget, Qt::Key_F1, modifiers);
                EXPECT_EQ(requests, before + 1) << "one request on the release";
                EXPECT_TRUE(dialog->isVisible());
            }
        }
        // the program list's open drop-down has the keyboard
        dialog->tabs().setCurrentIndex(1);
        dialog->programBox().showPopup();
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        QWidget* inPopup = popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
        const int beforePopup = requests;
        QTest::keyRelease(inPopup, Qt::Key_F1);
        EXPECT_EQ(requests, beforePopup + 1) << "F1 in the open drop-down list";
        dialog->programBox().hidePopup();

        // other keys ask for nothing
        const int before = requests;
        QTest::keyClick(&dialog->backList(), Qt::Key_F2);
        EXPECT_EQ(requests, before);
        // the help button itself
        dialog->helpButton().click();
        EXPECT_EQ(requests, before + 1);
        EXPECT_TRUE(dialog->isVisible());
    });
}

struct ClosingWay {
    const char* name;
    std::function<void(SettingsDialog&)> close;
    QDialog::DialogCode result;
};

class EveryWayOfClosing : public SettingsDialogTest,
                          public ::testing::WithParamInterface<ClosingWay> {};

TEST_P(EveryWayOfClosing, RestoresTheGameOnce) {
    const ClosingWay& way = GetParam();
    start(kUndisguised);
    whileOpen([&] {
        // With the disguise off nothing else touches the identity while closing: what
        // changes it then is the closing's own restore of title and icon.
        int changes = 0;
        const auto counting =
            QObject::connect(&test::gIdentity, &AppIdentity::changed, [&changes] { ++changes; });
        way.close(*dialog);
        QObject::disconnect(counting);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(changes, 2) << "title and icon, once";
    });
    EXPECT_EQ(dialog->result(), way.result);
    expectIdentity(kGameTitle, "MAINICON");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EveryWayOfClosing,
    ::testing::Values(
        ClosingWay{"OK", [](SettingsDialog& d) { d.okButton().click(); }, QDialog::Accepted},
        ClosingWay{"Enter", [](SettingsDialog& d) { QTest::keyClick(&d, Qt::Key_Return); },
                   QDialog::Accepted},
        ClosingWay{"Cancel", [](SettingsDialog& d) { d.cancelButton().click(); },
                   QDialog::Rejected},
        ClosingWay{"Esc", [](SettingsDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
                   QDialog::Rejected},
        ClosingWay{"CloseBox", [](SettingsDialog& d) { d.close(); }, QDialog::Rejected},
        ClosingWay{"DoubleClick", [](SettingsDialog& d) { doubleClick(d.backList(), 4); },
                   QDialog::Accepted}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogTest, AFailedSaveShowsTheErrorAndStillClosesWithOk) {
    start(kDisguised);
    // a folder where the settings file should be: every write fails
    ASSERT_TRUE(QFile::remove(settings->file()));
    ASSERT_TRUE(QDir().mkpath(settings->file()));
    bool openDuringBox = false;
    int resultDuringBox = -1;
    test::BoxAnswerer answerer([&] {
        openDuringBox = dialog->isVisible();
        resultDuringBox = dialog->result();
    });
    whileOpen([&] {
        clickBack(2);
        dialog->okButton().click();
    });
    ASSERT_EQ(answerer.boxes.size(), 1U);
    EXPECT_EQ(answerer.boxes.front().text, QStringLiteral("Failed to set data for 'skin'"));
    EXPECT_EQ(answerer.boxes.front().icon, QMessageBox::Critical);
    EXPECT_TRUE(openDuringBox) << "the box comes from the OK handler, before the dialog closes";
    EXPECT_EQ(resultDuringBox, QDialog::Accepted) << "the result is set before the handler";
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    expectIdentity(kGameTitle, "MAINICON");
    EXPECT_TRUE(deckShows(backImage(7))) << "the table is not repainted after a failed save";
}

TEST_F(SettingsDialogTest, AFirstRunOffersWordUnderTheGamesTitleWhileOpen) {
    start("");
    ASSERT_EQ(messages.messages().size(), 1U) << "the first-run message";
    expectIdentity(kGameTitle, "MAINICON");
    whileOpen([&] {
        EXPECT_TRUE(iconIs(dialog->iconPreview().icon(), "WORDDOC"));
        expectIdentity(kGameTitle, "WORDDOC");
    });
    expectIdentity(kGameTitle, "MAINICON");
}

// A skin outside the backs (only a hand-edited file has one) selects nothing, previews the
// empty-deck marker on the table and in the dialog, and an OK without a choice stores 0; the
// other settings survive.
class ASkinOutsideTheBacks : public SettingsDialogTest,
                             public ::testing::WithParamInterface<int> {};

TEST_P(ASkinOutsideTheBacks, ShowsTheMarkerAndOkStoresNone) {
    const int skin = GetParam();
    start(settingsFile(skin, 1, 10, "Мой отчёт"));
    EXPECT_TRUE(deckShows(kEmptyDeckImage));
    whileOpen([&] {
        EXPECT_EQ(dialog->backList().selectedRow(), -1);
        const QImage preview =
            dialog->backPreview().grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(preview, rendered(kEmptyDeckImage, preview.devicePixelRatio()));
        dialog->okButton().click();
    });
    EXPECT_EQ(settings->value("skin"), QStringLiteral("0"));
    EXPECT_EQ(settings->value("security"), QStringLiteral("1"));
    EXPECT_EQ(settings->value("application"), QStringLiteral("10"));
    EXPECT_EQ(settings->value("caption"), QStringLiteral("Мой отчёт"));
    EXPECT_TRUE(deckShows(kEmptyDeckImage));
}

INSTANTIATE_TEST_SUITE_P(Skins, ASkinOutsideTheBacks,
                         ::testing::Values(0, 26, -5, INT_MAX, INT_MIN));

// A program row outside the table selects nothing and shows no icon, so the red mark shows;
// OK with the box checked stores no program and keeps the caption.
class AProgramOutsideTheTable : public SettingsDialogTest,
                                public ::testing::WithParamInterface<int> {};

TEST_P(AProgramOutsideTheTable, ShowsTheMarkAndOkStoresNone) {
    const int program = GetParam();
    start(settingsFile(5, 1, program, "Смета"));
    whileOpen([&] {
        dialog->tabs().setCurrentIndex(1);
        EXPECT_EQ(dialog->programBox().selectedRow(), -1);
        EXPECT_TRUE(dialog->iconPreview().icon().isNull());
        EXPECT_GT(redMarkPixels(), 20);
        EXPECT_TRUE(test::gIdentity.icon().isNull());
        EXPECT_EQ(dialog->captionEdit().text(), QStringLiteral("Смета"));
        dialog->okButton().click();
    });
    EXPECT_EQ(settings->value("application"), QStringLiteral("-1"));
    EXPECT_EQ(settings->value("caption"), QStringLiteral("Смета"));
    EXPECT_EQ(settings->value("skin"), QStringLiteral("5"));
}

INSTANTIATE_TEST_SUITE_P(Programs, AProgramOutsideTheTable,
                         ::testing::Values(20, -2, INT_MAX, INT_MIN));

TEST_F(SettingsDialogTest, TheIconCoversTheRedMarkWhereItIsOpaque) {
    start(kUndisguised);
    whileOpen([&] {
        dialog->tabs().setCurrentIndex(1);
        EXPECT_TRUE(iconIs(dialog->iconPreview().icon(), "WORDDOC"));
        EXPECT_EQ(redMarkPixels(), 0);
    });
}

class ACaption : public SettingsDialogTest, public ::testing::WithParamInterface<int> {};

// Captions of that many characters.
TEST_P(ACaption, OpensAndSavesWhole) {
    const QString caption(GetParam(), QChar(u'Щ'));
    start(settingsFile(9, 1, 3, caption.toUtf8()));
    whileOpen([&] {
        EXPECT_EQ(dialog->captionEdit().text(), caption);
        EXPECT_EQ(test::gIdentity.title(), caption);
        dialog->okButton().click();
    });
    EXPECT_EQ(settings->value("caption"), caption);
    EXPECT_EQ(settings->value("application"), QStringLiteral("3"));
    EXPECT_EQ(settings->value("skin"), QStringLiteral("9"));
    window->disguise().deactivated();
    expectIdentity(caption, "DREAMWIEVER");
}

INSTANTIATE_TEST_SUITE_P(EmptyAndVeryLong, ACaption, ::testing::Values(0, 10000));

TEST_F(SettingsDialogTest, WhileTheDialogIsOpenTheEventsOnlyNoteTheMinimising) {
    start(kDisguised);
    whileOpen([&] {
        dialog->tabs().setCurrentIndex(1);
        QTest::mouseClick(&dialog->disguiseCheck(), Qt::LeftButton);
        expectIdentity(kGameTitle, "MAINICON");
        window->disguise().deactivated();
        window->disguise().minimised();
        expectIdentity(kGameTitle, "MAINICON");
        window->disguise().activated();
        expectIdentity(kGameTitle, "MAINICON");
    });
    // still minimised as far as the game knows: an activation leaves the disguise
    window->disguise().deactivated();
    expectIdentity(QStringLiteral("Мой отчёт"), "OPERA");
    window->disguise().activated();
    expectIdentity(QStringLiteral("Мой отчёт"), "OPERA");
    window->disguise().restored();
    expectIdentity(kGameTitle, "MAINICON");
}

// While the window is minimised its title bar is off the screen, and its title carries the
// disguise for the taskbars that show titles; the caption comes back with the window.
TEST_F(SettingsDialogTest, MinimisingTheWindowDisguisesItsTitleUntilItIsRestored) {
    start(kDisguised);
    window->showMinimized();
    ASSERT_TRUE(test::eventually([&] { return window->isMinimized(); }));
    EXPECT_EQ(test::gIdentity.title(), QStringLiteral("Мой отчёт"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Мой отчёт"));
    EXPECT_EQ(window->windowIconText(), QStringLiteral("Мой отчёт"));
    window->showNormal();
    ASSERT_TRUE(test::eventually([&] { return !window->isMinimized(); }));
    expectIdentity(kGameTitle, "MAINICON");
}

}  // namespace
}  // namespace tarvel
