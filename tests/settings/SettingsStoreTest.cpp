// SPDX-License-Identifier: GPL-3.0-or-later
// Settings store tests on temporary configuration folders: loading, first run, carrying over
// from version 1.0, saving, damaged files and folders that cannot be written.
#include "SettingsStore.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "EventRecorder.h"

using namespace std::string_view_literals;

namespace tarvel {
namespace {

const std::string kMigrationText =
    "На вашем компьютере уже запускалась более ранняя версия пасьянса.\n"
    "Все настройки будут автоматически перенесены в новую версию.";
const std::string kFirstRunOpening =
    "Игра ''Тарвель v1.2'' запущена на вашем компьютере впервые.\n"
    "Спасибо, что хоть вообще ее запустили.\n"
    "\n";
const std::string kDefaultCaption = "Документ1 - Microsoft Word";

const QString kCurrentKey = QStringLiteral("Ombrelux/Tarvel1.2.conf");
const QString kOldKey = QStringLiteral("Pewterix/Tarvel1.0.conf");

enum class Message { Migration, FirstRun };

// The signature of the first-run text is free, but it is two lines, the second with a year.
void expectMessages(const std::vector<std::string>& shown, const std::vector<Message>& expected) {
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(shown[i]);
        if (expected[i] == Message::Migration) {
            EXPECT_EQ(shown[i], kMigrationText);
            continue;
        }
        ASSERT_TRUE(shown[i].starts_with(kFirstRunOpening));
        const std::string signature = shown[i].substr(kFirstRunOpening.size());
        const std::size_t lineBreak = signature.find('\n');
        ASSERT_NE(lineBreak, std::string::npos);
        EXPECT_GT(lineBreak, 0u) << "the author's line is empty";
        const std::string maker = signature.substr(lineBreak + 1);
        EXPECT_EQ(maker.find('\n'), std::string::npos);
        EXPECT_TRUE(std::regex_search(maker, std::regex("(19|20)[0-9][0-9]")));
    }
}

struct Values {
    std::int32_t skin;
    bool disguiseEnabled;
    std::int32_t disguiseProgram;
    std::string caption;
};

void expectState(const GameState& state, const Values& expected) {
    EXPECT_EQ(state.skin, expected.skin);
    EXPECT_EQ(state.disguiseEnabled, expected.disguiseEnabled);
    EXPECT_EQ(state.disguiseProgram, expected.disguiseProgram);
    EXPECT_EQ(state.disguiseCaption, expected.caption);
}

// Fields that a load must overwrite, so that a field left alone shows.
GameState staleState() {
    GameState state;
    state.skin = 99;
    state.disguiseEnabled = true;
    state.disguiseProgram = 7;
    state.disguiseCaption = "stale";
    return state;
}

std::string loadError(GameState& state, MessageSink& messages) {
    try {
        loadSettings(state, messages);
    } catch (const RegistryError& error) {
        return error.what();
    }
    return {};
}

std::string saveError(GameState& state, std::int32_t skin, bool disguiseEnabled,
                      std::int32_t disguiseProgram, const std::string& caption) {
    try {
        saveSettings(state, skin, disguiseEnabled, disguiseProgram, caption);
    } catch (const RegistryError& error) {
        return error.what();
    }
    return {};
}

// Every case gets a home of its own with the configuration folder inside it, so no case ever
// sees the real home, another case's files, or QSettings' in-process copy of another case's
// file (QSettings caches parsed files by path for the whole process).
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { moveToNewHome(); }

    QString home() const { return homes_.back()->path(); }
    QString path(const QString& relative) const { return config_ + u'/' + relative; }

    void put(const QString& relative, std::string_view bytes) {
        const QString file = path(relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    }

    std::optional<QByteArray> contents(const QString& relative) const {
        QFile in(path(relative));
        if (!in.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        return in.readAll();
    }

    // The file as a person editing it sees it: name=value lines, section headers skipped.
    std::map<std::string, std::string> plainValues(const QString& relative) const {
        std::map<std::string, std::string> values;
        const QList<QByteArray> lines = contents(relative).value_or(QByteArray()).split('\n');
        for (const QByteArray& line : lines) {
            const qsizetype equals = line.indexOf('=');
            if (line.startsWith('[') || equals < 0) {
                continue;
            }
            values[line.left(equals).toStdString()] = line.mid(equals + 1).toStdString();
        }
        return values;
    }

    QStringList filesUnderHome() const {
        QStringList files;
        QDirIterator it(home(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            files << QDir(home()).relativeFilePath(it.next());
        }
        files.sort();
        return files;
    }

    // A later start of the game: the configuration folder as it is on disk, copied to a new
    // path, so that it is read from the disk and not from QSettings' cache.
    void startAfresh() {
        const QString previous = config_;
        moveToNewHome();
        QDirIterator it(previous, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString copy = path(QDir(previous).relativeFilePath(file));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).absolutePath()));
            ASSERT_TRUE(QFile::copy(file, copy));
        }
    }

private:
    void moveToNewHome() {
        homes_.push_back(std::make_unique<QTemporaryDir>());
        ASSERT_TRUE(homes_.back()->isValid());
        config_ = home() + QStringLiteral("/config");
        ASSERT_TRUE(QDir().mkpath(config_));
        qputenv("HOME", QFile::encodeName(home()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_));
    }

