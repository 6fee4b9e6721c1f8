// SPDX-License-Identifier: GPL-3.0-or-later
// The help file the player gets, how a help file is cut into topics, and its pictures.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextDocument>

#include <set>

#include "WindowFixtures.h"
#include "ui/art/CardImages.h"
#include "ui/help/Help.h"
#include "ui/help/HelpFile.h"
#include "ui/help/HelpPictures.h"

namespace tarvel {
namespace {

struct PageContents {
    std::set<QString> pictures;
    std::set<QString> picturesWithoutText;  // no alternative text for a screen reader
    std::set<QString> links;
    std::set<QString> anchors;
};

// What Qt's rich text makes of a page: the pictures it asks for, the links it offers and the
// anchors a link can scroll to.
PageContents parsed(const QString& page) {
    QTextDocument document;
    document.setHtml(page);
    PageContents contents;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) {
                const QString name = format.toImageFormat().name();
                contents.pictures.insert(name);
                if (format.stringProperty(QTextFormat::ImageAltText).trimmed().isEmpty()) {
                    contents.picturesWithoutText.insert(name);
                }
            }
            if (!format.anchorHref().isEmpty()) {
                contents.links.insert(format.anchorHref());
            }
            for (const QString& name : format.anchorNames()) {
                contents.anchors.insert(name);
            }
        }
    }
    return contents;
}

// The Russian help and each translation, as the build puts them beside the test program as it
// does beside the game.
using test::kLanguages;
using test::nameOfLanguageRun;

class TheHelpFile : public ::testing::TestWithParam<Language> {
protected:
    HelpFile file = HelpFile::load(helpFilePath(GetParam()));
};

INSTANTIATE_TEST_SUITE_P(EachLanguage, TheHelpFile, ::testing::ValuesIn(kLanguages),
                         nameOfLanguageRun);

TEST_P(TheHelpFile, HoldsTheRulesAndTheSettings) {
    ASSERT_EQ(file.status(), HelpFile::Status::Ok) << file.path().toStdString();
    EXPECT_EQ(file.topics(), (QStringList{kRulesTopic, kSettingsTopic}));
    EXPECT_TRUE(
        parsed(*file.topicPage(kRulesTopic)).pictures.count(QStringLiteral("picture:table")))
        << "the rules show the table";
}

TEST_P(TheHelpFile, EveryPictureResolvesAndIsNamedAndEveryLinkLeadsToAnAnchor) {
    ASSERT_EQ(file.status(), HelpFile::Status::Ok);
    for (const QString& topic : file.topics()) {
        SCOPED_TRACE(topic.toStdString());
        const PageContents page = parsed(*file.topicPage(topic));
        EXPECT_TRUE(page.anchors.count(topic)) << "the heading carries the jump id";
        for (const QString& picture : page.pictures) {
            EXPECT_FALSE(helpPicture(QUrl(picture), 1.0).isNull()) << picture.toStdString();
        }
        EXPECT_EQ(page.picturesWithoutText, std::set<QString>{}) << "each <img> needs an alt";
        for (const QString& link : page.links) {
            ASSERT_TRUE(link.startsWith(QLatin1Char('#'))) << link.toStdString();
            const QString anchor = link.mid(1);
            const std::optional<QString> target = file.topicOf(anchor);
            ASSERT_TRUE(target.has_value()) << link.toStdString();
            EXPECT_TRUE(parsed(*file.topicPage(*target)).anchors.count(anchor))
                << link.toStdString() << " has somewhere to scroll to";
        }
    }
}

// A topic's sections, by their headings' ids, and the links of its contents: the first
// paragraph that links to more than one place.
struct Outline {
    QStringList sections;
    QStringList contents;
};

Outline outlined(const QString& page) {
    QTextDocument document;
    document.setHtml(page);
    Outline outline;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QStringList links;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (block.blockFormat().headingLevel() == 2 && !format.anchorNames().isEmpty()) {
                outline.sections << format.anchorNames().constFirst();
            }
            if (format.isAnchor() && !format.anchorHref().isEmpty() &&
                (links.isEmpty() || links.constLast() != format.anchorHref())) {
                links << format.anchorHref();
            }
        }
        if (outline.contents.isEmpty() && links.size() > 1) {
            outline.contents = links;
        }
    }
    return outline;
}

// Each topic's contents lead to every one of its sections, in their order, and to nothing else
// but the other topics: a section added without its link would be found only by scrolling.
TEST_P(TheHelpFile, EachTopicsContentsLeadToAllItsSectionsInOrder) {
    ASSERT_EQ(file.status(), HelpFile::Status::Ok);
    for (const QString& topic : file.topics()) {
        SCOPED_TRACE(topic.toStdString());
        const Outline outline = outlined(*file.topicPage(topic));
        EXPECT_GT(outline.sections.size(), 1);
        QStringList sections;
        for (const QString& link : outline.contents) {
            if (!file.topics().contains(link.mid(1))) {
                sections << link.mid(1);
            }
        }
        EXPECT_EQ(sections, outline.sections);
    }
}

// A translation is the same help in another language: the same topics, each with the same
// anchors for the program's and the links' jumps, the same sections in the same order and the
// same pictures, and no Russian left in its text.
// In order, as a list that a failure prints readably.
QStringList listed(const std::set<QString>& names) {
    return QStringList(names.begin(), names.end());
}

class TheTranslatedHelp : public ::testing::TestWithParam<Language> {
protected:
    HelpFile russian = HelpFile::load(helpFilePath(Language::Russian));
    HelpFile translation = HelpFile::load(helpFilePath(GetParam()));
};

