// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: its layout and credits, what a screen reader reads of them, the two links, and
// how it closes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <map>
#include <optional>
#include <ostream>

#include "WindowFixtures.h"
#include "ui/about/AboutBox.h"

namespace tarvel {
namespace {

// Opens a real About box for each test and checks it from outside, through its named child
// widgets, its accessible interface and simulated mouse and key events. The fixture gives the box
// a link handler that only records addresses, so a click can be checked without starting a browser
// or mail program. Tests of wording run once for each row of a table of expected texts, with the
// language switched before the box is built; tests of behaviour run once. The box may delete
// itself during a test, so it is held through a pointer that then becomes null.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

class AboutBoxTest : public ::testing::Test {
protected:
    // The focus and key tests need an active window, hence the wait. If it fails, the ASSERT makes
    // GoogleTest skip the test body, while TearDown() still runs.
    void SetUp() override {
        box = new AboutBox(
            nullptr, [this](const QUrl& link) { opened << link.toString(QUrl::FullyEncoded); });
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
    }

    // When a test has closed the box and it is already gone, the QPointer is null and the delete
    // does nothing.
    void TearDown() override { delete box; }

    // Finds a part of the box by its object name, so renaming a widget breaks these tests. A
    // missing part is reported by name and comes back as null; the fatal ASSERT cannot be used in
    // a function that returns a value.
    template <typename T>
    T* child(const char* name) const {
        T* found = box->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Reads the palette, so a link colour set by some other means, such as rich text, would not be
    // seen here.
    static QColor colourOf(const QLabel* label) {
        return label->palette().color(QPalette::WindowText);
    }

    // Addresses handed to the link handler, in order and percent-encoded, so that they compare as
    // plain text.
    QStringList opened;
    QPointer<AboutBox> box;
};

// What the box says in a language: its caption, the names a screen reader gives its parts, and
// the credits' fixed lines as shown and as read.
struct AboutTexts {
    Language language;
    QString caption;
    QString pictureName;
    QString logoName;
    QString creditsName;
    // Keyed by line number counted from 1. A line left out here must still have some text, but its
    // wording is not checked.
    std::map<int, QString> shown;
    QString version;
    int versionColumn;
    // Also counted from 1, but only a sample: lines left out are not compared one by one.
    std::map<int, QString> read;
    QString lastRead;
    QString firstWord;
};

// GoogleTest finds this by the argument's type and uses it to name the parameter in its messages;
// otherwise it would print the struct as raw bytes.
void PrintTo(const AboutTexts& texts, std::ostream* out) {
    *out << test::languageName(texts.language);
}

// The box opens in the language and is deleted before the game speaks Russian again.
class AboutBoxInEachLanguage : public AboutBoxTest,
                               public ::testing::WithParamInterface<AboutTexts> {
protected:
    // The language has to be set first, because the base class builds and shows the box.
    void SetUp() override {
        language_.emplace(GetParam().language);
        AboutBoxTest::SetUp();
    }

private:
    // Empty until SetUp() can ask for the parameter. It is destroyed with the fixture, which
    // happens after TearDown() has deleted the box.
    std::optional<test::GameLanguage> language_;
};

// One row for each language, and each row is one run of every TEST_P below. When a credit line is
// added or removed, the numbers after it shift in both maps of both rows, and so does the count of
// 36 in the test.
const AboutTexts kAboutTexts[] = {
    {Language::Russian,
     "О программе",
     "Рисунок",
     "Логотип «Тарвель»",
     "Авторы",
     {
         {1, "-=~~~~~~~~~~~~~~~~=-"},
         {2, "-=~Пасьянс «Тарвель»~=-"},
         {3, "-=~       Версия 1.2       ~=-"},
         {4, "-=~~~~~~~~~~~~~~~~=-"},
         {5, ""},
         {6, "*Программирование:*"},
         {8, ""},
         {9, "*Правила игры:*"},
         {11, ""},
         {12, "*Идейный источник:*"},
         {14, ""},
         {15, "*Оформление:*"},
         {18, ""},
         {19, "*Благодарности:*"},
         {23, ""},
         {24, "*Авторские права:*"},
         {29, ""},
         {30, "Пожелания, советы, замечания, добрые слова, "},
         {31, "мат и т. д. присылайте на мой e-mail."},
         {32, ""},
         {33, "Ombrelux"},
         {34, "2026"},
         {35, ""},
     },
     "Версия",
     10,  // seven blanks before the version
     {
         {1, ""},
         {2, "Пасьянс «Тарвель»"},
         {3, "Версия 1.2"},
         {4, ""},
         {5, ""},
         {6, "Программирование:"},
         {7, "Мастерская Ombrelux"},
         {9, "Правила игры:"},
         {24, "Авторские права:"},
     },
     "Мастерская Ombrelux, Интернет",
     "Пасьянс"},
    {Language::English,
     "About Tarvel",
     "Picture",
     "Tarvel logo",
     "Credits",
     {
         {1, "-=~~~~~~~~~~~~~~~~=-"},
         {2, "-=~ Tarvel Patience ~=-"},
         {3, "-=~      Version 1.2      ~=-"},
         {4, "-=~~~~~~~~~~~~~~~~=-"},
         {5, ""},
         {6, "*Programming:*"},
         {8, ""},
         {9, "*Rules of the game:*"},
         {11, ""},
         {12, "*Inspired by:*"},
         {14, ""},
         {15, "*Artwork:*"},
         {18, ""},
         {19, "*Thanks to:*"},
         {23, ""},
         {24, "*Copyright:*"},
         {29, ""},
         {30, "Wishes, tips, complaints, kind words, "},
         {31, "curses and so on: send them to my e-mail."},
         {32, ""},
         {33, "Ombrelux"},
         {34, "2026"},
         {35, ""},
     },
     "Version",
     9,
     {
         {1, ""},
         {2, "Tarvel Patience"},
         {3, "Version 1.2"},
         {4, ""},
         {5, ""},
         {6, "Programming:"},
         {7, "Ombrelux Workshop"},
         {9, "Rules of the game:"},
         {24, "Copyright:"},
     },
     "Ombrelux Workshop, the Internet",
     "Tarvel"},
};

INSTANTIATE_TEST_SUITE_P(EachLanguage, AboutBoxInEachLanguage, ::testing::ValuesIn(kAboutTexts),
                         test::nameOfLanguageRun);

TEST_P(AboutBoxInEachLanguage, TheFormHasItsCaptionSizeAndControls) {
    const AboutTexts& texts = GetParam();
    EXPECT_EQ(box->windowTitle(), texts.caption);
    EXPECT_EQ(box->size(), QSize(366, 324));
    EXPECT_EQ(box->minimumSize(), box->maximumSize()) << "no resizing";
    EXPECT_FALSE(box->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(box->windowFlags() & Qt::WindowCloseButtonHint);

    const struct {
        const char* name;
        QRect geometry;
    } fixed[] = {
        {"portrait", {5, 5, 80, 310}},
        {"logo", {148, 8, 140, 50}},
        {"credits", {90, 64, 271, 193}},
        {"okButton", {175, 293, 96, 25}},
    };
    // These four must match exactly in place and size, whatever the language, unlike the labels
    // further down.
    for (const auto& control : fixed) {
        EXPECT_EQ(child<QWidget>(control.name)->geometry(), control.geometry) << control.name;
    }
    EXPECT_EQ(child<QWidget>("portrait")->accessibleName(), texts.pictureName);
    EXPECT_EQ(child<QWidget>("logo")->accessibleName(), texts.logoName);
    // The labels keep their places; they are only as wide as their texts need, at least the
    // form's width, and all stay inside the box. Their texts are the same in every language.
    const struct {
        const char* name;
        // The corner is exact and the width a lower bound; the height is not compared. The home
        // link starts at 211 in a box 366 wide, so it may be from 78 to 155 wide.
        QRect least;
        const char* text;
    } labels[] = {
        {"mailCaption", {176, 262, 30, 13}, "e-mail:"},
        {"mailLink", {211, 262, 57, 13}, "tarvel@ombrelux.example.org"},
        {"homeCaption", {151, 275, 56, 13}, "home page:"},
        {"homeLink", {211, 275, 78, 13}, "ombrelux.example.org"},
    };
    for (const auto& control : labels) {
        const QLabel* label = child<QLabel>(control.name);
        EXPECT_EQ(label->text(), QString::fromLatin1(control.text)) << control.name;
        EXPECT_EQ(label->pos(), control.least.topLeft()) << control.name;
        EXPECT_GE(label->width(), control.least.width()) << control.name;
        EXPECT_GE(label->width(), label->sizeHint().width()) << control.name << " cuts its text";
        EXPECT_TRUE(box->rect().contains(label->geometry())) << control.name;
    }
    EXPECT_EQ(colourOf(child<QLabel>("homeLink")), kBlue);
    EXPECT_EQ(colourOf(child<QLabel>("mailLink")), kBlue);

    const auto* memo = child<QTextEdit>("credits");
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->lineWrapMode(), QTextEdit::WidgetWidth);
    // Alignment belongs to each paragraph, so every block is looked at. The mask drops the
    // vertical flags, which would otherwise spoil the comparison.
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter)
            << block.text().toStdString();
    }
}

TEST_P(AboutBoxInEachLanguage, TheCreditsHaveThirtySixLinesWithTheFixedTexts) {
    const AboutTexts& texts = GetParam();
    // Plain text has a line break between paragraphs only, so lines wrapped to the width of the
    // widget do not change the count.
    const QStringList lines = child<QTextEdit>("credits")->toPlainText().split(QLatin1Char('\n'));
    // Fatal, because the loop below indexes the list up to 35.
    ASSERT_EQ(lines.size(), 36);
    for (int number = 1; number <= 36; ++number) {
        const QString& line = lines[number - 1];
        if (const auto it = texts.shown.find(number); it != texts.shown.end()) {
            EXPECT_EQ(line, it->second) << "line " << number;
        } else {
            EXPECT_FALSE(line.trimmed().isEmpty()) << "line " << number << " has its own text";
        }
    }
    // A wrong number of tildes or blanks is hard to see in the long strings of the table, so both
    // are also checked as numbers.
    EXPECT_EQ(lines[0].count(QLatin1Char('~')), 16);
    EXPECT_EQ(lines[2].indexOf(texts.version), texts.versionColumn) << "blanks before the version";
}

// The frames of the title, the version and the headings read as nothing, and a rule that is all
// frame as an empty line; the text shown keeps them (above).
TEST_P(AboutBoxInEachLanguage, TheCreditsReadWithoutTheirFrames) {
    const AboutTexts& texts = GetParam();
    auto* memo = child<QTextEdit>("credits");
    // Qt owns the interface it returns, so the test must not delete it.
    QAccessibleInterface* credits = QAccessible::queryAccessibleInterface(memo);
    ASSERT_NE(credits, nullptr);
    // A read-only text keeps the role of an editable one; the readOnly state below is what tells a
    // screen reader that it cannot be changed.
    EXPECT_EQ(credits->role(), QAccessible::EditableText);
    EXPECT_EQ(credits->text(QAccessible::Name), texts.creditsName);
    EXPECT_TRUE(credits->state().readOnly);
    ASSERT_NE(credits->textInterface(), nullptr);
    QAccessibleTextInterface& text = *credits->textInterface();
    const QStringList lines = test::readLines(text);
    // Fatal, because the expected lines are looked up by index right after.
    ASSERT_GE(lines.size(), 36);
    for (const auto& [number, line] : texts.read) {
        EXPECT_EQ(lines[number - 1], line) << "line " << number;
    }
    const QString all = text.text(0, text.characterCount());
    // Only these two frame characters are searched for in the whole text. A hyphen could not be,
    // since the credits themselves contain the word e-mail.
    for (const QChar frame : {u'~', u'*'}) {
        EXPECT_FALSE(all.contains(frame)) << QString(frame).toStdString();
    }
    EXPECT_TRUE(all.endsWith(texts.lastRead));

    // The caret on a framed line stands where its text begins.
    memo->setFocus();
    QTextCursor caret(memo->document());
    // A new cursor stands at the start of the document, so this puts it at column 0 of the title,
    // before the frame. The English title's own text starts at column 4, after the frame and a
    // blank, and the position reported to the reader has to point there.
    caret.movePosition(QTextCursor::NextBlock);
    memo->setTextCursor(caret);
    EXPECT_EQ(text.text(text.cursorPosition(), text.cursorPosition() + int(texts.firstWord.size())),
              texts.firstWord);
}

// Any button held on a link turns it red; its release opens the link once and turns it blue.
TEST_F(AboutBoxTest, LinksOpenOnReleaseWhicheverButtonIsUsed) {
    const struct {
        const char* label;
        Qt::MouseButton button;
        const char* link;
    } cases[] = {
        {"homeLink", Qt::LeftButton, "http://ombrelux.example.org/"},
        {"homeLink", Qt::RightButton, "http://ombrelux.example.org/"},
        {"homeLink", Qt::MiddleButton, "http://ombrelux.example.org/"},
        {"mailLink", Qt::LeftButton,
         "mailto:tarvel@ombrelux.example.org?x-priority=normal&subject=Tarvel_1.2"},
        {"mailLink", Qt::RightButton,
         "mailto:tarvel@ombrelux.example.org?x-priority=normal&subject=Tarvel_1.2"},
    };
    for (const auto& c : cases) {
        auto* label = child<QLabel>(c.label);
        // Cleared for each case, so that comparing with a list of one address also proves that the
        // link opened exactly once.
        opened.clear();
        // The press and the release are sent apart so that the state between them can be checked:
        // red, and nothing opened yet.
        QTest::mousePress(label, c.button, {}, QPoint(5, 5));
        EXPECT_EQ(colourOf(label), kRed) << c.label << " " << c.button;
        EXPECT_TRUE(opened.isEmpty()) << "nothing opens before the release";
        QTest::mouseRelease(label, c.button, {}, QPoint(5, 5));
        EXPECT_EQ(colourOf(label), kBlue) << c.label << " " << c.button;
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(c.link)}) << c.label << " " << c.button;
    }
    EXPECT_TRUE(box->isVisible()) << "a link leaves the box open";
}