    std::vector<std::unique_ptr<QTemporaryDir>> homes_;
    QString config_;
};

// ---- Loading: first run, carrying over, reading, and the read errors ----

struct LoadCase {
    const char* name = "";
    std::optional<std::string_view> oldKey = std::nullopt;
    std::optional<std::string_view> currentKey = std::nullopt;
    std::vector<Message> messages = {};
    std::optional<Values> values = std::nullopt;  // after a successful load
    std::string error = {};                       // otherwise
};

const Values kFirstRun{12, false, 19, kDefaultCaption};
Values firstRunWithSkin(std::int32_t skin) {
    return {skin, false, 19, kDefaultCaption};
}
constexpr std::string_view kCurrent =
    "[General]\napplication=4\ncaption=Отчёт за квартал\nsecurity=1\nskin=3\n";
const Values kCurrentValues{3, true, 4, "Отчёт за квартал"};
constexpr std::string_view kGarbage = "\x00\x01\xff\xfe=\n\x80skin\x00=7\n[\n=\n\x1b[2J\xc3"sv;

const std::vector<LoadCase> kLoadCases = {
    {.name = "NoKeyAtAll", .messages = {Message::FirstRun}, .values = kFirstRun},
    {.name = "OldKeyWithSkin7",
     .oldKey = "[General]\nskin=7\n",
     .messages = {Message::Migration, Message::FirstRun},
     .values = firstRunWithSkin(7)},
    {.name = "OldKeyWithoutSkin",
     .oldKey = "[General]\nother=7\n",
     .messages = {Message::Migration, Message::FirstRun},
     .values = kFirstRun},
    {.name = "OldKeyWithSkinAsText",
     .oldKey = "[General]\nskin=seven\n",
     .messages = {Message::Migration, Message::FirstRun},
     .values = kFirstRun},
    {.name = "OldKeyWithSkinMinus5",
     .oldKey = "[General]\nskin=-5\n",
     .messages = {Message::Migration, Message::FirstRun},
     .values = kFirstRun},
    {.name = "OldKeyWithSkin40",
     .oldKey = "[General]\nskin=40\n",
     .messages = {Message::Migration, Message::FirstRun},
     .values = firstRunWithSkin(40)},
    {.name = "OldKeyWithSkin0",
     .oldKey = "[General]\nskin=0\n",
     .messages = {Message::Migration, Message::FirstRun},
     .values = firstRunWithSkin(0)},
    {.name = "OldKeyWithSkinBeyond32Bits",
     .oldKey = "[General]\nskin=4294967303\n",
     .messages = {Message::Migration, Message::FirstRun},
     .values = kFirstRun},
    {.name = "OldKeyEmpty",
     .oldKey = "",
     .messages = {Message::Migration, Message::FirstRun},
     .values = kFirstRun},
    {.name = "OldKeyBinaryGarbage",
     .oldKey = kGarbage,
     .messages = {Message::Migration, Message::FirstRun},
     .values = kFirstRun},
    {.name = "BothKeys",
     .oldKey = "[General]\nskin=7\n",
     .currentKey = kCurrent,
     .messages = {Message::Migration},
     .values = kCurrentValues},
    {.name = "CurrentKeyWithoutHeader",
     .currentKey = "skin=3\nsecurity=1\napplication=4\ncaption=Отчёт за квартал\n",
     .values = kCurrentValues},
    {.name = "CurrentKeyWithoutCaption",
     .currentKey = "[General]\napplication=-1\nsecurity=0\nskin=5\n",
     .values = Values{5, false, -1, ""}},
    {.name = "SecurityStoredAs5",
     .currentKey = "[General]\napplication=19\ncaption=x\nsecurity=5\nskin=12\n",
     .values = Values{12, true, 19, "x"}},
    {.name = "ExtremeIntegersAndEmptyCaption",
     .currentKey =
         "[General]\napplication=2147483647\ncaption=\nsecurity=-2147483648\nskin=-2147483648\n",
     .values = Values{-2147483648, true, 2147483647, ""}},
    {.name = "DamagedLinesBesideTheValues",
     .currentKey = "[General\nnot a value at all\nskin=3\n\x01\x02\xff\nsecurity=1\n"
                   "application=4\ncaption=Отчёт за квартал\n",
     .values = kCurrentValues},
    {.name = "CurrentKeyWithoutApplication",
     .currentKey = "[General]\ncaption=x\nsecurity=0\nskin=12\n",
     .error = "Failed to get data for 'application'"},
    {.name = "CurrentKeyWithoutSecurity",
     .currentKey = "[General]\napplication=19\ncaption=x\nskin=12\n",
     .error = "Failed to get data for 'security'"},
    {.name = "CurrentKeyEmpty", .currentKey = "", .error = "Failed to get data for 'skin'"},
    {.name = "CurrentKeyBinaryGarbage",
     .currentKey = kGarbage,
     .error = "Failed to get data for 'skin'"},
    {.name = "SkinAsText",
     .currentKey = "[General]\napplication=19\ncaption=x\nsecurity=0\nskin=twelve\n",
     .error = "Invalid data type for 'skin'"},
    {.name = "SkinEmpty",
     .currentKey = "[General]\napplication=19\ncaption=x\nsecurity=0\nskin=\n",
     .error = "Invalid data type for 'skin'"},
    {.name = "SkinBeyond32Bits",
     .currentKey = "[General]\napplication=19\ncaption=x\nsecurity=0\nskin=2147483648\n",
     .error = "Invalid data type for 'skin'"},
    {.name = "SecurityAsWord",
     .currentKey = "[General]\napplication=19\ncaption=x\nsecurity=true\nskin=12\n",
     .error = "Invalid data type for 'security'"},
    {.name = "ApplicationAsFraction",
     .currentKey = "[General]\napplication=1.5\ncaption=x\nsecurity=0\nskin=12\n",
     .error = "Invalid data type for 'application'"},
    {.name = "CaptionAsList",
     .currentKey = "[General]\napplication=19\ncaption=one, two\nsecurity=0\nskin=12\n",
     .error = "Invalid data type for 'caption'"},
    {.name = "CaptionAsBytes",
     .currentKey = "[General]\napplication=19\ncaption=@ByteArray(abc)\nsecurity=0\nskin=12\n",
     .error = "Invalid data type for 'caption'"},
    {.name = "CaptionWithoutValue",
     .currentKey = "[General]\napplication=19\ncaption=@Invalid()\nsecurity=0\nskin=12\n",
     .error = "Invalid data type for 'caption'"},
    {.name = "BothKeysAndCurrentKeyBroken",
     .oldKey = "[General]\nskin=7\n",
     .currentKey = "[General]\ncaption=x\nsecurity=0\nskin=12\n",
     .messages = {Message::Migration},
     .error = "Failed to get data for 'application'"},
};

