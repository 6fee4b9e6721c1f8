// SPDX-License-Identifier: GPL-3.0-or-later
// Settings store tests on temporary configuration folders: loading, first run, carrying over
// from version 1.0, saving, damaged files and folders that cannot be written.
#include "settings/SettingsStore.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "control/EventRecorder.h"

using namespace std::string_view_literals;

namespace tarvel {
namespace {

// Runs loadSettings, saveSettings, storedLanguage and saveWindowPlacement on real files below a
// temporary home. A test typically puts bytes in the key file, calls the store through a wrapper
// that turns RegistryError into text, then compares the Preferences, the recorded messages and the
// bytes on disk. startAfresh() plays the next start by copying the configuration folder to a new
// path. The environment, QSettings' cache, file size limits and signal handling belong to the
// whole process, so a test that changes limits or signals puts them back before it checks its
// results.
const std::string kMigrationText =
    "На вашем компьютере уже запускалась более ранняя версия пасьянса.\n"
    "Все настройки будут автоматически перенесены в новую версию.";
const std::string kFirstRunOpening =
    "Игра ''Тарвель v1.2'' запущена на вашем компьютере впервые.\n"
    "Спасибо, что хоть вообще ее запустили.\n"
    "\n";
const std::string kDefaultCaption = "Документ1 - Microsoft Word";

// Both names are relative to the configuration folder, which path() puts in front.
const QString kCurrentKey = QStringLiteral("Ombrelux/Tarvel1.2.conf");
const QString kOldKey = QStringLiteral("Pewterix/Tarvel1.0.conf");

enum class Message { Migration, FirstRun };

// The signature of the first-run text is free, but it is two lines, the second with a year.
void expectMessages(const std::vector<std::string>& shown, const std::vector<Message>& expected) {
    // Guards expected[i] below. An ASSERT inside a helper leaves only the helper: the calling test
    // is marked as failed but goes on.
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(shown[i]);
        if (expected[i] == Message::Migration) {
            EXPECT_EQ(shown[i], kMigrationText);
            continue;
        }
        // Must hold before the substr below, which throws when the text is shorter than the
        // opening.
        ASSERT_TRUE(shown[i].starts_with(kFirstRunOpening));
        // For a signature of "A\nB 2001" the break is at 1 and the rest is "B 2001". A further
        // line break in that rest, even one at the very end, would make a third line and fails.
        const std::string signature = shown[i].substr(kFirstRunOpening.size());
        const std::size_t lineBreak = signature.find('\n');
        ASSERT_NE(lineBreak, std::string::npos);
        EXPECT_GT(lineBreak, 0u) << "the author's line is empty";
        const std::string maker = signature.substr(lineBreak + 1);
        EXPECT_EQ(maker.find('\n'), std::string::npos);
        // The search accepts a year from 1900 to 2099 anywhere in the line.
        EXPECT_TRUE(std::regex_search(maker, std::regex("(19|20)[0-9][0-9]")));
    }
}

// The four values that a key has to do with on each load and save. On disk disguiseEnabled is
// called security and disguiseProgram is called application; skin and caption keep their names.
struct Values {
    std::int32_t skin;
    bool disguiseEnabled;
    std::int32_t disguiseProgram;
    std::string caption;
};

// Compares the four values and nothing else. Tests about the options or the window's placement
// compare state.options and state.window themselves.
void expectState(const Preferences& state, const Values& expected) {
    EXPECT_EQ(state.skin, expected.skin);
    EXPECT_EQ(state.disguiseEnabled, expected.disguiseEnabled);
    EXPECT_EQ(state.disguiseProgram, expected.disguiseProgram);
    EXPECT_EQ(state.disguiseCaption, expected.caption);
}

// Fields that a load must overwrite, so that a field left alone shows.
Preferences staleState() {
    Preferences state;
    // No load in these tests is expected to give skin 99, program 7 or caption "stale", so any of
    // them left over shows at once. The options and the placement keep their defaults here; tests
    // that need them stale set them after this call.
    state.skin = 99;
    state.disguiseEnabled = true;
    state.disguiseProgram = 7;
    state.disguiseCaption = "stale";
    return state;
}

// An empty result means that the load succeeded. Only RegistryError is turned into text; an
// exception of another type goes through to GoogleTest and fails the test.
std::string loadError(Preferences& state, MessageSink& messages) {
    try {
        loadSettings(state, messages);
    } catch (const RegistryError& error) {
        return error.what();
    }
    return {};
}

// Gives an empty string on success, as loadError does. The state is passed straight on, so after a
// failure it shows which fields the save had already set. Callers that leave out the options save
// the default ones.
std::string saveError(Preferences& state, std::int32_t skin, bool disguiseEnabled,
                      std::int32_t disguiseProgram, const std::string& caption,
                      const GameOptions& options = {}) {
    try {
        saveSettings(state, skin, disguiseEnabled, disguiseProgram, caption, options);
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

    // The newest home. Earlier ones stay in the list and on disk until the test ends.
    QString home() const { return homes_.back()->path(); }
    QString path(const QString& relative) const { return config_ + u'/' + relative; }

    // Replaces the whole file and makes its folders when they are missing. The length comes from
    // the view and not from a closing zero, so bytes of value zero are written like the others.
    // The file is closed when the method returns, before the store opens it.
    void put(const QString& relative, std::string_view bytes) {
        const QString file = path(relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    }

    // Tells a file that is missing or cannot be opened (nullopt) from an empty one (an empty
    // array). Comparisons of before and after rely on this: a key that was absent and is then
    // made, even empty, counts as a change.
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
            // The line is cut at its first equals sign, so "caption=a=b" gives the name "caption"
            // and the value "a=b". Values stay as written, with no quotes or escapes undone, and
            // of a repeated name the last one stays.
            const qsizetype equals = line.indexOf('=');
            if (line.startsWith('[') || equals < 0) {
                continue;
            }
            values[line.left(equals).toStdString()] = line.mid(equals + 1).toStdString();
        }
        return values;
    }

    // Lists files and not folders, hidden ones included, from the whole home and not just the
    // configuration folder, so a temporary or lock file left anywhere below it shows. Paths are
    // relative because the home's own path differs on each run, and sorted because a folder is
    // listed in no fixed order.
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
        // Taken first, because moveToNewHome() overwrites config_. The old folder can still be
        // copied from afterwards, since its QTemporaryDir stays in homes_.
        const QString previous = config_;
        moveToNewHome();
        QDirIterator it(previous, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString copy = path(QDir(previous).relativeFilePath(file));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).absolutePath()));
            // QFile::copy refuses to replace an existing file, which cannot happen here because
            // the new folder starts empty.
            ASSERT_TRUE(QFile::copy(file, copy));
        }
    }

