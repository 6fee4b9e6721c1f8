// SPDX-License-Identifier: GPL-3.0-or-later
// The help file read into topics: one HTML document whose level-one headings start the
// topics, each heading carrying the topic's jump id.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tarvel {

class HelpFile {
public:
    enum class Status {
        Ok,
        Missing,     // no file at the path
        Unreadable,  // something is there, but it cannot be read
        NotHelp,     // it can be read, but it is not a help file of this program
    };

    // Reads the file afresh.
    static HelpFile load(const QString& path);

    Status status() const { return status_; }
    const QString& path() const { return path_; }

    // The topics' jump ids, in the order of the file.
    QStringList topics() const;

    // A page of its own for one topic: the document's head and the topic's part of the body.
    // None when the file has no such topic.
    std::optional<QString> topicPage(const QString& topic) const;

    // The topic whose part holds the anchor; a topic's jump id is an anchor of its own topic.
    // None when no topic holds it.
    std::optional<QString> topicOf(const QString& anchor) const;

private:
    struct Topic {
        QString id;
        qsizetype begin = 0;
        qsizetype end = 0;
    };

    QString path_;
    Status status_ = Status::Missing;
    QString text_;
    qsizetype bodyStart_ = 0;  // just after the body's opening tag
    QList<Topic> topics_;
};

// The mark that makes an HTML document a help file of this program; it goes into the head.
inline const QString kHelpFileMark = QStringLiteral("<meta name=\"tarvel-help\" content=\"1\">");

}  // namespace tarvel
