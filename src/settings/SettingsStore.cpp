// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store over QSettings' native format: on Linux one ini file per key.
#include "settings/SettingsStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QVariant>

#include <cerrno>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <utility>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include "tarvel/Version.h"

// How the values look in the file. QSettings reads every ini value back as text, so an
// integer is told by its text: the whole text must be a decimal signed 32-bit number, an
// optional '-' and digits, nothing else ("+7", "7.0", "0x7", "true" and 2147483648 are of the
// wrong type, an empty value too). QSettings drops blanks around an unquoted value and the
// quotes around a quoted one, so "skin = 7" and skin="7" read as 7; a "@Variant(...)" holding
// an int is taken as well. The game writes its integers as that plain text ("skin=12",
// "application=-1", "security=0"), so its own writes read back unchanged. The caption is text:
// QSettings quotes and escapes it, so any text survives; a value that QSettings reads as
// something else (a list such as "a, b", "@ByteArray(...)", "@Invalid()", a "@Variant(...)"
// of another type) is of the wrong type.

namespace tarvel {
namespace {

constexpr std::int32_t kNothingCarriedOver = -1;

constexpr const char* kTextMigration =
    "На вашем компьютере уже запускалась более ранняя версия пасьянса.\n"
    "Все настройки будут автоматически перенесены в новую версию.";
constexpr const char* kTextFirstRun = "Игра ''Тарвель v" TARVEL_VERSION
                                      "'' запущена на вашем компьютере впервые.\n"
                                      "Спасибо, что хоть вообще ее запустили.\n"
                                      "\n"
                                      "С уважением, разработчики «Тарвеля»\n"
                                      "Ombrelux, 2026";

constexpr const char* kSkin = "skin";
constexpr const char* kSecurity = "security";
constexpr const char* kApplication = "application";
constexpr const char* kCaption = "caption";

std::string failedToGet(const char* name) {
    return std::string("Failed to get data for '") + name + "'";
}
std::string invalidType(const char* name) {
    return std::string("Invalid data type for '") + name + "'";
}
std::string failedToSet(const char* name) {
    return std::string("Failed to set data for '") + name + "'";
}

#ifdef Q_OS_WIN
// On Windows the key is the registry key itself, which QSettings' native format opens by its
// path: HKEY_CURRENT_USER\Software\<organisation>\<application>.
QString makerKey(const char* organisation) {
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\") + QString::fromLatin1(organisation);
}

QString keyFile(const char* organisation, const char* application) {
    return makerKey(organisation) + u'\\' + QString::fromLatin1(application);
}

bool keyExists(const QString& key) {
    const qsizetype split = key.lastIndexOf(u'\\');
    return QSettings(key.left(split), QSettings::NativeFormat)
        .childGroups()
        .contains(key.mid(split + 1));
}

// Keys need no folder.
bool makeKeyFolder(const QString&) {
    return true;
}

bool writableKeyPlace(const QString&) {
    return true;
}
#else
// The file QSettings' native format uses for the key on Linux. Asked afresh on every use, so
// that XDG_CONFIG_HOME is honoured as it stands now and no path is cached for the process.
// Empty when there is no configuration folder at all.
QString keyFile(const char* organisation, const char* application) {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) {
        return {};
    }
    return base + u'/' + QString::fromLatin1(organisation) + u'/' +
           QString::fromLatin1(application) + QStringLiteral(".conf");
}

// A directory or anything else standing at the file's place is not a key; the first run then
// fails on its first write instead of failing on every start.
bool keyExists(const QString& file) {
    return !file.isEmpty() && QFileInfo(file).isFile();
}

bool makeKeyFolder(const QString& file) {
    return QDir().mkpath(QFileInfo(file).absolutePath());
}

// QSettings writes a new file beside the old one and renames it over the old one, following a
// symbolic link to its end first. Where that end is a device, a pipe or a folder, the rename
// would put a plain file in its place (run as root, even over /dev/full), and a link loop would
// be replaced without a word. The key can be written only where a regular file is, or nothing
// yet (a link that leads nowhere then gets its file).
bool writableKeyPlace(const QString& file) {
    const QByteArray path = QFile::encodeName(file);
    struct stat place {};
    if (::lstat(path.constData(), &place) != 0) {
        return true;
    }
    if (::stat(path.constData(), &place) != 0) {
        return errno == ENOENT;
    }
    return S_ISREG(place.st_mode);
}
#endif

std::optional<std::int32_t> integerFrom(const QVariant& value) {
    if (value.typeId() == QMetaType::Int) {
        return value.toInt();
    }
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    const QByteArray text = value.toString().toUtf8();
    const char* const begin = text.constData();
    const char* const end = begin + text.size();
    std::int32_t number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    if (text.isEmpty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return number;
}

// One open key for reading. A file that exists but cannot be read reads as a key without
// values, so its first read fails with the missing-value text.
class KeyReader {
public:
    explicit KeyReader(const QString& file) : settings_(file, QSettings::NativeFormat) {}

    std::int32_t integer(const char* name) const {
        const QString key = QString::fromLatin1(name);
        if (!settings_.contains(key)) {
            throw RegistryError(failedToGet(name));
        }
        if (const std::optional<std::int32_t> number = integerFrom(settings_.value(key))) {
            return *number;
        }
        throw RegistryError(invalidType(name));
    }

    // A missing caption is the empty text; text after a zero character does not count, as
    // with any C string the caption ends up in.
    std::string text(const char* name) const {
        const QString key = QString::fromLatin1(name);
        if (!settings_.contains(key)) {
            return {};
        }
        const QVariant value = settings_.value(key);
        if (value.typeId() != QMetaType::QString) {
            throw RegistryError(invalidType(name));
        }
        QString stored = value.toString();
        if (const qsizetype zero = stored.indexOf(QChar(u'\0')); zero >= 0) {
            stored.truncate(zero);
        }
        return stored.toStdString();
    }

private:
    QSettings settings_;
};

// Writes the values in one go and reports whether they reached the disk.
bool writeValues(const QString& file,
                 std::initializer_list<std::pair<const char*, QString>> values) {
    if (file.isEmpty() || !writableKeyPlace(file)) {
        return false;
    }
    // QSettings keeps only the first error it meets. A damaged file sets FormatError while it is
    // parsed for the write, which would hide an AccessError of the write itself. A successful
    // write leaves a clean file behind, so a second write then tells the truth; after a failed
    // one the unwritten values are still pending and fail again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSettings settings(file, QSettings::NativeFormat);
        for (const auto& [name, text] : values) {
            settings.setValue(QString::fromLatin1(name), text);
        }
        settings.sync();
        switch (settings.status()) {
            case QSettings::NoError:
                return true;
            case QSettings::AccessError:
                return false;
            case QSettings::FormatError:
                break;
        }
    }
    return false;
}

QString integerText(std::int32_t number) {
    return QString::number(number);
}

// Version 1.0's card back; whatever keeps it from being read gives the first-run back.
std::int32_t readOldSkin(const QString& file) {
    try {
        return KeyReader(file).integer(kSkin);
    } catch (const RegistryError&) {
        return kFirstRunSkin;
    }
}

// The key only: other keys of the same maker stay. A failed removal shows only as the key
// being carried over again at the next start.
void removeKey(const QString& file) {
#ifdef Q_OS_WIN
    const qsizetype split = file.lastIndexOf(u'\\');
    QSettings(file.left(split), QSettings::NativeFormat).remove(file.mid(split + 1));
#else
    QFile::remove(file);
#endif
}

}  // namespace

