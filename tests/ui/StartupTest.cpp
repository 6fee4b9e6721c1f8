// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the end of the program, and the error box for exceptions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <ostream>
#include <stdexcept>

#include "WindowFixtures.h"
#include "app/TarvelApplication.h"
#include "ui/desktop/MessageBoxes.h"
#include "ui/help/Help.h"
#include "ui/help/HelpWindow.h"
#include "ui/table/MainWindow.h"
#include "ui/table/TableCanvas.h"

namespace tarvel {
namespace {

// Runs the whole program through runTarvel, inside the test process and on its one application
// object, and checks the exit code, the windows and the message boxes. A test first puts its
// settings in place, then passes a callback that receives the main window. The callback queues key
// presses or the closing with a zero timer, so they happen once an event loop runs, and runTarvel
// returns when the loop ends. test::gIdentity is shared between tests, so some put stale values in
// it first. The last two tests do without runTarvel. The cast is unchecked: the test program must
// have created a TarvelApplication.
TarvelApplication& app() {
    return *static_cast<TarvelApplication*>(QCoreApplication::instance());
}

// Whether any window of the program is still on the screen.
bool anyWindowShown() {
    // Qt lists hidden top-level widgets too, so a window that merely still exists does not count;
    // only its visibility does.
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            return true;
        }
    }
    return false;
}