private:
    // The new directory is added first because home() gives the last one in the list. Both
    // variables are set for the whole process and are not put back; the SetUp of the next test
    // points them at its own folders before anything is read.
    void moveToNewHome() {
        homes_.push_back(std::make_unique<QTemporaryDir>());
        ASSERT_TRUE(homes_.back()->isValid());
        config_ = home() + QStringLiteral("/config");
        ASSERT_TRUE(QDir().mkpath(config_));
        qputenv("HOME", QFile::encodeName(home()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_));
    }

    // A QTemporaryDir deletes its folder when it is destroyed, so keeping them all here keeps
    // every earlier home readable until the test ends. They are held by pointer because a
    // QTemporaryDir cannot be copied.
    std::vector<std::unique_ptr<QTemporaryDir>> homes_;
    QString config_;
};

// ---- Loading: first run, carrying over, reading, and the read errors ----

struct LoadCase {
    const char* name = "";
    // None means that the file does not exist, while an empty text means an existing file of no
    // bytes. The store treats the two differently: without either key only the first-run message
    // appears, but an empty old key also brings the migration message.
    std::optional<std::string_view> oldKey = std::nullopt;
    std::optional<std::string_view> currentKey = std::nullopt;
    // In the order in which they are shown, the migration message before the first-run one.
    std::vector<Message> messages = {};
    std::optional<Values> values = std::nullopt;  // after a successful load
    std::string error = {};                       // otherwise
};

// What a start without a current key must load and store when the old key offers no usable skin.
const Values kFirstRun{12, false, 19, kDefaultCaption};
// Only the skin is carried over from the old key; the other three values are those of any first
// run.
Values firstRunWithSkin(std::int32_t skin) {
    return {skin, false, 19, kDefaultCaption};
}
// Ends with a line break, so that further name=value lines can be appended to it directly.
constexpr std::string_view kCurrent =
    "[General]\napplication=4\ncaption=Отчёт за квартал\nsecurity=1\nskin=3\n";
const Values kCurrentValues{3, true, 4, "Отчёт за квартал"};
// The sv suffix matters: the text begins with a zero byte, and a view made from a plain pointer
// would stop there and be empty.
constexpr std::string_view kGarbage = "\x00\x01\xff\xfe=\n\x80skin\x00=7\n[\n=\n\x1b[2J\xc3"sv;

// Of the old key's skins 7, 40 and 0 are carried over, while text, -5 and 4294967303 give 12; the
// last is 2^32 + 7 and would become 7 if cut to 32 bits. In the current key a missing skin,
// application or security stops the load, but a missing caption reads as empty. Any security other
// than 0 counts as on, so 5 and -2147483648 both do. When all values are missing, skin is the one
// reported. Initialisers must follow the order of the fields.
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
    {.name = "OnlyTheHeader",
     .currentKey = "[General]\n",
     .error = "Failed to get data for 'skin'"},
    {.name = "CurrentKeyWithoutSkin",
     .currentKey = "[General]\napplication=19\ncaption=x\nsecurity=0\n",
     .error = "Failed to get data for 'skin'"},
    // A number cut to 32 bits would read 4294967296 as 0 and 4294967299 as 3.
    {.name = "SecurityBeyond32Bits",
     .currentKey = "[General]\napplication=19\ncaption=x\nsecurity=4294967296\nskin=12\n",
     .error = "Invalid data type for 'security'"},
    {.name = "ApplicationBeyond32Bits",
     .currentKey = "[General]\napplication=4294967299\ncaption=x\nsecurity=0\nskin=12\n",
     .error = "Invalid data type for 'application'"},
    {.name = "ApplicationBelow32Bits",
     .currentKey = "[General]\napplication=-2147483649\ncaption=x\nsecurity=0\nskin=12\n",
     .error = "Invalid data type for 'application'"},
    // Bytes that are no UTF-8 read as replacement characters; the values around them stay.
    {.name = "InvalidUtf8InCaption",
     .currentKey = "[General]\napplication=4\ncaption=Отчёт \xff\xfe\xc3 за квартал\n"
                   "security=1\nskin=3\n",
     .values = Values{3, true, 4, "Отчёт \uFFFD\uFFFD\uFFFD за квартал"}},
    {.name = "InvalidUtf8InAName",
     .currentKey = "[General]\napplication=4\ncaption=Отчёт за квартал\nsecurity=1\nsk\xffin=9\n"
                   "skin=3\n",
     .values = kCurrentValues},
    {.name = "InvalidUtf8InSkin",
     .currentKey = "[General]\napplication=19\ncaption=x\nsecurity=0\nskin=1\xff\n",
     .error = "Invalid data type for 'skin'"},
    // What an editor on Windows saves: a byte-order mark and CR LF line ends.
    {.name = "ByteOrderMark",
     .currentKey = "\xef\xbb\xbf[General]\napplication=4\ncaption=Отчёт за квартал\nsecurity=1\n"
                   "skin=3\n",
     .values = kCurrentValues},
    {.name = "ByteOrderMarkBeforeTheFirstValue",
     .currentKey = "\xef\xbb\xbfskin=3\napplication=4\ncaption=Отчёт за квартал\nsecurity=1\n",
     .values = kCurrentValues},
    {.name = "CrLfLineEnds",
     .currentKey =
         "[General]\r\napplication=4\r\ncaption=Отчёт за квартал\r\nsecurity=1\r\nskin=3\r\n",
     .values = kCurrentValues},
    {.name = "DuplicatedKeysTheLastCounts",
     .currentKey = "[General]\nskin=9\napplication=4\ncaption=old\nsecurity=0\nskin=3\n"
                   "caption=Отчёт за квартал\nsecurity=1\n",
     .values = kCurrentValues},
    {.name = "DuplicatedSectionsTheLastCounts",
     .currentKey = "[General]\nskin=9\n[Other]\nskin=8\n[General]\napplication=4\n"
                   "caption=Отчёт за квартал\nsecurity=1\nskin=3\n",
     .values = kCurrentValues},
    // The file's names are those the game writes, letter case included.
    {.name = "KeysInAnotherCase",
     .currentKey = "[General]\nSKIN=3\nSecurity=1\nApplication=4\nCaption=x\n",
     .error = "Failed to get data for 'skin'"},
    {.name = "KeysInAnotherCaseBesideTheRightOnes",
     .currentKey = "[General]\nSKIN=9\nskin=3\nsecurity=1\nSECURITY=0\napplication=4\n"
                   "caption=Отчёт за квартал\nCAPTION=y\n",
     .values = kCurrentValues},
    // QSettings takes the general section's name in any case.
    {.name = "SectionInAnotherCase",
     .currentKey = "[GENERAL]\napplication=4\ncaption=x\nsecurity=1\nskin=3\n",
     .values = Values{3, true, 4, "x"}},
    {.name = "BothKeysAndCurrentKeyBroken",
     .oldKey = "[General]\nskin=7\n",
     .currentKey = "[General]\ncaption=x\nsecurity=0\nskin=12\n",
     .messages = {Message::Migration},
     .error = "Failed to get data for 'application'"},
};

