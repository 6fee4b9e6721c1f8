// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: where it finds the help file, the topics and links it shows, the problems
// it tells of, and its life beside the windows that ask for help.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>

#include <functional>

#include "WindowFixtures.h"
#include "control/EventRecorder.h"
#include "ui/desktop/AppIdentity.h"
#include "ui/help/Help.h"
#include "ui/help/HelpWindow.h"
#include "ui/settingsdialog/SettingsDialog.h"
#include "ui/table/MainWindow.h"

namespace tarvel {
namespace {

// Clicks the link with this target as the player does, through the window system, so that a
// click on a window that a modal dialog blocks is lost as it would be on the screen.
void clickLink(HelpWindow& window, const QString& href) {
    // Looks for the first fragment whose target equals href exactly, the # included, and turns its
    // place in the text into a point in the window.
    QTextDocument* document = window.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href) {
                continue;
            }
            QTextCursor cursor(document);
            // The middle of the fragment keeps the click away from the link's edges: a fragment at
            // position 100 with 7 characters gives 103.
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            window.setTextCursor(cursor);
            // Scrolling has to come before cursorRect, which gives viewport coordinates that
            // change with the scroll position.
            window.ensureCursorVisible();
            // The cursor's rectangle lies at the left edge of a character, so two pixels to the
            // right land on the link's text. The point is mapped from the viewport to the window
            // because the click is sent to the window's handle.
            const QPoint point = window.viewport()->mapTo(
                &window, window.cursorRect(cursor).center() + QPoint(2, 0));
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, point);
            // Leaves at once, since the click may have replaced the page and the block and
            // fragment iterators would then be stale.
            return;
        }
    }
    // Reached only when no fragment matched. The failure is recorded without stopping the test
    // that called.
    ADD_FAILURE() << "the page has no link to " << href.toStdString();
}

// Only visible boxes count, so one that was closed but not yet destroyed does not matter.
bool anyMessageBox() {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<const QMessageBox*>(widget) != nullptr && widget->isVisible()) {
            return true;
        }
    }
    return false;
}

// Gives each test a folder of its own and a start without a help window. The window is shared by
// the whole program, so it is deleted both before and after a test; otherwise its topic and
// visibility would carry over to the next one.
class HelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With no window yet the pointer is null, and deleting null does nothing.
        delete test::existingHelpWindow();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override { delete test::existingHelpWindow(); }

    // Creates or overwrites a file in the test's folder and returns its full path. The QFile
    // closes as the function ends, so the bytes are on disk before a caller passes the path on.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Returns the existing help window and checks that it is visible; it never creates one. The
    // checks are EXPECTs because an ASSERT cannot be used in a function that returns a value.
    HelpWindow& shown() {
        HelpWindow* window = test::existingHelpWindow();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window != nullptr && window->isVisible());
        return *window;
    }

    // A folder whose path has blanks and Cyrillic letters, as a player's folders do.
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/Мои игры XXXXXX")};
    AppIdentity identity;
};

// Carries the mark that a help file needs and leaves the body open, so each text added to it
// supplies its own closing tags.
const QByteArray kHead = "<html><head><meta name=\"tarvel-help\" content=\"1\"></head><body>";

