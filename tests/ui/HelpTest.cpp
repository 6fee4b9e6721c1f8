// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: where it finds the help file, the topics and links it shows, the problems
// it tells of, its life beside the windows that ask for help, and what a screen reader reads
// of it. (That the caret's moves reach a screen reader as events is read over AT-SPI, in
// atspi-help.py: Qt's offscreen platform has no accessibility bridge to send them to.)
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <functional>

#include "WindowFixtures.h"
#include "control/EventRecorder.h"
#include "model/Play.h"
#include "ui/desktop/AppIdentity.h"
#include "ui/desktop/MessageBoxes.h"
#include "ui/help/Help.h"
#include "ui/help/HelpFile.h"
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

// Carries the mark that a help file needs and leaves the body open, so each text added to it
// supplies its own closing tags.
const QByteArray kHead = "<html><head><meta name=\"tarvel-help\" content=\"1\"></head><body>";

// A page with a picture that has an alternative text and one that has none, two links on a
// line and the place one of them leads to.
const QByteArray kReadingPage =
    kHead +
    "<h1 id=\"SHM_contents0002\">Правила</h1>"
    "<p>Карты: <img src=\"card:0\" alt=\" туз\n треф \"> и <img src=\"card:13\"> рядом.</p>"
    "<p><a href=\"#end\">К концу</a> или <a href=\"#SHM_contents0002\">к началу</a></p>"
    "<h2 id=\"end\">Конец</h2><p>Последняя строка</p></body></html>";

QStringList trimmed(const QStringList& lines) {
    QStringList result;
    for (const QString& line : lines) {
        result << line.trimmed();
    }
    return result;
}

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

    // The window showing the reading page, active, and its text as a screen reader gets it.
    QAccessibleTextInterface& readingPage() {
        HelpWindow::instance().showTopic(write(QStringLiteral("reading.hlp"), kReadingPage),
                                         kRulesTopic);
        HelpWindow& window = shown();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QAccessibleTextInterface* text = test::textOf(&window);
        EXPECT_NE(text, nullptr);
        return *text;
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(test::existingHelpWindow()->windowHandle(), key, modifiers);
    }

    // A folder whose path has blanks and Cyrillic letters, as a player's folders do.
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/Мои игры XXXXXX")};
    AppIdentity identity;
};

TEST_F(HelpTest, EachProblemIsToldInsideTheHelpWindow) {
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
             return write(QStringLiteral("old.hlp"), QByteArray("?_\x03\x00\x1c\x01\x00\x00", 8));
         },
         "Это не файл справки"},
        {"HTML without the mark",
         [this] {
             return write(QStringLiteral("page.hlp"),
                          "<html><body><h1 id=\"SHM_contents0002\">x</h1></body></html>");
         },
         "Это не файл справки"},
        {"not UTF-8",
         [this] {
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
             return write(QStringLiteral("settings only.hlp"),
                          kHead + "<h1 id=\"SHM_contents0004\">Настройки</h1></body></html>");
         },
         "Раздел справки не найден"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.make();
        HelpWindow::instance().showTopic(path, kRulesTopic);
        HelpWindow& window = shown();
        const QString heading = QString::fromUtf8(c.heading);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Справка: ") + heading);
        EXPECT_TRUE(window.toPlainText().contains(heading));
        EXPECT_TRUE(window.toPlainText().contains(path)) << "the path as it is";
        EXPECT_EQ(window.topic(), QString());
        EXPECT_FALSE(anyMessageBox());
    }
    // And a good file after all that shows its topic in the same window.
    HelpWindow* window = test::existingHelpWindow();
    HelpWindow::instance().showTopic(helpFilePath(Language::Russian), kRulesTopic);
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

