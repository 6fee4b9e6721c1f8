// SPDX-License-Identifier: GPL-3.0-or-later
// The help file reader and its topic look-ups over any file found under the help file's name:
// it is a help file exactly when it has topics, every topic's page and jump id can be found
// again, and a look-up of anything else ends in a page, an anchor or none.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <optional>

#include "FuzzCheck.h"
#include "ui/help/HelpFile.h"

namespace {

using tarvel::fuzz::require;

QString helpFilePath() {
    static QTemporaryDir folder;
    require(folder.isValid(), "a temporary folder can be made");
    return folder.filePath(QStringLiteral("HlpTarvel.hlp"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = helpFilePath();
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the file can be written");
        require(file.write(bytes) == bytes.size(), "the file is written whole");
    }

    const tarvel::HelpFile help = tarvel::HelpFile::load(path);
    const QStringList topics = help.topics();
    require(help.status() == (topics.isEmpty() ? tarvel::HelpFile::Status::NotHelp
                                               : tarvel::HelpFile::Status::Ok),
            "a readable file is help exactly when it has topics");
    for (const QString& topic : topics) {
        if (topic.isEmpty()) {
            continue;
        }
        const std::optional<QString> page = help.topicPage(topic);
        require(page.has_value() && page->contains(topic), "a topic has a page with its id");
        require(help.topicOf(topic).has_value(), "a topic's jump id is an anchor");
    }
    require(!help.topicPage(QString()).has_value() && !help.topicOf(QString()).has_value(),
            "the empty id names nothing");

    // The game's own topics, and a word of the file as a link a reader might follow.
    for (const QString& id :
         {QStringLiteral("SHM_contents0002"), QStringLiteral("SHM_contents0004")}) {
        require(help.topicPage(id).has_value() == topics.contains(id),
                "the game's topics are found when the file has them");
        help.topicOf(id);
    }
    const QString text = QString::fromUtf8(bytes.left(64));
    help.topicOf(text.section(u'"', 1, 1));
    help.topicPage(text.section(u'"', 1, 1));
    return 0;
}