TEST_F(AboutBoxTest, OnlyTheHomePageShowsTheHandPointer) {
    EXPECT_EQ(child<QLabel>("homeLink")->cursor().shape(), Qt::PointingHandCursor);
    // Without a cursor of its own a widget shows its parent's. This checks that the mail label
    // sets none, and the next line that the one it inherits is the plain arrow.
    EXPECT_FALSE(child<QLabel>("mailLink")->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(child<QLabel>("mailLink")->cursor().shape(), Qt::ArrowCursor);
}

// A QDialog closes on Escape by default, so the key is tried from both focus stops, the button and
// the credits. The second Tab must lead back to the button before Return is pressed on it.
TEST_F(AboutBoxTest, OkHasTheFocusEscDoesNotCloseEnterDoes) {
    auto* ok = child<QPushButton>("okButton");
    EXPECT_TRUE(ok->hasFocus());
    EXPECT_TRUE(ok->isDefault());
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(box->isVisible());
    QTest::keyClick(ok, Qt::Key_Tab);
    EXPECT_TRUE(child<QTextEdit>("credits")->hasFocus()) << "the credits come second";
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(box->isVisible());
    QTest::keyClick(box, Qt::Key_Tab);
    ASSERT_TRUE(ok->hasFocus());
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
    // The result has to be read before the wait below, during which the box is deleted.
    EXPECT_EQ(box->result(), QDialog::Accepted);
    EXPECT_TRUE(test::eventually([this] { return box.isNull(); })) << "deleted on closing";
}

// Calls the same close() that the title bar's button leads to, a different way out from OK, and
// one that must also free the box.
TEST_F(AboutBoxTest, TheCloseBoxClosesAndDeletesIt) {
    box->close();
    EXPECT_TRUE(test::eventually([this] { return box.isNull(); })) << "deleted on closing";
}

// Each picture is drawn for the screen's pixel ratio straight from its source, not scaled up
// from a smaller rendering.
TEST_F(AboutBoxTest, PicturesAreDrawnAtTheScreensPixelRatio) {
    const struct {
        const char* name;
        const char* source;
    } pictures[] = {{"portrait", ":/about/portrait.svg"}, {"logo", ":/about/logo.svg"}};
    for (const auto& picture : pictures) {
        QWidget* widget = child<QWidget>(picture.name);
        const qreal ratio = widget->devicePixelRatioF();
        // Images of different formats never compare equal, so the grab and the expected picture
        // are both brought to RGB32.
        const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The grab is in device pixels: the logo, 140 by 50, gives 210 by 75 at a ratio of 1.5.
        ASSERT_EQ(shown.size(), (QSizeF(widget->size()) * ratio).toSize()) << picture.name;
        QImage expected(shown.size(), QImage::Format_RGB32);
        // The window colour goes in first, as it shows through wherever a picture is transparent.
        expected.fill(box->palette().color(QPalette::Window));
        // With the ratio set, the painter works in the widget's own units, so the widget's
        // rectangle fills the whole image.
        expected.setDevicePixelRatio(ratio);
        QPainter painter(&expected);
        // The comparison is exact to the pixel, so the drawing here must use the same smoothing as
        // the box does.
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(QString::fromLatin1(picture.source)).render(&painter, QRectF(widget->rect()));
        // Drawing has to be finished before the image is compared.
        painter.end();
        EXPECT_EQ(shown, expected) << picture.name;
    }
}

}  // namespace
}  // namespace tarvel
