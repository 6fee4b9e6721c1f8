// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the window tests: a private settings folder, a message recorder, pixel
// helpers, where a scaled table lies, the help window and a screen reader's reading of a text
// view.
#pragma once

#include <gtest/gtest.h>

#include <QAccessibleTextInterface>
#include <QColor>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "control/EventRecorder.h"
#include "model/DealNumber.h"
#include "model/Language.h"
#include "ui/desktop/AppIdentity.h"
#include "ui/table/MainWindow.h"

namespace tarvel {
class HelpWindow;
class TableCanvas;
}  // namespace tarvel

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tarvel {
// Failure messages name the language a test ran in.
void PrintTo(Language language, std::ostream* out);
}  // namespace tarvel

namespace tarvel::test {

extern AppIdentity gIdentity;

inline const QColor kGreen(0, 128, 0);
inline const QColor kYellow(255, 255, 0);
inline const QColor kRed(255, 0, 0);

// The language's name in English, for the names of a test's cases.
inline std::string languageName(Language language) {
    return language == Language::Russian ? "Russian" : "English";
}

// The whole game in the language for as long as it lives, as a start in that language puts it:
// its windows' texts, the screen reader's words and the help; Russian again after it.
class GameLanguage {
public:
    explicit GameLanguage(Language language);
    ~GameLanguage();
    GameLanguage(const GameLanguage&) = delete;
    GameLanguage& operator=(const GameLanguage&) = delete;

private:
    QTranslator translator_;
};

// The game's languages: the tests that read what the player reads or hears run in each.
inline constexpr Language kLanguages[] = {Language::Russian, Language::English};

// Names a test's run in a language, ".../Russian", ".../English", whether the run's parameter is
// the language or a row of a table of cases that has one.
struct NameOfLanguageRun {
    std::string operator()(const ::testing::TestParamInfo<Language>& info) const {
        return languageName(info.param);
    }
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return languageName(info.param.language);
    }
};
inline constexpr NameOfLanguageRun nameOfLanguageRun;

// A test run once in each language, the whole game in the run's language from before its
// fixture makes the window until after the window has gone: so it comes first among the bases.
class InEachLanguage : public ::testing::WithParamInterface<Language> {
protected:
    // The case for the run's language, from a table of cases with a row per language.
    template <typename Case, std::size_t N>
    static const Case& inTheLanguage(const Case (&cases)[N]) {
        const Case* found = std::ranges::find(cases, GetParam(), &Case::language);
        if (found == std::end(cases)) {
            throw std::logic_error("the table of cases has no row for the language");
        }
        return *found;
    }

private:
    GameLanguage language_{GetParam()};
};

// Points HOME and XDG_CONFIG_HOME at a fresh folder for as long as it lives, with the given
// settings file (none for an empty text).
class PrivateSettings {
public:
    explicit PrivateSettings(const QByteArray& conf);

    // The settings file the game reads and writes.
    QString file() const;
    // A value as the file holds it now, read from disk; a null text when it is missing.
    QString value(const char* key) const;
    QByteArray bytes() const;

private:
    QTemporaryDir dir_;
};

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

// Presses OK on every message box that opens while it lives, noting what it showed.
class BoxAnswerer {
public:
    // `seen` runs while each box is open, before it is answered.
    explicit BoxAnswerer(std::function<void()> seen = {});

    std::vector<SeenBox> boxes;

private:
    std::function<void()> seen_;
    QTimer timer_;
};

inline const QByteArray kPlainSettings =
    "[General]\nskin=12\nsecurity=0\napplication=19\ncaption=x\n";

// Waits, handling events, until the condition holds, up to the timeout; whether it came to
// hold. (Qt Test's QTRY_ macros report to Qt Test, which a GoogleTest run never hears of.)
bool eventually(const std::function<bool()>& condition, int timeoutMs = 5000);

// A main window on settings of its own, shown with the keyboard, and what its table says.
class SpeakingWindow {
public:
    void start(const QByteArray& conf, DealNumber deal);
    // The table has the keyboard again, as the window manager gives it back after a dialog
    // (the offscreen platform has none); what the table says waits for that.
    void comeBack();

    std::unique_ptr<PrivateSettings> settings;
    EventRecorder messages;
    std::unique_ptr<MainWindow> window;
    QObject listener;
    QStringList spoken;
};

// A small table laid out by hand, the rest of the cards in the deck, and shown in the window.
void layOutByHand(MainWindow& window, const std::function<void(GameState&)>& lay);

// What the widget shows that its surface does not, in device pixels, outside the controls that
// lie on the table: the keyboard's ring alone.
std::vector<QPoint> pixelsOverTheSurface(TableCanvas& canvas);

// Whether the surface shows exactly this picture at this place.
bool showsPicture(const QImage& surface, int picture, QPoint origin);

// Where the original's table should lie on a canvas of that size while it grows with the window:
// the largest uniform scale that fits, centred.
struct ExpectedFit {
    ExpectedFit(QSize canvas, qreal ratio);

    QPointF onWidget(QPointF table) const;
    QPointF onSurface(QPointF table) const { return onWidget(table) * ratio; }
    // Device pixels per pixel of the original's table.
    double pixels() const { return scale * ratio; }

    double scale;
    double left;
    double top;
    qreal ratio;
};

// The surface's device pixels from `from` on, in steps of `step`, up to the first that is not the
// table's green (or the first outside the surface).
QPoint firstNotGreen(const QImage& surface, QPoint from, QPoint step);

// The program's help window, or null while no help has been asked for.
HelpWindow* existingHelpWindow();

// A screen reader that starts while it lives, and stops with it: Qt tells the program so.
class ScreenReader {
public:
    ScreenReader();
    ~ScreenReader();
};

// The text interface of the widget's accessible interface; null when it has none.
QAccessibleTextInterface* textOf(QWidget* widget);

// Every line of the text, read as a screen reader reads on: the line at an offset, then the
// one after it. Each line must be the text between the offsets given for it, which a screen
// reader asks for again.
QStringList readLines(QAccessibleTextInterface& text);

// The line the caret is on.
QString caretLine(QAccessibleTextInterface& text);

}  // namespace tarvel::test