// GoogleTest finds this by its name and argument type and prints the case's name in failures and
// test lists, where it would otherwise dump the bytes of the object.
void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << c.name;
}

// WithParamInterface adds the parameter without a second ::testing::Test base, since the fixture
// already derives from it.
class LoadTest : public SettingsStoreTest, public ::testing::WithParamInterface<LoadCase> {};

// Each case goes through one start, and a successful one through a second. The first checks
// messages, values and the file; the second shows that what lies on disk is enough to give the
// same values again without a message.
TEST_P(LoadTest, LoadsCarriesOverOrRaises) {
    const LoadCase& c = GetParam();
    if (c.oldKey) {
        put(kOldKey, *c.oldKey);
    }
    if (c.currentKey) {
        put(kCurrentKey, *c.currentKey);
    }
    // Empty when the case has no current key; further down that is what tells a first run from a
    // plain read.
    const std::optional<QByteArray> currentBefore = contents(kCurrentKey);

    Preferences state = staleState();
    EventRecorder messages;
    const std::string error = loadError(state, messages);

    expectMessages(messages.messages(), c.messages);
    // Holds for the failing cases too: with both keys present the old one goes even if the current
    // one then cannot be read. It stays when a first run cannot store its values, which a test of
    // its own covers.
    EXPECT_FALSE(QFileInfo::exists(path(kOldKey)));
    if (!c.values) {
        EXPECT_EQ(error, c.error);
        // A load that fails must leave the broken key as it was, so that it can still be mended by
        // hand.
        EXPECT_EQ(contents(kCurrentKey), currentBefore);
        return;
    }
    // Stops here on an error, because the state would then be only partly loaded and the checks
    // below would add noise.
    ASSERT_EQ(error, "");
    expectState(state, *c.values);
    if (currentBefore) {
        EXPECT_EQ(contents(kCurrentKey), currentBefore) << "reading wrote to the key";
    } else {
        // The first run stores its four values at once, for skin 40 as skin=40 with application=19
        // and security=0. Comparing the whole map also rejects any extra name, such as an option
        // nobody chose.
        const std::map<std::string, std::string> written{
            {"skin", std::to_string(c.values->skin)},
            {"application", "19"},
            {"security", "0"},
            {"caption", kDefaultCaption},
        };
        EXPECT_EQ(plainValues(kCurrentKey), written);
    }

    // From here on the current key exists and the old one is gone, so neither message has a reason
    // to appear again.
    startAfresh();
    Preferences next = staleState();
    EventRecorder nextMessages;
    ASSERT_EQ(loadError(next, nextMessages), "");
    EXPECT_TRUE(nextMessages.messages().empty());
    expectState(next, *c.values);
}

// GoogleTest allows only letters, digits and underscores in these names and requires them to be
// unique within the suite, so the name field of a new case must keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, LoadTest, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A 50 MB file of garbage: read in reasonable time, the values after it still found ----

// Random bytes from a fixed seed: the same file on every run.
std::string garbage(std::size_t size) {
    // The standard fixes the number sequence of mt19937 for a given seed, so the bytes are also
    // the same with another standard library. Distributions have no such guarantee, which is why
    // the bytes are cut straight from the raw numbers.
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xff);
    }
    return bytes;
}

struct HugeCase {
    const char* name;
    std::string_view after;  // what follows the garbage
    std::optional<Values> values;
    std::string error;
};

// The second case begins with a line break, which ends the last line of garbage. Without it
// "[General]" would be the tail of that line and not a section header.
const std::vector<HugeCase> kHugeCases = {
    {"GarbageAlone", "", std::nullopt, "Failed to get data for 'skin'"},
    {"ValuesAfterTheGarbage",
     "\n[General]\napplication=4\ncaption=Отчёт за квартал\nsecurity=1\nskin=3\n", kCurrentValues,
     ""},
};

void PrintTo(const HugeCase& c, std::ostream* out) {
    *out << c.name;
}

class HugeFileTest : public SettingsStoreTest, public ::testing::WithParamInterface<HugeCase> {};

TEST_P(HugeFileTest, LoadsOrRaisesAndLeavesTheFileAsItWas) {
    const HugeCase& c = GetParam();
    // 50 * 1024 * 1024 is 52,428,800 bytes, to which the case's own text is added.
    const std::string bytes = garbage(50 * 1024 * 1024) + std::string(c.after);
    put(kCurrentKey, bytes);

    Preferences state = staleState();
    EventRecorder messages;
    const std::string error = loadError(state, messages);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(error, c.error);
    if (c.values) {
        expectState(state, *c.values);
    }
    // Compared inside EXPECT_TRUE on purpose: on a mismatch EXPECT_EQ would try to print both
    // values of 50 MB.
    EXPECT_TRUE(contents(kCurrentKey) == QByteArray::fromStdString(bytes));
}