void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << c.name;
}

class LoadTest : public SettingsStoreTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadTest, LoadsCarriesOverOrRaises) {
    const LoadCase& c = GetParam();
    if (c.oldKey) {
        put(kOldKey, *c.oldKey);
    }
    if (c.currentKey) {
        put(kCurrentKey, *c.currentKey);
    }
    const std::optional<QByteArray> currentBefore = contents(kCurrentKey);

    GameState state = staleState();
    EventRecorder messages;
    const std::string error = loadError(state, messages);

    expectMessages(messages.messages(), c.messages);
    EXPECT_FALSE(QFileInfo::exists(path(kOldKey)));
    if (!c.values) {
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(contents(kCurrentKey), currentBefore);
        return;
    }
    ASSERT_EQ(error, "");
    expectState(state, *c.values);
    if (currentBefore) {
        EXPECT_EQ(contents(kCurrentKey), currentBefore) << "reading wrote to the key";
    } else {
        const std::map<std::string, std::string> written{
            {"skin", std::to_string(c.values->skin)},
            {"application", "19"},
            {"security", "0"},
            {"caption", kDefaultCaption},
        };
        EXPECT_EQ(plainValues(kCurrentKey), written);
    }

    startAfresh();
    GameState next = staleState();
    EventRecorder nextMessages;
    ASSERT_EQ(loadError(next, nextMessages), "");
    EXPECT_TRUE(nextMessages.messages().empty());
    expectState(next, *c.values);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadTest, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A first run where the configuration folder cannot be written ----

struct BlockedCase {
    const char* name;
    const char* obstacle;  // under home, standing where the store wants to write
    bool obstacleIsFolder;
    std::string error;
};

const std::vector<BlockedCase> kBlockedCases = {
    {"FileWhereMakerFolderBelongs", "config/Ombrelux", false,
     "Failed to create key SOFTWARE\\Ombrelux\\Tarvel1.2"},
    {"FileWhereConfigFolderBelongs", "config", false,
     "Failed to create key SOFTWARE\\Ombrelux\\Tarvel1.2"},
    {"FolderWhereKeyFileBelongs", "config/Ombrelux/Tarvel1.2.conf", true,
     "Failed to set data for 'skin'"},
};

void PrintTo(const BlockedCase& c, std::ostream* out) {
    *out << c.name;
}

class BlockedFirstRunTest : public SettingsStoreTest,
                            public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(BlockedFirstRunTest, RaisesAndWritesNothing) {
    const BlockedCase& c = GetParam();
    const QString obstacle = home() + u'/' + QString::fromLatin1(c.obstacle);
    QDir().rmdir(obstacle);
    if (c.obstacleIsFolder) {
        ASSERT_TRUE(QDir().mkpath(obstacle));
    } else {
        QFile file(obstacle);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write("in the way"), 10);
    }
    const QStringList before = filesUnderHome();