INSTANTIATE_TEST_SUITE_P(EachTranslation, TheTranslatedHelp, ::testing::Values(Language::English),
                         nameOfLanguageRun);

TEST_P(TheTranslatedHelp, MatchesTheRussianHelpTopicByTopic) {
    ASSERT_EQ(russian.status(), HelpFile::Status::Ok);
    ASSERT_EQ(translation.status(), HelpFile::Status::Ok) << translation.path().toStdString();
    ASSERT_EQ(translation.topics(), russian.topics());
    for (const QString& topic : russian.topics()) {
        SCOPED_TRACE(topic.toStdString());
        const QString page = *translation.topicPage(topic);
        const PageContents translated = parsed(page);
        const PageContents original = parsed(*russian.topicPage(topic));
        EXPECT_EQ(listed(translated.anchors), listed(original.anchors));
        EXPECT_EQ(listed(translated.pictures), listed(original.pictures));
        EXPECT_EQ(outlined(page).sections, outlined(*russian.topicPage(topic)).sections);

        QTextDocument document;
        document.setHtml(page);
        const QString text = document.toPlainText();
        const qsizetype cyrillic =
            text.indexOf(QRegularExpression(QStringLiteral(R"(\p{Cyrillic})")));
        EXPECT_EQ(cyrillic, -1) << "left untranslated: " << text.mid(cyrillic, 40).toStdString();
    }
}

// The markup varies on purpose: an upper-case META with extra blanks, a heading with its class
// before its id, and anchors given both by name ("inside") and by id ("deep").
const QString kTwoTopics = QStringLiteral(
    "<!DOCTYPE html>\n<html><head>\n<META name=\"tarvel-help\"  content=\"1\" />\n"
    "<style>h1 { color: red; }</style></head>\n<body class=\"help\">\n"
    "<h1 id=\"first\">Первый</h1><p>один <a name=\"inside\"></a></p>\n"
    "<h1 class=\"x\" id=\"second\">Второй</h1><p id=\"deep\">два</p>\n"
    "</body></html>\n");

TEST(HelpFileTopics, ATopicRunsFromItsHeadingToTheNextWithTheDocumentsHead) {
    QTemporaryFile source;
    ASSERT_TRUE(source.open());
    source.write(kTwoTopics.toUtf8());
    // Closing flushes the text to disk before load opens it by name; the file itself stays until
    // source is destroyed.
    source.close();
    const HelpFile file = HelpFile::load(source.fileName());
    ASSERT_EQ(file.status(), HelpFile::Status::Ok);
    EXPECT_EQ(file.topics(), (QStringList{"first", "second"}));

    const QString first = *file.topicPage(QStringLiteral("first"));
    EXPECT_TRUE(first.contains(QStringLiteral("<style>h1 { color: red; }</style>")));
    EXPECT_TRUE(first.contains(QStringLiteral("один")));
    EXPECT_FALSE(first.contains(QStringLiteral("Второй")));
    const QString second = *file.topicPage(QStringLiteral("second"));
    EXPECT_TRUE(second.contains(QStringLiteral("два")));
    EXPECT_FALSE(second.contains(QStringLiteral("один")));
    // An unknown topic and a null name both give an empty optional rather than an empty page.
    EXPECT_FALSE(file.topicPage(QStringLiteral("third")).has_value());
    EXPECT_FALSE(file.topicPage(QString()).has_value());

    // An anchor belongs to the topic whose heading comes before it: "inside" stands between the
    // two headings, so it gives "first". A heading's own id gives that same topic.
    EXPECT_EQ(file.topicOf(QStringLiteral("inside")), QStringLiteral("first"));
    EXPECT_EQ(file.topicOf(QStringLiteral("deep")), QStringLiteral("second"));
    EXPECT_EQ(file.topicOf(QStringLiteral("second")), QStringLiteral("second"));
    EXPECT_FALSE(file.topicOf(QStringLiteral("nowhere")).has_value());
    EXPECT_FALSE(file.topicOf(QString()).has_value());
}

TEST(HelpPictures, CardsComeFromTheGamesOwnArtAtTheAskedRatio) {
    for (const qreal ratio : {1.0, 2.0}) {
        // 0 and 78 are the ends of the accepted range: -1 and 79 are refused at the end of this
        // test.
        for (const int card : {0, 37, 52, 53, 65, 78}) {
            const QImage picture = helpPicture(QUrl(QStringLiteral("card:%1").arg(card)), ratio);
            EXPECT_EQ(picture, CardImages::renderImage(card, ratio)) << card << " at " << ratio;
            // Comparing two images does not take in their pixel ratio, so it is checked
            // separately.
            EXPECT_EQ(picture.devicePixelRatio(), ratio);
        }
        const QImage table = helpPicture(QUrl(QStringLiteral("picture:table")), ratio);
        ASSERT_FALSE(table.isNull());
        EXPECT_EQ(table.devicePixelRatio(), ratio);
    }
    EXPECT_EQ(helpPicture(QUrl(QStringLiteral("picture:table")), 2.0).size(),
              helpPicture(QUrl(QStringLiteral("picture:table")), 1.0).size() * 2)
        << "twice the pixels for the same size on the screen";
    // In turn: a number past each end, a card that is no number, an unknown picture name, an
    // address without a scheme and an unknown scheme. Each gives a null image.
    for (const char* unknown : {"card:79", "card:-1", "card:x", "picture:deck", "table", "x:1"}) {
        EXPECT_TRUE(helpPicture(QUrl(QString::fromLatin1(unknown)), 1.0).isNull()) << unknown;
    }
}

}  // namespace
}  // namespace tarvel