void loadSettings(Preferences& preferences, MessageSink& messages) {
    preferences.skin = kNothingCarriedOver;

    const QString currentFile = keyFile(kSettingsOrganisation, kSettingsApplication);
    const QString oldFile = keyFile(kOldSettingsOrganisation, kOldSettingsApplication);
    const bool currentKeyExists = keyExists(currentFile);

    // With no current key the carried-over card back lives only in the old key until the
    // first run has written it, so the old key goes only then: a failed first run must not
    // lose it. With a current key its values replace the carried-over one anyway.
    bool removeOldKeyAfterFirstRun = false;
    if (keyExists(oldFile)) {
        preferences.skin = readOldSkin(oldFile);
        if (currentKeyExists) {
            removeKey(oldFile);
        } else {
            removeOldKeyAfterFirstRun = true;
        }
        messages.showMessage(kTextMigration);
    }

    if (currentKeyExists) {
        const KeyReader key(currentFile);
        preferences.skin = key.integer(kSkin);
        preferences.disguiseEnabled = key.integer(kSecurity) != 0;
        preferences.disguiseProgram = key.integer(kApplication);
        preferences.disguiseCaption = key.text(kCaption);
        return;
    }

    if (currentFile.isEmpty() || !makeKeyFolder(currentFile)) {
        throw RegistryError(std::string("Failed to create key ") + kSettingsKeyPath);
    }
    if (preferences.skin < 0) {
        preferences.skin = kFirstRunSkin;
    }
    preferences.disguiseProgram = kOfferedProgram;
    preferences.disguiseEnabled = false;
    preferences.disguiseCaption = kOfferedCaption;
    // All four in one write: a first run either leaves a complete key or none, never a key
    // missing values that would stop every later start. Failing, the first value is the one
    // that could not be written.
    if (!writeValues(currentFile,
                     {{kSkin, integerText(preferences.skin)},
                      {kApplication, integerText(preferences.disguiseProgram)},
                      {kSecurity, integerText(preferences.disguiseEnabled ? 1 : 0)},
                      {kCaption, QString::fromStdString(preferences.disguiseCaption)}})) {
        throw RegistryError(failedToSet(kSkin));
    }
    if (removeOldKeyAfterFirstRun) {
        removeKey(oldFile);
    }
    messages.showMessage(kTextFirstRun);
}

void saveSettings(Preferences& preferences, std::int32_t skin, bool disguiseEnabled,
                  std::int32_t disguiseProgram, const std::string& caption) {
    const QString file = keyFile(kSettingsOrganisation, kSettingsApplication);
    // Opening creates the key when missing; its result is not looked at, since a key that
    // could not be made fails at the first write.
    if (!file.isEmpty()) {
        makeKeyFolder(file);
    }

    // All four in one write, as the first run does: a second copy of the game saving at the
    // same time then leaves the key as one of the two saves, never a mix of both, and a write
    // that fails leaves the key as it was. Failing, it stops at the first value.
    preferences.skin = skin;
    if (!writeValues(file, {{kSkin, integerText(skin)},
                            {kSecurity, integerText(disguiseEnabled ? 1 : 0)},
                            {kApplication, integerText(disguiseProgram)},
                            {kCaption, QString::fromStdString(caption)}})) {
        throw RegistryError(failedToSet(kSkin));
    }
    preferences.disguiseEnabled = disguiseEnabled;
    preferences.disguiseProgram = disguiseProgram;
    preferences.disguiseCaption = caption;
}

}  // namespace tarvel