// Each language's help file in the window: its two topics under their own headings, the jump
// from one to the other, and the pictures the game draws for them.
TEST_F(HelpTest, TheWindowShowsTheHelpOfEachLanguage) {
    const struct {
        Language language;
        const char* rules;
        const char* settings;
    } cases[] = {
        {Language::Russian, "Правила игры", "Настройки программы"},
        {Language::English, "How to Play", "Settings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rules);
        HelpWindow::instance().showTopic(helpFilePath(c.language), kRulesTopic);
        HelpWindow& window = shown();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(window.topic(), kRulesTopic);
        EXPECT_TRUE(
            window.windowTitle().endsWith(QStringLiteral(": ") + QString::fromUtf8(c.rules)))
            << window.windowTitle().toStdString();
        clickLink(window, QStringLiteral("#SHM_contents0004"));
        EXPECT_EQ(window.topic(), kSettingsTopic);
        EXPECT_TRUE(
            window.windowTitle().endsWith(QStringLiteral(": ") + QString::fromUtf8(c.settings)))
            << window.windowTitle().toStdString();
        window.verticalScrollBar()->setValue(0);
        clickLink(window, QStringLiteral("#buttons"));
        EXPECT_GT(window.verticalScrollBar()->value(), 0) << "scrolled down to the section";
        const QImage back =
            window.document()
                ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("card:54")))
                .value<QImage>();
        EXPECT_FALSE(back.isNull()) << "the settings show the card backs";
    }
}

// The game in English: F1 on the table and the settings dialog's Help open the English help, in
// a window titled in English.
TEST_F(HelpTest, F1AndTheSettingsHelpOpenTheHelpOfTheGamesLanguage) {
    const test::GameLanguage english(Language::English);
    test::PrivateSettings settings(test::kPlainSettings);
    EventRecorder messages;
    MainWindow window(messages, test::gIdentity, 11);
    window.createSettingsDialog();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.windowHandle(), Qt::Key_F1);
    ASSERT_NE(test::existingHelpWindow(), nullptr);
    EXPECT_EQ(test::gIdentity.helpFile(), helpFilePath(Language::English));
    EXPECT_EQ(shown().topic(), kRulesTopic);
    EXPECT_TRUE(shown().windowTitle().endsWith(QStringLiteral("How to Play")))
        << shown().windowTitle().toStdString();

    SettingsDialog* dialog = window.settingsDialog();
    QString topicShown;
    QTimer::singleShot(0, dialog, [&] {
        dialog->helpButton().click();
        topicShown = shown().topic();
        dialog->reject();
    });
    window.settingsAction().trigger();
    EXPECT_EQ(topicShown, kSettingsTopic);
    EXPECT_EQ(test::gIdentity.helpFile(), helpFilePath(Language::English));
}

