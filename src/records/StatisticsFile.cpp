// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics file.
#include "records/StatisticsFile.h"

#include <QCoreApplication>
#include <QDir>

namespace tarvel {

namespace {

// The file is four short lines; anything much larger is no statistics file of the game's.
constexpr qint64 kLargestFile = 4096;

QString shown(const QString& path) {
    return QCoreApplication::translate("tarvel::StatisticsFile", "«%1»")
        .arg(QDir::toNativeSeparators(path));
}

QString busy(const QString& path) {
    return QCoreApplication::translate(
               "tarvel::StatisticsFile",
               "Файл статистики %1 занят другой копией игры, которая не отпускает "
               "его: эта партия в статистику не попала.")
        .arg(shown(path));
}

}  // namespace

// Only the path is set here; the file is read anew by load and add.
StatisticsFile::StatisticsFile() : file_(recordsFolder() + QStringLiteral("/statistics")) {}

StatisticsReport StatisticsFile::read(bool& writable) const {
    writable = true;
    const RecordFile::Contents contents = file_.read(kLargestFile);
    if (contents.status == RecordFile::Status::Missing) {
        return {};
    }
    if (contents.status == RecordFile::Status::Read) {
        // Text that does not parse falls through to the damaged case below, together with any
        // status other than Missing and Read.
        if (const std::optional<Statistics> statistics =
                parseStatistics(contents.bytes.toStdString())) {
            return {*statistics, {}};
        }
    }
    if (const std::optional<QString> aside = file_.keepAside()) {
        // Both names go into one arg call, so a "%2" inside the first path is not taken for a
        // place to fill.
        return {{},
                QCoreApplication::translate(
                    "tarvel::StatisticsFile",
                    "Файл статистики %1 повреждён. Он сохранён под именем %2, а "
                    "счёт партий начат заново.")
                    .arg(shown(file_.path()), shown(*aside))};
    }
    // Tells add to skip the store, which would otherwise write over the damaged file.
    writable = false;
    return {{},
            QCoreApplication::translate(
                "tarvel::StatisticsFile",
                "Файл статистики %1 повреждён, и убрать его в сторону не удалось: "
                "статистика в этот раз не сохраняется, а сам файл остаётся как был.")
                .arg(shown(file_.path()))};
}

// A failed write changes only the message: the statistics come back as they were passed in.
StatisticsReport StatisticsFile::store(StatisticsReport report) const {
    if (!file_.write(QByteArray::fromStdString(statisticsText(report.statistics)))) {
        report.problem = QCoreApplication::translate("tarvel::StatisticsFile",
                                                     "Статистику не удалось записать в файл %1.")
                             .arg(shown(file_.path()));
    }
    return report;
}

StatisticsReport StatisticsFile::load() const {
    const RecordLock lock(file_);
    // load stores nothing, so the flag is needed only for the call.
    bool writable = true;
    return read(writable);
}

StatisticsReport StatisticsFile::add(const GameResult& game) const {
    // Held until the function returns, so that reading and writing form one step. Otherwise two
    // copies could both read 7 games and both write 8.
    const RecordLock lock(file_);
    if (!lock.held()) {
        // The tallies in this report are zeros, not what the file holds.
        return {{}, busy(file_.path())};
    }
    bool writable = true;
    StatisticsReport report = read(writable);
    // Counted before the check below, so the report includes this game even when it cannot be
    // saved.
    report.statistics.add(game);
    if (!writable) {
        return report;
    }
    // store replaces the problem when the write fails. The message from reading is copied first,
    // and if both exist they are joined, the reading one in front.
    const QString kept = report.problem;
    report = store(std::move(report));
    if (!kept.isEmpty()) {
        report.problem = report.problem.isEmpty() ? kept : kept + u' ' + report.problem;
    }
    return report;
}

StatisticsReport StatisticsFile::reset() const {
    const RecordLock lock(file_);
    if (!lock.held()) {
        return {{}, busy(file_.path())};
    }
    // The old content is not read first, so a damaged file is not kept aside here.
    return store({});
}

}  // namespace tarvel
