// SPDX-License-Identifier: GPL-3.0-or-later
// A file the game keeps in the player's data folder besides its settings (the statistics, the
// game kept for the next start): read with a limit on its size, written whole or not at all,
// changed by one copy of the game at a time, and kept aside under another name when damaged.
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>

#include <optional>
#include <utility>

namespace tarvel {

// The folder for the game's records. Linux and other XDG systems: $XDG_DATA_HOME/Ombrelux/
// Tarvel1.2 (~/.local/share by default). Windows: the player's Saved Games folder, «Tarvel»
// inside it, where Windows and its players keep the records of their games; the roaming
// application data folder where that folder is unknown. Empty where no folder is known.
QString recordsFolder();

class RecordFile {
public:
    explicit RecordFile(QString path) : path_(std::move(path)) {}

    const QString& path() const { return path_; }

    enum class Status { Missing, Read, Damaged };
    struct Contents {
        Status status = Status::Missing;
        QByteArray bytes;
    };
    // What is not a regular file (a folder, a device or a pipe, also behind a link), is larger
    // than `largest` bytes or cannot be read counts as damaged.
    Contents read(qint64 largest) const;
    // The whole file replaced in one step, its folder made if need be; false when it cannot be
    // written, or where something other than a regular file stands at its place.
    bool write(const QByteArray& bytes) const;
    // Moves the file (or the link, or whatever stands there) to "<name>.damaged-<date and
    // time>" beside it and gives that name; none when it cannot be moved.
    std::optional<QString> keepAside() const;
    bool remove() const;

private:
    QString path_;
};

// Holds the file for this copy of the game while it lives: another copy waits for it, for a
// while. A lock left by a copy that ended without freeing it is taken over.
class RecordLock {
public:
    explicit RecordLock(const RecordFile& file);

    bool held() const { return held_; }

private:
    QLockFile lock_;
    bool held_;
};

}  // namespace tarvel
