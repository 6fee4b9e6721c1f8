// SPDX-License-Identifier: GPL-3.0-or-later
// The records' files.
#include "records/RecordFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>
#endif

#include "settings/SettingsStore.h"

namespace tarvel {

namespace {

// Finds the folder for records and does the single steps on a file in it: read, replace, move
// aside, remove. A RecordFile holds just a path, and its methods open and close what they need and
// take no lock themselves. A caller that needs several steps to belong together builds a
// RecordLock first and keeps it until the last one; it waits up to 10000 ms, ten seconds.
constexpr int kLockWaitMs = 10000;

#ifdef Q_OS_WIN
QString savedGamesFolder() {
    PWSTR path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_SavedGames, 0, nullptr, &path))) {
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    }
    // Freed after a failure too, where a null pointer does no harm; the folder's text was copied
    // before.
    CoTaskMemFree(path);
    return folder;
}
#endif

// A regular file, or nothing yet (a link that leads nowhere then gets its file).
bool writablePlace(const QString& path) {
    const QFileInfo place(path);
    if (!place.exists()) {
        // exists() follows links, so a link with a missing target gets here as well and may be
        // written through.
        return !place.isSymLink() || !QFileInfo(place.symLinkTarget()).exists();
    }
    return place.isFile();
}

}  // namespace

QString recordsFolder() {
#ifdef Q_OS_WIN
    if (const QString savedGames = savedGamesFolder(); !savedGames.isEmpty()) {
        return savedGames + QStringLiteral("/Tarvel");
    }
    const QString base = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
#else
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    // Otherwise the result would be a path starting at the root.
    if (base.isEmpty()) {
        return {};
    }
    return base + u'/' + QString::fromLatin1(kSettingsOrganisation) + u'/' +
           QString::fromLatin1(kSettingsApplication);
}

RecordFile::Contents RecordFile::read(qint64 largest) const {
    const QFileInfo place(path_);
    // A link that leads nowhere is not Missing: it goes on and fails isFile.
    if (!place.exists() && !place.isSymLink()) {
        return {Status::Missing, {}};
    }
    // Tested before opening, as opening a pipe could block.
    if (!place.isFile() || place.size() > largest) {
        return {Status::Damaged, {}};
    }
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        return {Status::Damaged, {}};
    }
    // The size is read again: the file may have grown since it was looked at.
    QByteArray bytes = file.read(largest + 1);
    // One byte beyond the limit was asked for: with a limit of 100, a file of 100 passes and 101
    // bytes show it is too long.
    if (bytes.size() > largest || file.error() != QFileDevice::NoError) {
        return {Status::Damaged, {}};
    }
    return {Status::Read, std::move(bytes)};
}

bool RecordFile::write(const QByteArray& bytes) const {
    if (path_.isEmpty() || !writablePlace(path_) ||
        !QDir().mkpath(QFileInfo(path_).absolutePath())) {
        return false;
    }
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure before
    // that leaves the old file.
    QSaveFile file(path_);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

std::optional<QString> RecordFile::keepAside() const {
    const QString aside =
        path_ + QStringLiteral(".damaged-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    // QFile::rename does not overwrite, so an existing file of that name makes it fail.
    if (!QFile::rename(path_, aside)) {
        return std::nullopt;
    }
    return aside;
}

bool RecordFile::remove() const {
    return QFile::remove(path_) || !QFileInfo::exists(path_);
}

// The folder is made first because the lock file is created in it.
RecordLock::RecordLock(const RecordFile& file)
    : lock_(file.path() + QStringLiteral(".lock")),
      held_(QDir().mkpath(QFileInfo(file.path()).absolutePath()) && lock_.tryLock(kLockWaitMs)) {}

}  // namespace tarvel
