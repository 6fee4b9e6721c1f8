// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics kept in their file in the records folder: read, added to and reset by one copy
// of the game at a time, so that two copies running at once lose no game.
#pragma once

#include <QString>

#include "records/RecordFile.h"
#include "records/Statistics.h"

namespace tarvel {

// The statistics as they stand after an operation, and what the player should be told of the
// file, if anything (it was damaged and kept aside, or could not be written).
struct StatisticsReport {
    Statistics statistics;
    QString problem;
};

class StatisticsFile {
public:
    // The file «statistics» in the records folder.
    StatisticsFile();
    explicit StatisticsFile(QString path) : file_(std::move(path)) {}

    const QString& path() const { return file_.path(); }

    StatisticsReport load() const;
    // Reads the file afresh, adds the game and writes it back, all while holding the file.
    StatisticsReport add(const GameResult& game) const;
    StatisticsReport reset() const;

private:
    // The statistics the file holds, a damaged file kept aside (counting then starts afresh);
    // `writable` is false when a damaged file could not be moved out of the way.
    StatisticsReport read(bool& writable) const;
    StatisticsReport store(StatisticsReport report) const;

    RecordFile file_;
};

}  // namespace tarvel