// What the start-up says in a language: the game's title, which the desktop and every message
// box show, and how the first-run message opens.
struct StartupTexts {
    Language language;
    QString title;
    // Compared with startsWith, so the rest of the message may change freely, but the version in
    // it may not.
    QString firstRunOpening;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StartupTexts; without it a failure prints the raw bytes of the struct.
void PrintTo(const StartupTexts& texts, std::ostream* out) {
    *out << test::languageName(texts.language);
}

class StartupInEachLanguage : public ::testing::TestWithParam<StartupTexts> {
protected:
    const StartupTexts& texts = GetParam();
    // Declared after texts because members are initialised in order of declaration. It lives as
    // long as the fixture, so the language holds for the whole test body.
    const test::GameLanguage language{texts.language};
};

INSTANTIATE_TEST_SUITE_P(
    EachLanguage, StartupInEachLanguage,
    ::testing::Values(
        StartupTexts{Language::Russian, "Пасьянс \"Тарвель\"", "Игра ''Тарвель v1.2''"},
        StartupTexts{Language::English, "Tarvel Patience",
                     "This is the first time Tarvel v1.2 has run on your computer.\n"}),
    test::nameOfLanguageRun);

TEST_P(StartupInEachLanguage, F10EndsTheProgramWithExitCodeZero) {
    test::PrivateSettings settings(test::kPlainSettings);
    // Values that no start-up would choose: the checks after the run can then tell that runTarvel
    // replaced both.
    test::gIdentity.setTitle(QStringLiteral("stale"));
    test::gIdentity.setHelpFile(QStringLiteral("stale.hlp"));
    bool shown = false;
    const int code = runTarvel(app(), test::gIdentity, 1, [&shown](MainWindow& window) {
        shown = window.isVisible();
        // The press has to wait for the event loop, which is not yet running for the window when
        // the callback is called. With the window as context, Qt drops the timer if the window
        // goes first.
        QTimer::singleShot(0, &window, [&window] {
            // An expectation, not an assertion: if activation fails, F10 is still pressed, so the
            // loop has a chance to end instead of hanging the test.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
            QTest::keyClick(&window, Qt::Key_F10);
        });
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(anyWindowShown());
    EXPECT_EQ(test::gIdentity.title(), texts.title);
    EXPECT_EQ(test::gIdentity.helpFile(), QString());
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.example.ombrelux.Tarvel"));
}

// Only plain F1 asks for help in the main window, and the help window it opens neither keeps the
// program running nor outlives it.
TEST(Startup, TheHelpFileSettingStaysEmptyUntilF1AsksForTheRules) {
    test::PrivateSettings settings(test::kPlainSettings);
    test::gIdentity.setHelpFile(QStringLiteral("stale.hlp"));
    QString atStart;
    QString afterOtherKeys;
    // Starts as true so that the check below fails if the timer's code never ran.
    bool helpAfterOtherKeys = true;
    QString topic;
    const int code = runTarvel(app(), test::gIdentity, 5, [&](MainWindow& window) {
        QTimer::singleShot(0, &window, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
            atStart = test::gIdentity.helpFile();
            // keyClick delivers the key before it returns, so the values read on the following
            // lines already show its effect.
            QTest::keyClick(&window, Qt::Key_F1, Qt::ShiftModifier);
            QTest::keyClick(&window, Qt::Key_F1, Qt::ControlModifier);
            afterOtherKeys = test::gIdentity.helpFile();
            helpAfterOtherKeys = test::existingHelpWindow() != nullptr;
            QTest::keyClick(&window, Qt::Key_F1);
            // topic stays empty when no help window is visible, and the comparison with
            // kRulesTopic then fails.
            if (const HelpWindow* help = test::existingHelpWindow(); help && help->isVisible()) {
                topic = help->topic();
            }
            // The help window is still open here: were it to keep the program running, runTarvel
            // would not return.
            window.close();
        });
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(atStart, QString());
    EXPECT_EQ(afterOtherKeys, QString());
    EXPECT_FALSE(helpAfterOtherKeys) << "Shift+F1 and Ctrl+F1 open no help";
    EXPECT_EQ(topic, kRulesTopic);
    // This test sets no language of its own, so the rules come from the Russian help file. The
    // setting keeps its path after the program has ended.
    EXPECT_EQ(test::gIdentity.helpFile(), helpFilePath(Language::Russian));
    EXPECT_EQ(test::existingHelpWindow(), nullptr) << "the help window ends with the program";
}

TEST(Startup, ClosingTheWindowEndsTheProgram) {
    test::PrivateSettings settings(test::kPlainSettings);
    bool shown = false;
    const int code = runTarvel(app(), test::gIdentity, 2, [&shown](MainWindow& window) {
        shown = window.isVisible();
        QTimer::singleShot(0, &window, [&window] { window.close(); });
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(anyWindowShown());
}

// The program ends with what its message loop ends with.
TEST(Startup, TheExitCodeIsTheMessageLoops) {
    test::PrivateSettings settings(test::kPlainSettings);
    const int code = runTarvel(app(), test::gIdentity, 2, [](MainWindow& window) {
        // Any code but 0 would do, since 0 is what an ordinary end gives. exit leaves the loop
        // with the window still open, so the last check shows that runTarvel itself takes the
        // window away.
        QTimer::singleShot(0, &window, [] { QCoreApplication::exit(3); });
    });
    EXPECT_EQ(code, 3);
    EXPECT_FALSE(anyWindowShown());
}

// The settings store's error is the original's English text in either language.
TEST_P(StartupInEachLanguage, ASettingThatCannotBeReadEndsTheProgramAfterTheErrorBox) {
    // The text has no entry called application, the one the error names.
    test::PrivateSettings settings("[General]\nskin=12\nsecurity=0\ncaption=x\n");
    // Must exist before runTarvel starts: the box opens during the call and would otherwise wait
    // for a player.
    test::BoxAnswerer answerer;
    bool shown = false;
    const int code = runTarvel(app(), test::gIdentity, 3, [&shown](MainWindow&) { shown = true; });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(shown) << "the main window never appears";
    // Fatal on failure, because front() of an empty list is undefined.
    ASSERT_EQ(answerer.boxes.size(), 1U);
    const test::SeenBox& box = answerer.boxes.front();
    // No full stop is added: the text ends in an apostrophe, 0x27, which is below the full stop,
    // 0x2E.
    EXPECT_EQ(box.text, QStringLiteral("Failed to get data for 'application'"));
    EXPECT_EQ(box.title, texts.title);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, 1);
}

TEST_P(StartupInEachLanguage, TheFirstRunShowsItsMessageInAPlainBoxBeforeTheWindow) {
    // Empty settings are what makes this a first run.
    test::PrivateSettings settings("");
    test::BoxAnswerer answerer;
    bool shown = false;
    const int code = runTarvel(app(), test::gIdentity, 4, [&](MainWindow& window) {
        // Records the order, not the visibility: true only if the message had already been seen
        // when the window was handed over.
        shown = !answerer.boxes.empty();
        QTimer::singleShot(0, &window, [&window] { window.close(); });
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(shown);
    ASSERT_EQ(answerer.boxes.size(), 1U);
    EXPECT_TRUE(answerer.boxes.front().text.startsWith(texts.firstRunOpening))
        << answerer.boxes.front().text.toStdString();
    EXPECT_EQ(answerer.boxes.front().title, texts.title);
    EXPECT_EQ(answerer.boxes.front().icon, QMessageBox::NoIcon);
    EXPECT_EQ(answerer.boxes.front().buttons, 1);
}

// A message's event loop runs while the window is still being built: whatever it reaches of
// the window exists by then, and drawing the table from there is safe.
TEST(Startup, TheWindowIsWholeWhileTheFirstRunMessageIsOpen) {
    test::PrivateSettings settings("");
    bool looked = false;
    // This runs while the message is open, before runTarvel has handed the window to its callback,
    // so the window has to be looked up among the top-level widgets.
    test::BoxAnswerer answerer([&looked] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<MainWindow*>(widget)) {
                looked = true;
                TableCanvas* canvas = window->findChild<TableCanvas*>();
                // Leaves only the lambda, not the test; the checks after runTarvel still run.
                ASSERT_NE(canvas, nullptr);
                EXPECT_NE(window->findChild<QWidget*>(QStringLiteral("countersBox")), nullptr);
                for (const QLabel* counter : window->counterLabels()) {
                    EXPECT_NE(counter, nullptr);
                }
                window->controller().paintTable();
                // repaint does not wait for the event loop as update does, so whatever it paints
                // is painted while the message is still open.
                canvas->repaint();
            }
        }
    });
    const int code = runTarvel(app(), test::gIdentity, 5, [](MainWindow& window) {
        QTimer::singleShot(0, &window, [&window] { window.close(); });
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(answerer.boxes.size(), 1U);
    EXPECT_TRUE(looked) << "the window under construction was not found";
}

// Throws on a User event and counts the others, so handled shows whether events still arrive after
// an exception.
class Throwing : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            throw std::runtime_error("Failed to create key SOFTWARE\\Ombrelux\\Tarvel1.2");
        }
        ++handled;
        return QObject::event(event);
    }
    int handled = 0;
};

TEST(Startup, AnExceptionFromAnEventHandlerIsShownAndTheLoopGoesOn) {
    test::gIdentity.setTitle(QStringLiteral("Пасьянс \"Тарвель\""));
    test::BoxAnswerer answerer;
    Throwing receiver;
    QEvent user(QEvent::User);
    // The exception must be caught between the handler and this call, or it would leave the test
    // here; the event then counts as not handled.
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &user));
    QEvent after(QEvent::Timer);
    QCoreApplication::sendEvent(&receiver, &after);
    EXPECT_EQ(receiver.handled, 1);
    ASSERT_EQ(answerer.boxes.size(), 1U);
    EXPECT_EQ(answerer.boxes.front().text,
              QStringLiteral("Failed to create key SOFTWARE\\Ombrelux\\Tarvel1.2."));
    EXPECT_EQ(answerer.boxes.front().icon, QMessageBox::Critical);
}

// The last character's code decides: B (0x42) and Cyrillic letters lie above the full stop (0x2E)
// and get one, while the apostrophe (0x27), the comma (0x2C) and the full stop itself do not. An
// empty text stays empty.
TEST(ErrorBoxText, AddsAFullStopAfterCharactersAboveIt) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Failed to get data for 'skin'", "Failed to get data for 'skin'"},
        {"Failed to create key A\\B", "Failed to create key A\\B."},
        {"ends in a full stop.", "ends in a full stop."},
        {"ends in a comma,", "ends in a comma,"},
        {"Ошибка", "Ошибка."},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(errorBoxText(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;
    }
}

}  // namespace
}  // namespace tarvel