INSTANTIATE_TEST_SUITE_P(Cases, HugeFileTest, ::testing::ValuesIn(kHugeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A configuration folder that cannot be written or read ----

// Root reads and writes through permission bits. A case with a locked file or folder takes
// that right away from itself while it runs (the capabilities CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH, for this thread), so it shows the same as for an ordinary user.
class WithoutOverridingPermissions {
public:
    // Ends in one of three states. An ordinary user is active at once with nothing to drop. Root
    // is active once the two capabilities are gone, and dropped_ then tells the destructor to
    // bring them back. If either system call fails the object stays inactive, and the caller has
    // to skip its test, since permission bits would not hold root back.
    WithoutOverridingPermissions() {
        if (geteuid() != 0) {
            active_ = true;
            return;
        }
        // Called through syscall because the C library offers no wrapper of its own.
        if (syscall(SYS_capget, &header_, saved_) != 0) {
            return;
        }
        // This version of the interface passes 64 capability bits as two blocks of 32. Both
        // capabilities dropped here lie in the first block, so the second goes back unchanged.
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        // Only the effective set is reduced. The permitted set keeps both capabilities, and that
        // is what allows the destructor to make them effective again.
        reduced[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
        active_ = dropped_ = syscall(SYS_capset, &header_, reduced) == 0;
    }
    // Restores the saved sets only if they were really changed. It must run on the thread that
    // made the object, because capabilities belong to a single thread.
    ~WithoutOverridingPermissions() {
        if (dropped_) {
            syscall(SYS_capset, &header_, saved_);
        }
    }
    // A copy would restore the saved sets a second time, possibly while another object still
    // relies on the reduced ones.
    WithoutOverridingPermissions(const WithoutOverridingPermissions&) = delete;
    WithoutOverridingPermissions& operator=(const WithoutOverridingPermissions&) = delete;

    bool active() const { return active_; }

private:
    // The 0 is the thread to act on and means the calling one.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool active_ = false;
    bool dropped_ = false;
};

enum class Obstacle {
    File,              // a regular file where a folder belongs
    Folder,            // a folder where the key file belongs
    LinkLoop,          // the key file a symbolic link to itself
    LinkToFullDevice,  // the key file a link to a device where every write finds no space
    LockedFolder,      // the key's folder, with the key inside, mode 000
    LockedFile,        // the key file mode 000
};

struct BlockedCase {
    const char* name;
    const char* place;  // under home
    Obstacle obstacle;
    std::string loadError;  // a start with the obstacle in place
    std::string saveError;  // the settings dialog's OK with it
};

// The two texts tell how far the store got: it could not make the key at all, or the key could be
// made or was there but its first value, skin, could not be written.
const std::string kCannotCreate = "Failed to create key SOFTWARE\\Ombrelux\\Tarvel1.2";
const std::string kCannotSet = "Failed to set data for 'skin'";

// With a file in the place of a folder the two operations differ: a start reports that the key
// cannot be created, while a save reports the first value it could not set. A key file that is
// there but locked fails already when it is read, so it is not mistaken for a first run, unlike
// the locked folder.
const std::vector<BlockedCase> kBlockedCases = {
    {"FileWhereMakerFolderBelongs", "config/Ombrelux", Obstacle::File, kCannotCreate, kCannotSet},
    {"FileWhereConfigFolderBelongs", "config", Obstacle::File, kCannotCreate, kCannotSet},
    {"FolderWhereKeyFileBelongs", "config/Ombrelux/Tarvel1.2.conf", Obstacle::Folder, kCannotSet,
     kCannotSet},
    {"LinkLoopWhereKeyFileBelongs", "config/Ombrelux/Tarvel1.2.conf", Obstacle::LinkLoop,
     kCannotSet, kCannotSet},
    {"KeyFileLinkedToDevFull", "config/Ombrelux/Tarvel1.2.conf", Obstacle::LinkToFullDevice,
     kCannotSet, kCannotSet},
    // The key cannot be seen, so the start takes itself for a first run, which cannot write.
    {"KeyFolderUnreadable", "config/Ombrelux", Obstacle::LockedFolder, kCannotSet, kCannotSet},
    {"KeyFileUnreadable", "config/Ombrelux/Tarvel1.2.conf", Obstacle::LockedFile,
     "Failed to get data for 'skin'", kCannotSet},
};

void PrintTo(const BlockedCase& c, std::ostream* out) {
    *out << c.name;
}

class BlockedTest : public SettingsStoreTest, public ::testing::WithParamInterface<BlockedCase> {
protected:
    // Every entry under home with its kind, size and contents, links not followed: a link
    // or device replaced by a plain file shows.
    std::vector<std::string> snapshot() const {
        std::vector<std::string> entries;
        // QDir::System is needed for the obstacles themselves: without it device files and links
        // that lead nowhere are left out of the listing.
        QDirIterator it(home(),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString entry = it.next();
            struct stat info {};
            // lstat describes the link itself. stat would follow it, which fails on a link to
            // itself and would report the device behind the other one.
            EXPECT_EQ(lstat(QFile::encodeName(entry).constData(), &info), 0);
            // The mode is written in octal with its type bits, so a plain file with rights 0644
            // reads as 100644 and a folder with 0755 as 40755. A change of kind or of rights
            // therefore changes the line.
            QString line = QDir(home()).relativeFilePath(entry) + QStringLiteral(" mode ") +
                           QString::number(info.st_mode, 8);
            // Contents are read from regular files only, as a read from the full device would
            // never come to an end. They are written in hex so that any byte can be compared and
            // printed; "?" stands for a file that could not be opened.
            if (S_ISREG(info.st_mode)) {
                QFile file(entry);
                line += QStringLiteral(" ") +
                        QString::fromLatin1(
                            (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"))
                                .toHex());
            }
            entries.push_back(line.toStdString());
        }
        std::sort(entries.begin(), entries.end());
        return entries;
    }
};

// Sets up the obstacle, takes a snapshot, tries a load and a save with the obstacle in place, and
// takes the snapshot again. The snapshots lie outside the locked stretch, because inside it the
// key could not be read and would be recorded differently.
TEST_P(BlockedTest, RaisesAndChangesNothing) {
    const BlockedCase& c = GetParam();
    const QString place = home() + u'/' + QString::fromLatin1(c.place);
    const QByteArray placeName = QFile::encodeName(place);
    // Clears the way where the place is the empty configuration folder that SetUp made. For the
    // other places nothing is there yet and the call fails, which does no harm, so its result is
    // not checked.
    QDir().rmdir(place);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(place).absolutePath()));
    switch (c.obstacle) {
        case Obstacle::File: {
            QFile file(place);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write("in the way"), 10);
            break;
        }
        case Obstacle::Folder:
            ASSERT_TRUE(QDir().mkpath(place));
            break;
        case Obstacle::LinkLoop:
            // A relative target is looked up in the link's own folder, where this name is the link
            // itself, so following it never reaches a file.
            ASSERT_EQ(symlink("Tarvel1.2.conf", placeName.constData()), 0);
            break;
        case Obstacle::LinkToFullDevice: {
            // Root writes into /dev: it gets a device of its own, so that a store that replaced
            // the device with a file would do so here and not to the machine's /dev/full.
            QByteArray device = "/dev/full";
            if (geteuid() == 0) {
                device = QFile::encodeName(home() + QStringLiteral("/full"));
                // Device number 1, 7 is the one Linux gives to /dev/full. Root may still be
                // refused here, for example inside a container, and then the case is skipped.
                if (mknod(device.constData(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
                    GTEST_SKIP() << "run as root, but cannot make a device of its own to link to";
                }
            }
            ASSERT_EQ(symlink(device.constData(), placeName.constData()), 0);
            break;
        }
        case Obstacle::LockedFolder:
        case Obstacle::LockedFile:
            // The key is written while it is still accessible. The lock itself comes later, after
            // the snapshot.
            put(kCurrentKey, kCurrent);
            break;
    }
    const std::vector<std::string> before = snapshot();

    std::string loaded;
    std::string saved;
    std::vector<std::string> shown;
    {
        // Empty for the obstacles that need no lock, so their cases run with the rights of the
        // test process unchanged.
        std::optional<WithoutOverridingPermissions> locked;
        if (c.obstacle == Obstacle::LockedFolder || c.obstacle == Obstacle::LockedFile) {
            locked.emplace();
            if (!locked->active()) {
                GTEST_SKIP() << "run as root without the right to drop its override of "
                                "permission bits, so a locked file cannot be made";
            }
            // Possible even after the rights are dropped, since changing the mode of a file one
            // owns does not depend on them. For the locked folder the place is the folder,
            // otherwise the key file.
            ASSERT_EQ(chmod(placeName.constData(), 0), 0);
        }
        Preferences state = staleState();
        EventRecorder messages;
        // The results are only collected here and compared after the lock is lifted, so a failed
        // comparison cannot leave the folder locked and in the way of its removal.
        loaded = loadError(state, messages);
        shown = messages.messages();
        // A state of its own, so that the save does not depend on what the failed load left
        // behind.
        Preferences saving = staleState();
        saved = saveError(saving, 3, false, 11, "new");
        if (locked) {
            // The rights return first, then the usual modes. Both have to be back before the
            // snapshot below, which records the modes and reads the key's contents.
            locked.reset();
            ASSERT_EQ(
                chmod(placeName.constData(), c.obstacle == Obstacle::LockedFolder ? 0755 : 0644),
                0);
        }
    }
    EXPECT_EQ(loaded, c.loadError);
    EXPECT_EQ(saved, c.saveError);
    // No message appears even where the start takes itself for a first run: the first-run text is
    // held back until the values could be stored.
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, BlockedTest, ::testing::ValuesIn(kBlockedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers the order of steps in carrying over: the old key may be removed only after the new one is
// stored. Otherwise a failure in between would lose the skin, which then exists nowhere else.
TEST_F(SettingsStoreTest, FailedFirstRunKeepsTheCardBackOfVersion10ForTheNextStart) {
    put(kOldKey, "[General]\nskin=7\n");
    // A plain file with the name of the key's folder, so that the folder cannot be made.
    put(QStringLiteral("Ombrelux"), "in the way");

    Preferences state = staleState();
    EventRecorder messages;
    EXPECT_EQ(loadError(state, messages), "Failed to create key SOFTWARE\\Ombrelux\\Tarvel1.2");
    // The migration text comes before the attempt to create the key and the first-run text after
    // it, so only the first is seen here. Both appear at the next start, which does the whole work
    // again.
    expectMessages(messages.messages(), {Message::Migration});
    EXPECT_EQ(contents(kOldKey), QByteArray("[General]\nskin=7\n"));

    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Ombrelux"))));
    Preferences next = staleState();
    EventRecorder nextMessages;
    ASSERT_EQ(loadError(next, nextMessages), "");
    expectMessages(nextMessages.messages(), {Message::Migration, Message::FirstRun});
    expectState(next, firstRunWithSkin(7));
    EXPECT_FALSE(QFileInfo::exists(path(kOldKey)));
}

// ---- Saving ----

TEST_F(SettingsStoreTest, SaveWritesPlainIntegersThatTheNextStartReads) {
    Preferences state = staleState();
    EventRecorder messages;
    ASSERT_EQ(loadError(state, messages), "");

    // Program 0 is a stored value like any other; having no program is -1, as in the second save
    // below.
    ASSERT_EQ(saveError(state, 25, true, 0, "Книга1"), "");
    expectState(state, {25, true, 0, "Книга1"});
    // Exactly four names: the options were left at their defaults and never chosen, so none of
    // them may turn up in the file.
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
    Preferences next = staleState();
    EventRecorder nextMessages;
    ASSERT_EQ(loadError(next, nextMessages), "");
    EXPECT_TRUE(nextMessages.messages().empty());
    expectState(next, {5, false, -1, kDefaultCaption});
}

// ---- The game's options ----

// Each option read from the key as a hand may have left it: missing, damaged, or one of its
// two values. A damaged one says so and takes its default; the others, and the four values,
// still load.
TEST_F(SettingsStoreTest, OptionsLoadTheirValuesOrTheirDefaults) {
    const std::string four =
        "[General]\napplication=4\ncaption=Отчёт за квартал\nsecurity=1\nskin=3\n";
    // The options stand in the order tableScaling, undoSteps, resumeGame, showVerdict,
    // winnableOnly. undoSteps runs the other way round from the rest: 0 in the file gives true and
    // 1 gives false. A number other than 0 and 1 is damaged here, unlike security, where 5 counts
    // as on. With two damaged options the messages follow the order of the fields.
    const struct {
        const char* lines;
        GameOptions options;
        std::vector<std::string> messages;
    } cases[] = {
        {"", {}, {}},
        {"tableScaling=1\nundoSteps=0\nresumeGame=1\nshowVerdict=1\nwinnableOnly=1\n",
         {true, true, true, true, true},
         {}},
        {"tableScaling=0\nundoSteps=1\nresumeGame=0\nshowVerdict=0\nwinnableOnly=0\n", {}, {}},
        {"tableScaling=yes\nundoSteps=0\n",
         {false, true, false},
         {"message Invalid data type for 'tableScaling'"}},
        {"tableScaling=1\nundoSteps=7\nresumeGame=-1\n",
         {true, false, false},
         {"message Invalid data type for 'undoSteps'",
          "message Invalid data type for 'resumeGame'"}},
        {"resumeGame=\"1, 2\"\n", {}, {"message Invalid data type for 'resumeGame'"}},
        {"tableScaling=99999999999\n", {}, {"message Invalid data type for 'tableScaling'"}},
        {"winnableOnly=1\nshowVerdict=2\n",
         {false, false, false, false, true},
         {"message Invalid data type for 'showVerdict'"}},
        {"showVerdict=1\nwinnableOnly=on\n",
         {false, false, false, true, false},
         {"message Invalid data type for 'winnableOnly'"}},
        {"showVerdict=\nwinnableOnly=-1\n",
         {},
         {"message Invalid data type for 'showVerdict'",
          "message Invalid data type for 'winnableOnly'"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        // Gives each case a new path. At the old one QSettings could answer from its copy of the
        // previous case's file.
        startAfresh();
        put(kCurrentKey, four + c.lines);
        Preferences state = staleState();
        // The defaults are all false, so starting from true shows any option that the load leaves
        // alone when its line is missing.
        state.options = {true, true, true, true, true};
        EventRecorder messages;
        // A damaged option must not stop the load; it is reported as a message and not raised as
        // an error.
        ASSERT_EQ(loadError(state, messages), "");
        EXPECT_EQ(messages.take(), c.messages);
        EXPECT_EQ(state.options, c.options);
        expectState(state, {3, true, 4, "Отчёт за квартал"});
    }
}

// The options join the four values once a player chooses one, and stay in the key from then
// on; a key whose options were never chosen holds the four values alone, as before.
TEST_F(SettingsStoreTest, OptionsAreWrittenOnceChosenAndReadBack) {
    Preferences state = staleState();
    EventRecorder messages;
    ASSERT_EQ(loadError(state, messages), "");
    EXPECT_EQ(state.options, GameOptions{}) << "a first run";
    // Drops the first-run message, so that the check at the end sees only what later loads have
    // added.
    messages.take();
    const GameOptions firstChosen{false, true, false, false, true};
    ASSERT_EQ(saveError(state, 5, false, -1, kDefaultCaption, firstChosen), "");
    // Of the five options only the two that differ from their defaults are written, undo as 0 and
    // winnableOnly as 1. The three left at their defaults do not appear yet.
    EXPECT_EQ(plainValues(kCurrentKey), (std::map<std::string, std::string>{
                                            {"skin", "5"},
                                            {"security", "0"},
                                            {"application", "-1"},
                                            {"caption", kDefaultCaption},
                                            {"undoSteps", "0"},
                                            {"winnableOnly", "1"},
                                        }));
    EXPECT_EQ(state.options, firstChosen);

    // The reverse of the first choice in all five places. The two options already in the key are
    // now back at their defaults, and the other three are written for the first time.
    const GameOptions thenChosen{true, false, true, true, false};
    ASSERT_EQ(saveError(state, 5, false, -1, kDefaultCaption, thenChosen), "");
    startAfresh();
    Preferences next = staleState();
    ASSERT_EQ(loadError(next, messages), "");
    EXPECT_EQ(next.options, thenChosen);
    EXPECT_EQ(plainValues(kCurrentKey).at("undoSteps"), "1") << "switched off, still there";
    EXPECT_EQ(plainValues(kCurrentKey).at("winnableOnly"), "0") << "switched off, still there";

    // All defaults again. Since every name is in the key by now, each must be rewritten with its
    // off value and not be left at the old one or dropped.
    ASSERT_EQ(saveError(next, 5, false, -1, kDefaultCaption, {}), "");
    EXPECT_EQ(plainValues(kCurrentKey).at("tableScaling"), "0");
    EXPECT_EQ(plainValues(kCurrentKey).at("resumeGame"), "0");
    EXPECT_EQ(plainValues(kCurrentKey).at("showVerdict"), "0");
    EXPECT_TRUE(messages.events.empty()) << "no message at the later start";
}

// The language as a hand may have left it: one of its three values is read, anything else
// says so and leaves the desktop's language, while the options beside it still load. The start
// reads it before anything is shown, and so takes the same values silently.
TEST_F(SettingsStoreTest, LanguageLoadsItsValueOrTheDesktops) {
    const std::string four =
        "[General]\napplication=4\ncaption=Отчёт за квартал\nsecurity=1\nskin=3\n";
    const std::string damaged = "message Invalid data type for 'language'";
    // Values are compared exactly, letter case and blanks included: EN and a quoted " en" are both
    // damaged. A name without a value counts the same as a missing line and brings no message.
    const struct {
        const char* lines;
        std::string language;
        std::vector<std::string> messages;
    } cases[] = {
        {"", kLanguageAsDesktop, {}},
        {"language=\n", kLanguageAsDesktop, {}},
        {"language=ru\n", kLanguageRussian, {}},
        {"language=en\n", kLanguageEnglish, {}},
        {"language=de\n", kLanguageAsDesktop, {damaged}},
        {"language=EN\n", kLanguageAsDesktop, {damaged}},
        {"language=en-GB\n", kLanguageAsDesktop, {damaged}},
        {"language=\" en\"\n", kLanguageAsDesktop, {damaged}},
        {"language=1\n", kLanguageAsDesktop, {damaged}},
        {"language=\"en, ru\"\n", kLanguageAsDesktop, {damaged}},
        {"language=@ByteArray(en)\n", kLanguageAsDesktop, {damaged}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        startAfresh();
        put(kCurrentKey, four + "showVerdict=1\nwinnableOnly=1\n" + c.lines);
        // Asked before the load, as at a real start. It has no message sink, so a damaged value
        // can only show in the result, which must agree with the load's.
        EXPECT_EQ(storedLanguage(), c.language);
        Preferences state = staleState();
        // The stale state has the default language, which would hide a load that skips the field.
        state.options.language = "stale";
        EventRecorder messages;
        ASSERT_EQ(loadError(state, messages), "");
        EXPECT_EQ(messages.take(), c.messages);
        GameOptions expected{false, false, false, true, true};
        expected.language = c.language;
        EXPECT_EQ(state.options, expected);
        expectState(state, {3, true, 4, "Отчёт за квартал"});
    }
}

// Without a key, or with a key that cannot be read, the start takes the desktop's language.
TEST_F(SettingsStoreTest, LanguageOfAStartWithoutAReadableKeyIsTheDesktops) {
    EXPECT_EQ(storedLanguage(), kLanguageAsDesktop) << "no key";
    // The suffix keeps the text whole across its zero bytes; without it the file would be empty
    // and not damaged.
    put(kCurrentKey, "\x00\x01\xff\xfe=\n\x80language\x00=en\n[\n"sv);
    EXPECT_EQ(storedLanguage(), kLanguageAsDesktop) << "a damaged key";
}

// The language joins the key once a player chooses one, stays in it when the desktop's is
// chosen again, and is read back by the next start.
TEST_F(SettingsStoreTest, LanguageIsWrittenOnceChosenAndReadBack) {
    Preferences state = staleState();
    EventRecorder messages;
    ASSERT_EQ(loadError(state, messages), "");
    messages.take();
    ASSERT_EQ(saveError(state, 5, false, -1, kDefaultCaption, {}), "");
    EXPECT_FALSE(plainValues(kCurrentKey).contains("language")) << "never chosen";

    // The desktop's language comes last on purpose. By then the key holds the name from the
    // earlier rounds, so the save has to write it although it is the default; in a key that never
    // had it, it would stay out, as the check above shows.
    for (const char* language : {kLanguageEnglish, kLanguageRussian, kLanguageAsDesktop}) {
        SCOPED_TRACE(language);
        GameOptions chosen;
        chosen.language = language;
        ASSERT_EQ(saveError(state, 5, false, -1, kDefaultCaption, chosen), "");
        EXPECT_EQ(plainValues(kCurrentKey).at("language"), language);
        // The later rounds save into this copy, which brings along the language stored in the
        // round before.
        startAfresh();
        EXPECT_EQ(storedLanguage(), language);
        Preferences next = staleState();
        ASSERT_EQ(loadError(next, messages), "");
        EXPECT_EQ(next.options, chosen);
    }
    EXPECT_TRUE(messages.events.empty()) << "no message at the later starts";
}

struct CaptionCase {
    const char* name;
    // The text given to the save and the text expected from the next start. They differ only for
    // the caption with a zero character inside.
    std::string_view saved;
    std::string_view loaded;
};

// The texts contain what the file format itself uses: quotes, backslashes, equals signs, comment
// signs, commas and line breaks, blanks at the ends, and forms that QSettings could read as a
// number, a list or one of its own types. Unescaped, "one, two" would come back as a list, which
// the load refuses. The last case saves 12 characters, zero included, and loads the 6 before it.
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
    Preferences state = staleState();
    // No load comes first, so the save also has to make the key and its folder.
    ASSERT_EQ(saveError(state, 3, true, 5, std::string(c.saved)), "");
    // The state in memory keeps the caption exactly as given, with the part after a zero
    // character; only the stored one is shortened.
    EXPECT_EQ(state.disguiseCaption, c.saved);

    startAfresh();
    Preferences next = staleState();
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
    Preferences state = staleState();

    EXPECT_EQ(saveError(state, 3, false, 11, "new"), "Failed to set data for 'skin'");
    // The field of the failed value was stored before the write; the later ones were not.
    expectState(state, {3, true, 7, "stale"});
    // A failed save must not leave a half-written or temporary file behind either.
    EXPECT_EQ(filesUnderHome(), before);
    EXPECT_EQ(contents(QStringLiteral("Ombrelux")), QByteArray("in the way"));
}

// A disk that is full when the settings dialog's OK writes (here: a limit on the size of the
// files this process writes, which binds root too): the key stays as it was.
TEST_F(SettingsStoreTest, SaveWithoutRoomFailsAndKeepsTheKey) {
    put(kCurrentKey, kCurrent);
    const QByteArray before = *contents(kCurrentKey);
    Preferences state = staleState();

    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit saved = limit;
    // Only the soft limit is lowered. The hard one stays, so that an ordinary user can also raise
    // the limit again. 16 bytes are fewer than the caption alone needs.
    limit.rlim_cur = 16;
    // A write beyond the limit sends this signal, which by default ends the process. Ignored, it
    // lets the write fail with an error that the store can report. It is set before the limit and
    // restored after it, so that no moment in between is unprotected.
    const sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    // Kept for later: a failed check prints, and under the limit that output could not be written
    // to a file either.
    const std::string error = saveError(state, 21, false, 11, "a caption longer than the limit");
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);

    EXPECT_EQ(error, "Failed to set data for 'skin'");
    // The skin is set in memory before its write fails, so it is 21, while the three other fields
    // keep their stale values.
    expectState(state, {21, true, 7, "stale"});
    EXPECT_EQ(contents(kCurrentKey), before);
}

// Two copies of the game, each pressing OK over and over: whenever the key is looked at, it
// holds one copy's save whole, never values of both.
TEST_F(SettingsStoreTest, SavesOfTwoCopiesAtOnceLeaveOneWholeSave) {
    // The two saves differ in all four values, so a file that mixes them matches neither.
    const Values mine{3, true, 4, "Copy one"};
    const Values theirs{21, false, -1, "Copy two"};
    const auto fileOf = [](const Values& v) {
        return std::map<std::string, std::string>{
            {"skin", std::to_string(v.skin)},
            {"security", v.disguiseEnabled ? "1" : "0"},
            {"application", std::to_string(v.disguiseProgram)},
            {"caption", v.caption},
        };
    };
    // Puts one whole save in place before the second process starts.
    Preferences state = staleState();
    ASSERT_EQ(saveError(state, mine.skin, mine.disguiseEnabled, mine.disguiseProgram, mine.caption),
              "");
    constexpr int kSaves = 300;

    // The child inherits the environment and with it the same configuration folder, so both
    // processes write the same key file.
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        Preferences copy = staleState();
        for (int i = 0; i < kSaves; ++i) {
            if (!saveError(copy, theirs.skin, theirs.disguiseEnabled, theirs.disguiseProgram,
                           theirs.caption)
                     .empty()) {
                // _exit skips destructors and exit handlers. With an ordinary exit or return the
                // child would go on as a second test run and delete the temporary home that the
                // parent still uses. Its only way to report a failure is this status, as checks
                // made in the child would not reach the parent's results.
                _exit(1);
            }
        }
        _exit(0);
    }
    std::vector<std::map<std::string, std::string>> seen;
    for (int i = 0; i < kSaves; ++i) {
        EXPECT_EQ(
            saveError(state, mine.skin, mine.disguiseEnabled, mine.disguiseProgram, mine.caption),
            "");
        // Each look comes after an own save and at any point of the other copy's. Looks are
        // collected now and compared after the child has ended, which keeps the two loops running
        // closely together.
        seen.push_back(plainValues(kCurrentKey));
    }
    int status = 0;
    // Also reaps the child, and makes sure that the last look, the 301st, is taken when nobody
    // writes any more.
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other copy's save failed";
    seen.push_back(plainValues(kCurrentKey));

    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_TRUE(seen[i] == fileOf(mine) || seen[i] == fileOf(theirs)) << "look " << i;
    }
    startAfresh();
    Preferences next = staleState();
    EventRecorder messages;
    ASSERT_EQ(loadError(next, messages), "");
    // Which copy saves last is not determined, so either is right; the skin then tells which of
    // the two whole sets to expect.
    EXPECT_TRUE(next.skin == mine.skin || next.skin == theirs.skin);
    expectState(next, next.skin == mine.skin ? mine : theirs);
}

// A file damaged by hand (here: before this process ever read it) is flagged by QSettings
// while it rewrites it; the store must not take that flag for a failed write.
TEST_F(SettingsStoreTest, SaveOverADamagedFileSucceeds) {
    put(kCurrentKey,
        "[General\nnot a value\n\x01\xff\nskin=4\nsecurity=0\napplication=2\ncaption=old\n");
    Preferences state = staleState();
    // Works on the damaged file without an earlier load. The result has to be readable again, as
    // the load after it shows.
    ASSERT_EQ(saveError(state, 6, true, 3, "new"), "");

    startAfresh();
    Preferences next = staleState();
    EventRecorder messages;
    ASSERT_EQ(loadError(next, messages), "");
    EXPECT_TRUE(messages.messages().empty());
    expectState(next, {6, true, 3, "new"});
}

TEST_F(SettingsStoreTest, SaveOverADamagedFileInAReadOnlyFolderFails) {
    put(kCurrentKey, "[General\nnot a value\nskin=4\nsecurity=0\napplication=2\ncaption=old\n");
    const QString folder = path(QStringLiteral("Ombrelux"));
    const QByteArray before = *contents(kCurrentKey);
    std::string error;
    {
        const WithoutOverridingPermissions locked;
        if (!locked.active()) {
            GTEST_SKIP() << "run as root without the right to drop its override of permission "
                            "bits, so a read-only folder cannot make the write fail";
        }
        // Locks the folder and not the file: the key may still be opened for writing, but no file
        // can be made, renamed or removed beside it. The save must report this and not overwrite
        // the key in some other way.
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
        Preferences state = staleState();
        error = saveError(state, 6, true, 3, "new");
    }
    // Done before the checks and without one of its own, so that the folder can be removed with
    // the rest of the home whatever the result.
    chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_EQ(error, "Failed to set data for 'skin'");
    EXPECT_EQ(contents(kCurrentKey), before);
}

// ---- The window's placement, read beside the four values and stored as the game ends ----

struct PlacementCase {
    const char* name;
    std::optional<std::string_view> after;  // what follows the four values; none: no key at all
    // A width or height of 0 and a state that is not maximised are the defaults, expected for
    // every value that is missing or damaged.
    WindowPlacement placement;
};

// A damaged value takes its default and leaves the others as they are.
const std::vector<PlacementCase> kPlacementCases = {
    {"NoKeyAtAll", std::nullopt, {}},
    {"NoneKept", "", {}},
    {"Kept", "windowWidth=1280\nwindowHeight=1000\nwindowMaximised=1\n", {1280, 1000, true}},
    {"MaximisedAs5", "windowWidth=900\nwindowHeight=700\nwindowMaximised=5\n", {900, 700, true}},
    {"OnlyTheState", "windowMaximised=1\n", {0, 0, true}},
    {"WidthAsText", "windowWidth=wide\nwindowHeight=700\nwindowMaximised=0\n", {0, 700, false}},
    {"HeightBeyond32Bits", "windowWidth=900\nwindowHeight=4294967296\n", {900, 0, false}},
    {"MaximisedAsWord",
     "windowWidth=900\nwindowHeight=700\nwindowMaximised=true\n",
     {900, 700, false}},
    {"WidthAsAList", "windowWidth=1, 2\nwindowHeight=700\n", {0, 700, false}},
};

void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << c.name;
}

class PlacementLoadTest : public SettingsStoreTest,
                          public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementLoadTest, ReadsThePlacementAndTakesTheDefaultForADamagedValue) {
    const PlacementCase& c = GetParam();
    if (c.after) {
        put(kCurrentKey, std::string(kCurrent) + std::string(*c.after));
    }
    const std::optional<QByteArray> before = contents(kCurrentKey);
    Preferences state = staleState();
    // Differs from the defaults in all three fields, so a field that the load does not touch
    // shows.
    state.window = {5, 6, true};
    EventRecorder messages;
    ASSERT_EQ(loadError(state, messages), "");
    EXPECT_EQ(state.window, c.placement);
    if (before) {
        expectState(state, kCurrentValues);
        // Damaged placement values are passed over in silence, whereas a damaged option brings a
        // message.
        EXPECT_TRUE(messages.messages().empty());
        EXPECT_EQ(contents(kCurrentKey), before) << "reading wrote to the key";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlacementLoadTest, ::testing::ValuesIn(kPlacementCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same convention as saveError: an empty string for success, else the text of the
// RegistryError.
std::string placementSaveError(const WindowPlacement& placement) {
    try {
        saveWindowPlacement(placement);
    } catch (const RegistryError& error) {
        return error.what();
    }
    return {};
}

TEST_F(SettingsStoreTest, TheSavedPlacementIsThreeIntegersBesideTheFourValues) {
    put(kCurrentKey, kCurrent);
    ASSERT_EQ(placementSaveError({1280, 1000, true}), "");
    // The placement is added to a key that already holds the four values, and these must come
    // through unchanged. The flag is stored as 1 or 0 like the options.
    EXPECT_EQ(plainValues(kCurrentKey), (std::map<std::string, std::string>{
                                            {"skin", "3"},
                                            {"security", "1"},
                                            {"application", "4"},
                                            {"caption", "Отчёт за квартал"},
                                            {"windowWidth", "1280"},
                                            {"windowHeight", "1000"},
                                            {"windowMaximised", "1"},
                                        }));
    ASSERT_EQ(placementSaveError({900, 700, false}), "");
    // A missing name would give an empty string here and fail the comparison; at() would throw
    // instead.
    EXPECT_EQ(plainValues(kCurrentKey)["windowMaximised"], "0");

    startAfresh();
    Preferences next = staleState();
    EventRecorder messages;
    ASSERT_EQ(loadError(next, messages), "");
    expectState(next, kCurrentValues);
    EXPECT_EQ(next.window, (WindowPlacement{900, 700, false}));
}

// A key removed while the game ran: made again with the placement alone, it would stop every
// later start for want of its skin.
TEST_F(SettingsStoreTest, AKeyThatIsGoneIsNotMadeForThePlacement) {
    // Reported as a success: leaving the placement unsaved is no error when there is no key to put
    // it in.
    ASSERT_EQ(placementSaveError({1280, 1000, true}), "");
    EXPECT_EQ(filesUnderHome(), QStringList());
}

TEST_F(SettingsStoreTest, APlacementWithoutRoomFailsAndKeepsTheKey) {
    put(kCurrentKey, kCurrent);
    const QByteArray before = *contents(kCurrentKey);
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit saved = limit;
    // The limit is far below the size of the key that is already there, so any rewrite of the file
    // runs into it. The signal, the limit and the late checks follow the same order as in the test
    // of a save without room.
    limit.rlim_cur = 16;
    const sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const std::string error = placementSaveError({1280, 1000, true});
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    // The width is the first of the three to be written, so it is the one named in the error.
    EXPECT_EQ(error, "Failed to set data for 'windowWidth'");
    EXPECT_EQ(contents(kCurrentKey), before);
}

// ---- What the store touches on disk ----

TEST_F(SettingsStoreTest, NothingButTheKeyFileIsWritten) {
    put(kOldKey, "[General]\nskin=9\n");
    // A neighbour in the old key's folder. Carrying over may remove the old key alone, not the
    // folder or other files in it.
    put(QStringLiteral("Pewterix/Tarvel0.9.conf"), "[General]\nskin=1\n");

    Preferences state = staleState();
    EventRecorder messages;
    ASSERT_EQ(loadError(state, messages), "");
    ASSERT_EQ(saveError(state, 2, true, 4, "Блокнот"), "");

    // The old key is gone and the new one is there, with no lock or temporary file beside them
    // after a first run and a save.
    EXPECT_EQ(filesUnderHome(),
              QStringList({"config/Ombrelux/Tarvel1.2.conf", "config/Pewterix/Tarvel0.9.conf"}));
    EXPECT_EQ(contents(QStringLiteral("Pewterix/Tarvel0.9.conf")),
              QByteArray("[General]\nskin=1\n"));
}

}  // namespace
}  // namespace tarvel
