// SPDX-License-Identifier: GPL-3.0-or-later
// The settings keys over QSettings' native format off Windows: one ini file per key.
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
#include <optional>

#include <sys/stat.h>

#include "settings/SettingsKey.h"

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

// The file QSettings' native format uses for the key. Asked afresh on every use, so that
// XDG_CONFIG_HOME is honoured as it stands now and no path is cached for the process. Empty
// when there is no configuration folder at all.
QString keyFile(const SettingsKey& key) {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) {
        return {};
    }
    return base + u'/' + QString::fromStdString(key.organisation()) + u'/' +
           QString::fromStdString(key.application()) + QStringLiteral(".conf");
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

QString textOf(const SettingsValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value.data)) {
        return QString::number(*number);
    }
    return QString::fromStdString(std::get<std::string>(value.data));
}

// Writes the values in one go and reports whether they reached the disk.
bool writeValues(const QString& file, const std::vector<SettingsValue>& values) {
    if (file.isEmpty() || !writableKeyPlace(file)) {
        return false;
    }
    // QSettings keeps only the first error it meets. A damaged file sets FormatError while it is
    // parsed for the write, which would hide an AccessError of the write itself. A successful
    // write leaves a clean file behind, so a second write then tells the truth; after a failed
    // one the unwritten values are still pending and fail again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSettings settings(file, QSettings::NativeFormat);
        for (const SettingsValue& value : values) {
            settings.setValue(QString::fromLatin1(value.name), textOf(value));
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

}  // namespace

// A directory or anything else standing at the file's place is not a key; the first run then
// fails on its first write instead of failing on every start.
bool SettingsKey::exists() const {
    const QString file = keyFile(*this);
    return !file.isEmpty() && QFileInfo(file).isFile();
}

bool SettingsKey::create() const {
    const QString file = keyFile(*this);
    return !file.isEmpty() && QDir().mkpath(QFileInfo(file).absolutePath());
}

void SettingsKey::remove() const {
    QFile::remove(keyFile(*this));
}

// All values in one write: a first run either leaves a complete key or none, never a key
// missing values that would stop every later start, and a second copy of the game saving at
// the same time leaves the key as one of the two saves, never a mix of both.
void SettingsKey::write(const std::vector<SettingsValue>& values) const {
    if (!writeValues(keyFile(*this), values)) {
        throw failedToSet(values.begin()->name);
    }
}

// A file that exists but cannot be read reads as a key without values, so its first read
// fails with the missing-value text.
struct SettingsKeyReader::OpenKey {
    explicit OpenKey(const QString& file) : settings(file, QSettings::NativeFormat) {}

    QSettings settings;
};

SettingsKeyReader::SettingsKeyReader(const SettingsKey& key)
    : key_(std::make_unique<OpenKey>(keyFile(key))) {}

SettingsKeyReader::~SettingsKeyReader() = default;

bool SettingsKeyReader::has(const char* name) const {
    return key_->settings.contains(QString::fromLatin1(name));
}

std::int32_t SettingsKeyReader::integer(const char* name) const {
    const QString key = QString::fromLatin1(name);
    if (!key_->settings.contains(key)) {
        throw failedToGet(name);
    }
    if (const std::optional<std::int32_t> number = integerFrom(key_->settings.value(key))) {
        return *number;
    }
    throw invalidType(name);
}

std::string SettingsKeyReader::text(const char* name) const {
    const QString key = QString::fromLatin1(name);
    if (!key_->settings.contains(key)) {
        return {};
    }
    const QVariant value = key_->settings.value(key);
    if (value.typeId() != QMetaType::QString) {
        throw invalidType(name);
    }
    QString stored = value.toString();
    if (const qsizetype zero = stored.indexOf(QChar(u'\0')); zero >= 0) {
        stored.truncate(zero);
    }
    return stored.toStdString();
}

}  // namespace tarvel