TEST_F(HelpTest, EachProblemIsToldInsideTheHelpWindow) {
    // Each case makes its file only when its turn comes and returns the path to ask for. Several
    // different faults share one heading: a wrong format, a missing mark, bad encoding and a file
    // without topics are all told as "not a help file".
    const struct {
        const char* what;
        std::function<QString()> make;
        const char* heading;
    } cases[] = {
        {"no file", [this] { return dir.filePath(QStringLiteral("Справка нет.hlp")); },
         "Файл справки не найден"},
        // Even root cannot read a folder as a file.
        {"a folder in its place",
         [this] {
             const QString path = dir.filePath(QStringLiteral("Папка справки.hlp"));
             QDir().mkpath(path);
             return path;
         },
         "Файл справки не читается"},
        {"a WinHelp file",
         [this] {
             // The length is given because the data holds zero bytes; without it the array would
             // end at the first zero, after three bytes.
             return write(QStringLiteral("old.hlp"), QByteArray("?_\x03\x00\x1c\x01\x00\x00", 8));
         },
         "Это не файл справки"},
        {"HTML without the mark",
         [this] {
             // The heading carries the very id that is asked for, so the missing mark alone is the
             // reason for the refusal.
             return write(QStringLiteral("page.hlp"),
                          "<html><body><h1 id=\"SHM_contents0002\">x</h1></body></html>");
         },
         "Это не файл справки"},
        {"not UTF-8",
         [this] {
             // In UTF-8 the byte E4 must be followed by continuation bytes; here a plain "v"
             // follows, so the text is invalid although the mark is present.
             return write(QStringLiteral("latin1.hlp"),
                          kHead + "<h1 id=\"SHM_contents0002\">Pr\xe4vila</h1></body></html>");
         },
         "Это не файл справки"},
        {"no topics",
         [this] {
             return write(QStringLiteral("empty.hlp"), kHead + "<p>nothing</p></body></html>");
         },
         "Это не файл справки"},
        {"the topic missing",
         [this] {
             // This file loads well but holds only the settings topic. Asking it for the rules
             // therefore gives the "topic not found" heading, not the one for a bad file.
             return write(QStringLiteral("settings only.hlp"),
                          kHead + "<h1 id=\"SHM_contents0004\">Настройки</h1></body></html>");
         },
         "Раздел справки не найден"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.make();
        // All cases go through the same window, so each problem page also has to replace the one
        // before it.
        HelpWindow::instance().showTopic(path, kRulesTopic);
        HelpWindow& window = shown();
        const QString heading = QString::fromUtf8(c.heading);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Справка: ") + heading);
        EXPECT_TRUE(window.toPlainText().contains(heading));
        EXPECT_TRUE(window.toPlainText().contains(path)) << "the path as it is";
        // While a problem is shown the window reports no topic, not the one that was asked for.
        EXPECT_EQ(window.topic(), QString());
        EXPECT_FALSE(anyMessageBox());
    }
    // And a good file after all that shows its topic in the same window.
    HelpWindow* window = test::existingHelpWindow();
    HelpWindow::instance().showTopic(helpFilePath(), kRulesTopic);
    // The same pointer shows that recovering from a problem did not create a second window.
    EXPECT_EQ(test::existingHelpWindow(), window);
    EXPECT_EQ(window->topic(), kRulesTopic);
}

TEST_F(HelpTest, TheHelpFileIsFoundBesideTheProgramFromAnyWorkingDirectory) {
    // A decoy in the working directory, which must not be taken.
    write(kHelpFileName, kHead + "<h1 id=\"SHM_contents0002\">Чужая справка</h1></body></html>");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // An old value is set first to show that the request replaces it with the path beside the
    // program.
    identity.setHelpFile(QStringLiteral("stale.hlp"));
    showHelpTopic(identity, kRulesTopic);
    // The working directory is put back before the checks, so that later tests and the removal of
    // the temporary folder do not depend on it.
    QDir::setCurrent(before);
    EXPECT_EQ(identity.helpFile(),
              QCoreApplication::applicationDirPath() + QStringLiteral("/HlpTarvel.hlp"));
    EXPECT_EQ(shown().topic(), kRulesTopic);
    // The decoy has a topic with the same id, so the topic alone would not tell the two files
    // apart; the title, taken from the heading, does.
    EXPECT_EQ(shown().windowTitle(), QStringLiteral("Справка: Правила игры"));
}

TEST_F(HelpTest, LinksLeadToTopicsAndToPlacesInsideThem) {
    showHelpTopic(identity, kRulesTopic);
    HelpWindow& window = shown();
    // The clicks go to the window's handle at real coordinates, so the window has to be on the
    // screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.verticalScrollBar()->value(), 0) << "a topic opens at its top";

    clickLink(window, QStringLiteral("#SHM_contents0004"));
    EXPECT_EQ(window.topic(), kSettingsTopic);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Справка: Настройки программы"));
    EXPECT_FALSE(window.toPlainText().contains(QStringLiteral("Колода и пять проходов")))
        << "one topic at a time";

    clickLink(window, QStringLiteral("#SHM_contents0002"));
    EXPECT_EQ(window.topic(), kRulesTopic);
    window.verticalScrollBar()->setValue(0);
    // This target is a section inside the rules, not a topic: the page stays and only the view
    // moves.
    clickLink(window, QStringLiteral("#undo"));
    EXPECT_EQ(window.topic(), kRulesTopic);
    EXPECT_GT(window.verticalScrollBar()->value(), 0) << "scrolled down to the section";
}

TEST_F(HelpTest, ALinkToNowhereIsToldInsideTheHelpWindow) {
    const QString path =
        write(QStringLiteral("broken link.hlp"),
              kHead +
                  "<h1 id=\"SHM_contents0002\">Правила</h1><p><a href=\"#nowhere\">дальше</a></p>"
                  "</body></html>");
    // The file is sound and its topic opens; the problem arises only when the link is followed.
    HelpWindow::instance().showTopic(path, kRulesTopic);
    HelpWindow& window = shown();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    clickLink(window, QStringLiteral("#nowhere"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Справка: Раздел справки не найден"));
    EXPECT_TRUE(window.toPlainText().contains(QStringLiteral("#nowhere")));
    EXPECT_FALSE(anyMessageBox());
}

// The settings dialog is modal, yet its help has to be readable while it is open, and the help
// window stays when the dialog closes.
TEST_F(HelpTest, OneWindowServesEveryRequestAndOutlivesTheDialogThatAskedForIt) {
    QDialog dialog;
    // A QPointer turns null when its object is destroyed, so it shows whether the window went away
    // together with the dialog.
    QPointer<HelpWindow> fromDialog;
    QString topicAfterClick;
    // exec blocks until the dialog closes, so the steps to take meanwhile are queued beforehand
    // and run in the dialog's own event loop.
    QTimer::singleShot(0, &dialog, [&] {
        showHelpTopic(identity, kSettingsTopic);
        fromDialog = test::existingHelpWindow();
        // A plain condition instead of an ASSERT: leaving the lambda early would skip accept, and
        // exec would never return.
        if (fromDialog && QTest::qWaitForWindowExposed(fromDialog)) {
            clickLink(*fromDialog, QStringLiteral("#SHM_contents0002"));
            topicAfterClick = fromDialog->topic();
        }
        dialog.accept();
    });
    dialog.exec();
    ASSERT_FALSE(fromDialog.isNull());
    EXPECT_EQ(topicAfterClick, kRulesTopic)
        << "the help window takes clicks while the dialog is open";
    EXPECT_TRUE(fromDialog->isVisible());
    EXPECT_EQ(fromDialog->windowHandle()->transientParent(), nullptr)
        << "no longer kept above the windows by a dialog that is gone";

    // Closing only hides the window. The next request shows the same object again with the new
    // topic.
    fromDialog->close();
    EXPECT_FALSE(fromDialog->isVisible());
    showHelpTopic(identity, kSettingsTopic);
    EXPECT_EQ(test::existingHelpWindow(), fromDialog.data());
    EXPECT_TRUE(fromDialog->isVisible());
    EXPECT_EQ(fromDialog->topic(), kSettingsTopic);
    int windows = 0;
    // Hidden windows are counted too, so a spare one that was left behind unseen would be noticed.
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        windows += qobject_cast<const HelpWindow*>(widget) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(windows, 1);
}

// The settings dialog's help button: the settings topic, usable while the dialog is open, and
// still open once Esc has closed the dialog.
TEST_F(HelpTest, TheSettingsHelpStaysReadableWithTheDialogAndAfterIt) {
    // Declared before the main window and so destroyed after it: the private settings last as long
    // as the window that uses them.
    test::PrivateSettings settings(test::kPlainSettings);
    EventRecorder messages;
    MainWindow window(messages, test::gIdentity, 11);
    // Created ahead of time so that the dialog's pointer is at hand for the timer before the
    // action opens it.
    window.createSettingsDialog();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    SettingsDialog* dialog = window.settingsDialog();
    QString topicShown;
    QString topicAfterClick;
    // Queued before the action is triggered, for the trigger does not return until the dialog has
    // closed.
    QTimer::singleShot(0, dialog, [&] {
        dialog->helpButton().click();
        if (HelpWindow* help = test::existingHelpWindow();
            help != nullptr && QTest::qWaitForWindowExposed(help)) {
            topicShown = help->topic();
            clickLink(*help, QStringLiteral("#SHM_contents0002"));
            topicAfterClick = help->topic();
        }
        // The help window may be the active one after the click, so the dialog is activated again
        // before it gets Esc. This stands outside the condition: the dialog must close even if no
        // help appeared, or the test would hang.
        dialog->activateWindow();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    window.settingsAction().trigger();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(topicShown, kSettingsTopic);
    EXPECT_EQ(topicAfterClick, kRulesTopic);
    // The main window was built with the shared test identity, so the path is recorded there and
    // not in the fixture's own.
    EXPECT_EQ(test::gIdentity.helpFile(), helpFilePath());
    EXPECT_TRUE(shown().isVisible());
}

TEST_F(HelpTest, PicturesAreRenderedAtTheWindowsPixelRatio) {
    showHelpTopic(identity, kRulesTopic);
    HelpWindow& window = shown();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const qreal ratio = window.devicePixelRatioF();
    // With a scale factor set from outside, the window must really have that ratio. Without one,
    // the pictures are only compared with whatever ratio the window reports.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        EXPECT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    // One address of each kind, a named picture and a card, since both have to follow the ratio.
    for (const char* name : {"picture:table", "card:53"}) {
        // Asks the document itself, the way its layout gets images. A resource that is not found
        // gives an empty variant and so a null image, which the next check catches.
        const QImage picture =
            window.document()
                ->resource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(name)))
                .value<QImage>();
        ASSERT_FALSE(picture.isNull()) << name;
        EXPECT_EQ(picture.devicePixelRatio(), ratio) << name;
    }
}

}  // namespace
}  // namespace tarvel