// The help names what the game shows in the words the game shows it, in each language: every
// menu command (a drop-down one as "Menu → Command"), the settings dialog's tabs and check
// boxes, the win's and the loss's messages and the where-lost box's offer. A translation that
// renames a command, or a help that quotes an old name, sends the player looking for what is not
// there.
TEST_F(HelpTest, NamesTheCommandsTheOptionsAndTheMessagesAsTheGameShowsThem) {
    for (const Language language : test::kLanguages) {
        SCOPED_TRACE(test::languageName(language));
        const test::GameLanguage inLanguage(language);
        test::PrivateSettings settings(test::kPlainSettings);
        EventRecorder messages;
        MainWindow window(messages, test::gIdentity, 11);
        window.createSettingsDialog();
        const auto shownName = [](const QString& text) { return QString(text).remove(u'&'); };
        QStringList names;
        for (const QAction* top : window.menuBar()->actions()) {
            if (top->menu() == nullptr) {
                names << shownName(top->text());
                continue;
            }
            for (const QAction* action : top->menu()->actions()) {
                if (!action->isSeparator()) {
                    names << shownName(top->text()) + QStringLiteral(" → ") +
                                 shownName(action->text());
                }
            }
        }
        const QTabWidget& tabs = window.settingsDialog()->tabs();
        for (int i = 0; i < tabs.count(); ++i) {
            names << shownName(tabs.tabText(i));
        }
        for (const QCheckBox* check : window.settingsDialog()->findChildren<QCheckBox*>()) {
            names << shownName(check->text());
        }
        names << shownText(kTextWin) << shownText(kTextLoss)
              << MainWindow::tr("Вернуться к позиции, из которой можно выиграть");

        const HelpFile help = HelpFile::load(helpFilePath(language));
        QString text;
        for (const QString& topic : help.topics()) {
            QTextDocument page;
            page.setHtml(help.topicPage(topic).value_or(QString()));
            text += page.toPlainText().simplified() + u' ';
        }
        for (const QString& name : names) {
            EXPECT_TRUE(text.contains(name)) << name.toStdString();
        }
    }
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
    test::PrivateSettings settings(test::kPlainSettings);
    EventRecorder messages;
    MainWindow window(messages, test::gIdentity, 11);
    window.createSettingsDialog();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    SettingsDialog* dialog = window.settingsDialog();
    QString topicShown;
    QString topicAfterClick;
    QTimer::singleShot(0, dialog, [&] {
        dialog->helpButton().click();
        if (HelpWindow* help = test::existingHelpWindow();
            help != nullptr && QTest::qWaitForWindowExposed(help)) {
            topicShown = help->topic();
            clickLink(*help, QStringLiteral("#SHM_contents0002"));
            topicAfterClick = help->topic();
        }
        dialog->activateWindow();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    window.settingsAction().trigger();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(topicShown, kSettingsTopic);
    EXPECT_EQ(topicAfterClick, kRulesTopic);
    EXPECT_EQ(test::gIdentity.helpFile(), helpFilePath(Language::Russian));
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

// Qt gives a text browser the interface of a label, which a screen reader reads only whole.
TEST_F(HelpTest, TheHelpIsReadOnlyMultiLineTextWithACaretWhileAScreenReaderRuns) {
    showHelpTopic(identity, kRulesTopic);
    HelpWindow& window = shown();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->role(), QAccessible::EditableText);
    EXPECT_EQ(page->text(QAccessible::Name), QStringLiteral("Справка: Правила игры"));
    const QAccessible::State state = page->state();
    EXPECT_TRUE(state.readOnly);
    EXPECT_FALSE(state.editable);
    EXPECT_TRUE(state.multiLine);
    EXPECT_TRUE(state.focusable);
    EXPECT_TRUE(state.focused);
    ASSERT_NE(page->textInterface(), nullptr);
    EXPECT_EQ(page->editableTextInterface(), nullptr);
    QAccessibleTextInterface& text = *page->textInterface();

    // Without a screen reader Down scrolls the page as it always did, and no caret moves.
    key(Qt::Key_Down);
    EXPECT_EQ(text.cursorPosition(), 0);
    EXPECT_GT(window.verticalScrollBar()->value(), 0);
    {
        test::ScreenReader reader;
        key(Qt::Key_Down);
        EXPECT_GT(text.cursorPosition(), 0) << "a caret while the screen reader runs";
    }
    const int stopped = text.cursorPosition();
    key(Qt::Key_Down);
    EXPECT_EQ(text.cursorPosition(), stopped) << "no caret once it stops";
}

// A screen reader measures a line by the text it got and asks for as many characters again:
// the pictures' alternative texts count in the offsets.
TEST_F(HelpTest, PicturesReadAsTheirAlternativeTextsAndTheOffsetsCountThem) {
    QAccessibleTextInterface& text = readingPage();
    const QString all = text.text(0, text.characterCount());
    EXPECT_EQ(all.size(), text.characterCount());
    // Each line as the page lays it out, with the blank the HTML source's line end leaves.
    EXPECT_EQ(trimmed(test::readLines(text)),
              (QStringList{"Правила", "Карты: туз треф и рисунок рядом.", "К концу или к началу",
                           "Конец", "Последняя строка"}));

    // A picture is one character to the caret; asked for, it is its whole text.
    const int ace = int(all.indexOf(QStringLiteral("туз треф")));
    const int unnamed = int(all.indexOf(QStringLiteral("рисунок")));
    const int link = int(all.indexOf(QStringLiteral("К концу")));
    const struct {
        int offset;
        const char* character;
    } characters[] = {
        {ace, "туз треф"},    {ace + 5, "туз треф"}, {ace + 8, " "},
        {unnamed, "рисунок"}, {unnamed - 1, " "},    {link, "К"},
    };
    for (const auto& c : characters) {
        int start = -1;
        int end = -1;
        EXPECT_EQ(text.textAtOffset(c.offset, QAccessible::CharBoundary, &start, &end),
                  QString::fromUtf8(c.character))
            << c.offset;
        EXPECT_EQ(text.text(start, end), QString::fromUtf8(c.character)) << c.offset;
    }

    // The caret on a picture and past it, either way it gets there.
    HelpWindow& window = *test::existingHelpWindow();
    const int picture =
        int(window.document()->toRawText().indexOf(QChar::ObjectReplacementCharacter));
    text.setCursorPosition(ace + 5);
    EXPECT_EQ(window.textCursor().position(), picture)
        << "an offset inside the text is the picture";
    EXPECT_EQ(text.cursorPosition(), ace);
    test::ScreenReader reader;
    key(Qt::Key_Right);
    EXPECT_EQ(window.textCursor().position(), picture + 1);
    EXPECT_EQ(text.cursorPosition(), ace + 8);
    text.setSelection(0, ace, unnamed + 7);
    EXPECT_EQ(window.textCursor().selectedText(), window.document()->toRawText().mid(picture, 5));
    int start = -1;
    int end = -1;
    text.selection(0, &start, &end);
    EXPECT_EQ(text.text(start, end), QStringLiteral("туз треф и рисунок"));
}

// The arrows move the caret a line at a time, and each line is the one the screen reader reads
// after the last: down the rules to the table's picture.
TEST_F(HelpTest, TheArrowsReadTheRulesLineByLineUpToTheTablesPicture) {
    showHelpTopic(identity, kRulesTopic);
    HelpWindow& window = shown();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    test::ScreenReader reader;
    QAccessibleTextInterface& text = *test::textOf(&window);
    EXPECT_FALSE(text.text(0, text.characterCount()).contains(QChar::ObjectReplacementCharacter));
    const QStringList lines = test::readLines(text);
    const QString table = QStringLiteral("Стол пасьянса: колода, ряд, склад, крест и базы");
    const qsizetype tableLine = trimmed(lines).indexOf(table);
    ASSERT_GT(tableLine, 5) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(test::caretLine(text), lines[0]);
    EXPECT_EQ(lines[0].trimmed(), QStringLiteral("Правила игры"));
    for (qsizetype line = 1; line <= tableLine; ++line) {
        key(Qt::Key_Down);
        EXPECT_EQ(test::caretLine(text), lines[line]) << "Down " << line;
    }
    key(Qt::Key_Up);
    EXPECT_EQ(test::caretLine(text), lines[tableLine - 1]);
}

// Tab goes on from the caret to the next link, and reads it as selected, and past the last link
// round to the first; Enter follows it, and the caret goes along.
TEST_F(HelpTest, TabGoesToTheLinkAfterTheCaretAndEnterTakesTheCaretAlong) {
    QAccessibleTextInterface& text = readingPage();
    test::ScreenReader reader;
    const QString all = text.text(0, text.characterCount());
    const auto selected = [&text] {
        int start = -1;
        int end = -1;
        text.selection(0, &start, &end);
        return text.text(start, end);
    };
    text.setCursorPosition(int(all.indexOf(QStringLiteral("или"))));
    key(Qt::Key_Tab);
    EXPECT_EQ(selected(), QStringLiteral("к началу")) << "not the page's first link";
    key(Qt::Key_Tab);
    EXPECT_EQ(selected(), QString()) << "past the last link";
    key(Qt::Key_Tab);
    EXPECT_EQ(selected(), QStringLiteral("К концу")) << "round to the first";
    key(Qt::Key_Tab);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(selected(), QStringLiteral("К концу"));
    key(Qt::Key_Return);
    EXPECT_EQ(text.selectionCount(), 0);
    EXPECT_EQ(test::caretLine(text).trimmed(), QStringLiteral("Конец"));
    key(Qt::Key_Down);
    EXPECT_EQ(test::caretLine(text).trimmed(), QStringLiteral("Последняя строка"));
}

TEST_F(HelpTest, EscClosesTheHelpWindowForTheNextRequest) {
    showHelpTopic(identity, kRulesTopic);
    HelpWindow& window = shown();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    key(Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    showHelpTopic(identity, kSettingsTopic);
    EXPECT_EQ(&shown(), &window);
}

}  // namespace
}  // namespace tarvel