    GameState state = staleState();
    EventRecorder messages;
    EXPECT_EQ(loadError(state, messages), c.error);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(filesUnderHome(), before);
    EXPECT_EQ(QFileInfo(obstacle).isDir(), c.obstacleIsFolder);
}

INSTANTIATE_TEST_SUITE_P(Cases, BlockedFirstRunTest, ::testing::ValuesIn(kBlockedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, FailedFirstRunKeepsTheCardBackOfVersion10ForTheNextStart) {
    put(kOldKey, "[General]\nskin=7\n");
    put(QStringLiteral("Ombrelux"), "in the way");

    GameState state = staleState();
    EventRecorder messages;
    EXPECT_EQ(loadError(state, messages), "Failed to create key SOFTWARE\\Ombrelux\\Tarvel1.2");
    expectMessages(messages.messages(), {Message::Migration});
    EXPECT_EQ(contents(kOldKey), QByteArray("[General]\nskin=7\n"));

    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Ombrelux"))));
    GameState next = staleState();
    EventRecorder nextMessages;
    ASSERT_EQ(loadError(next, nextMessages), "");
    expectMessages(nextMessages.messages(), {Message::Migration, Message::FirstRun});
    expectState(next, firstRunWithSkin(7));
    EXPECT_FALSE(QFileInfo::exists(path(kOldKey)));
}

// ---- Saving ----

TEST_F(SettingsStoreTest, SaveWritesPlainIntegersThatTheNextStartReads) {
    GameState state = staleState();
    EventRecorder messages;
    ASSERT_EQ(loadError(state, messages), "");

    ASSERT_EQ(saveError(state, 25, true, 0, "Книга1"), "");
    expectState(state, {25, true, 0, "Книга1"});
    EXPECT_EQ(plainValues(kCurrentKey), (std::map<std::string, std::string>{
                                            {"skin", "25"},
                                            {"security", "1"},
                                            {"application", "0"},
                                            {"caption", "Книга1"},
                                        }));

    // The disguise switched off: no program, stored as -1.
    ASSERT_EQ(saveError(state, 5, false, -1, kDefaultCaption), "");
    EXPECT_EQ(plainValues(kCurrentKey), (std::map<std::string, std::string>{
                                            {"skin", "5"},
                                            {"security", "0"},
                                            {"application", "-1"},
                                            {"caption", kDefaultCaption},
                                        }));

    startAfresh();
    GameState next = staleState();
    EventRecorder nextMessages;
    ASSERT_EQ(loadError(next, nextMessages), "");
    EXPECT_TRUE(nextMessages.messages().empty());
    expectState(next, {5, false, -1, kDefaultCaption});
}

struct CaptionCase {
    const char* name;
    std::string_view saved;
    std::string_view loaded;
};

const std::vector<CaptionCase> kCaptionCases = {
    {"QuotesAndBackslashes", R"(say "hi" to C:\new\table\\ and 'you')",
     R"(say "hi" to C:\new\table\\ and 'you')"},
    {"IniSyntax", "a=b; c # d [General] e,f", "a=b; c # d [General] e,f"},
    {"BlanksAround", "  indented and trailing  ", "  indented and trailing  "},
    {"LineBreaksAndTab", "first\nsecond\r\nthird\tend", "first\nsecond\r\nthird\tend"},
    {"NonLatin", "Документ1 — Microsoft Word ✓ 日本語", "Документ1 — Microsoft Word ✓ 日本語"},
    {"EverythingAtOnce", " \"q\" \\ = ; # ,\nПривет", " \"q\" \\ = ; # ,\nПривет"},
    {"LooksLikeAnInteger", "12", "12"},
    {"LooksLikeAList", "one, two", "one, two"},
    {"LooksLikeAQtType", "@ByteArray(x)", "@ByteArray(x)"},
    {"PercentSigns", "%41%%", "%41%%"},
    {"Empty", "", ""},
    {"ZeroCharacterEndsIt", "before\0after"sv, "before"},
};

void PrintTo(const CaptionCase& c, std::ostream* out) {
    *out << c.name;
}

class CaptionTest : public SettingsStoreTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(CaptionTest, SurvivesSaveAndLoad) {
    const CaptionCase& c = GetParam();
    GameState state = staleState();
    ASSERT_EQ(saveError(state, 3, true, 5, std::string(c.saved)), "");
    EXPECT_EQ(state.disguiseCaption, c.saved);

    startAfresh();
    GameState next = staleState();
    EventRecorder messages;
    ASSERT_EQ(loadError(next, messages), "");
    EXPECT_TRUE(messages.messages().empty());
    expectState(next, {3, true, 5, std::string(c.loaded)});
}

INSTANTIATE_TEST_SUITE_P(Cases, CaptionTest, ::testing::ValuesIn(kCaptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, FailedSaveStopsAtTheFirstValueAndReportsIt) {
    put(QStringLiteral("Ombrelux"), "in the way");
    const QStringList before = filesUnderHome();
    GameState state = staleState();

    EXPECT_EQ(saveError(state, 3, false, 11, "new"), "Failed to set data for 'skin'");
    // The field of the failed value was stored before the write; the later ones were not.
    expectState(state, {3, true, 7, "stale"});
    EXPECT_EQ(filesUnderHome(), before);
    EXPECT_EQ(contents(QStringLiteral("Ombrelux")), QByteArray("in the way"));
}

// A file damaged by hand (here: before this process ever read it) is flagged by QSettings
// while it rewrites it; the store must not take that flag for a failed write.
TEST_F(SettingsStoreTest, SaveOverADamagedFileSucceeds) {
    put(kCurrentKey,
        "[General\nnot a value\n\x01\xff\nskin=4\nsecurity=0\napplication=2\ncaption=old\n");
    GameState state = staleState();
    ASSERT_EQ(saveError(state, 6, true, 3, "new"), "");

    startAfresh();
    GameState next = staleState();
    EventRecorder messages;
    ASSERT_EQ(loadError(next, messages), "");
    EXPECT_TRUE(messages.messages().empty());
    expectState(next, {6, true, 3, "new"});
}

TEST_F(SettingsStoreTest, SaveOverADamagedFileInAReadOnlyFolderFails) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes through permission bits, so a read-only folder cannot "
                        "make the write fail; the case runs as an ordinary user";
    }
    put(kCurrentKey, "[General\nnot a value\nskin=4\nsecurity=0\napplication=2\ncaption=old\n");
    const QString folder = path(QStringLiteral("Ombrelux"));
    const QByteArray before = *contents(kCurrentKey);
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
    GameState state = staleState();
    const std::string error = saveError(state, 6, true, 3, "new");
    chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_EQ(error, "Failed to set data for 'skin'");
    EXPECT_EQ(contents(kCurrentKey), before);
}

// ---- What the store touches on disk ----

TEST_F(SettingsStoreTest, NothingButTheKeyFileIsWritten) {
    put(kOldKey, "[General]\nskin=9\n");
    put(QStringLiteral("Pewterix/Tarvel0.9.conf"), "[General]\nskin=1\n");

    GameState state = staleState();
    EventRecorder messages;
    ASSERT_EQ(loadError(state, messages), "");
    ASSERT_EQ(saveError(state, 2, true, 4, "Блокнот"), "");

    EXPECT_EQ(filesUnderHome(),
              QStringList({"config/Ombrelux/Tarvel1.2.conf", "config/Pewterix/Tarvel0.9.conf"}));
    EXPECT_EQ(contents(QStringLiteral("Pewterix/Tarvel0.9.conf")),
              QByteArray("[General]\nskin=1\n"));
}

}  // namespace
}  // namespace tarvel
