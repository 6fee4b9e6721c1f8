// SPDX-License-Identifier: GPL-3.0-or-later
// The kept game's file.
#include "records/KeptGameFile.h"

#include <QCoreApplication>
#include <QDir>

namespace tarvel {

namespace {

// A game of a million steps, the most a kept game may hold, is some 40 MB of text.
constexpr qint64 kLargestFile = 64 * 1024 * 1024;

// For messages alone: the path gets the system's own separators and quotation marks, so it is no
// longer one to open a file with.
QString shown(const QString& path) {
    return QCoreApplication::translate("tarvel::KeptGameFile", "«%1»")
        .arg(QDir::toNativeSeparators(path));
}

}  // namespace

KeptGameFile::KeptGameFile() : file_(recordsFolder() + QStringLiteral("/game")) {}

// Nothing at the path gives a message and leaves the disk as it is. Contents that cannot be read,
// and those that readKeptGame refuses, share the path below and are moved aside.
KeptGameFile::Loaded KeptGameFile::load() const {
    const RecordLock lock(file_);
    const RecordFile::Contents contents = file_.read(kLargestFile);
    if (contents.status == RecordFile::Status::Missing) {
        return {std::nullopt, QCoreApplication::translate(
                                  "tarvel::KeptGameFile",
                                  "Сохранённой партии нет (файл %1 не найден): разложена новая.")
                                  .arg(shown(file_.path()))};
    }
    if (contents.status == RecordFile::Status::Read) {
        // The temporary string lives until the call returns, which is long enough: the reading
        // owns its strings and holds no views into the text.
        KeptGameReading reading = readKeptGame(contents.bytes.toStdString());
        if (reading.game) {
            return {std::move(reading.game), {}};
        }
    }
    // A later keep writes to this same path and would replace the file, so it is renamed first. If
    // that fails, the message leaves out the new name.
    const std::optional<QString> aside = file_.keepAside();
    return {std::nullopt, QCoreApplication::translate(
                              "tarvel::KeptGameFile",
                              "Сохранённую партию из файла %1 не удалось разложить: файл повреждён "
                              "или записан не этой игрой. ")
                                  .arg(shown(file_.path())) +
                              (aside ? QCoreApplication::translate(
                                           "tarvel::KeptGameFile",
                                           "Он отложен под именем %1, а разложена новая партия.")
                                           .arg(shown(*aside))
                                     : QCoreApplication::translate("tarvel::KeptGameFile",
                                                                   "Разложена новая партия."))};
}

QString KeptGameFile::keep(const KeptGame& game) const {
    // Lives to the end of the function, so a lock obtained here is freed after the write has
    // finished.
    const RecordLock lock(file_);
    if (file_.write(QByteArray::fromStdString(keptGameText(game)))) {
        return {};
    }
    return QCoreApplication::translate("tarvel::KeptGameFile",
                                       "Партию не удалось сохранить в файл %1.")
        .arg(shown(file_.path()));
}

}  // namespace tarvel
