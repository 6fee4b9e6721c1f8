// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the help file and cutting it into topics.
#include "ui/help/HelpFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace tarvel {

namespace {

const QRegularExpression kMark(
    QStringLiteral(R"re(<meta\s+name\s*=\s*"tarvel-help"\s+content\s*=\s*"1"\s*/?>)re"),
    QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kBodyOpen(QStringLiteral(R"re(<body\b[^>]*>)re"),
                                   QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kBodyClose(QStringLiteral(R"re(</body\s*>)re"),
                                    QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kHeading(QStringLiteral(R"re(<h1\b([^>]*)>)re"),
                                  QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kIdAttribute(QStringLiteral(R"re(\bid\s*=\s*"([^"]*)")re"),
                                      QRegularExpression::CaseInsensitiveOption);

// The anchor as a pattern that matches exactly its text. QRegularExpression::escape writes a
// zero character as "\0", which the pattern engine reads together with the octal digits
// after it as one character ("\0" then "12" becomes "\012", a line feed): every ASCII
// character but letters, digits and '_' goes in by its code instead. Other characters are
// never special.
QString literalPattern(const QString& text) {
    QString pattern;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code >= 0x80 || c.isLetterOrNumber() || c == u'_') {
            pattern += c;
        } else {
            pattern += QStringLiteral("\\x{%1}").arg(code, 0, 16);
        }
    }
    return pattern;
}

QRegularExpression anchorPattern(const QString& anchor) {
    return QRegularExpression(
        QStringLiteral(R"re(\b(?:id|name)\s*=\s*")re") + literalPattern(anchor) + QLatin1Char('"'),
        QRegularExpression::CaseInsensitiveOption);
}

}  // namespace

HelpFile HelpFile::load(const QString& path) {
    HelpFile file;
    file.path_ = path;
    QFile source(path);
    if (!QFileInfo::exists(path)) {
        file.status_ = Status::Missing;
        return file;
    }
    if (!source.open(QIODevice::ReadOnly)) {
        file.status_ = Status::Unreadable;
        return file;
    }
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError) {
        file.status_ = Status::Unreadable;
        return file;
    }

    // Anything that is not UTF-8 text with the mark, a body and at least one topic is some
    // other file that happens to have the help file's name, such as a WinHelp file.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    file.text_ = decoder(bytes);
    const QRegularExpressionMatch body = kBodyOpen.match(file.text_);
    if (decoder.hasError() || !kMark.match(file.text_).hasMatch() || !body.hasMatch()) {
        file.status_ = Status::NotHelp;
        file.text_.clear();
        return file;
    }
    file.bodyStart_ = body.capturedEnd();
    const QRegularExpressionMatch bodyEnd = kBodyClose.match(file.text_, file.bodyStart_);
    const qsizetype end = bodyEnd.hasMatch() ? bodyEnd.capturedStart() : file.text_.size();

    // A topic runs from its heading to the next level-one heading or the end of the body.
    for (QRegularExpressionMatchIterator it = kHeading.globalMatch(file.text_, file.bodyStart_);
         it.hasNext();) {
        const QRegularExpressionMatch heading = it.next();
        if (heading.capturedStart() >= end) {
            break;
        }
        if (!file.topics_.isEmpty()) {
            file.topics_.last().end = heading.capturedStart();
        }
        const QRegularExpressionMatch id = kIdAttribute.match(heading.captured(1));
        file.topics_.append({id.captured(1), heading.capturedStart(), end});
    }
    file.status_ = file.topics_.isEmpty() ? Status::NotHelp : Status::Ok;
    return file;
}

QStringList HelpFile::topics() const {
    QStringList ids;
    for (const Topic& topic : topics_) {
        ids.append(topic.id);
    }
    return ids;
}

std::optional<QString> HelpFile::topicPage(const QString& topic) const {
    for (const Topic& candidate : topics_) {
        if (!topic.isEmpty() && candidate.id == topic) {
            return text_.left(bodyStart_) +
                   text_.mid(candidate.begin, candidate.end - candidate.begin) +
                   QStringLiteral("\n</body>\n</html>\n");
        }
    }
    return std::nullopt;
}

std::optional<QString> HelpFile::topicOf(const QString& anchor) const {
    if (anchor.isEmpty()) {
        return std::nullopt;
    }
    const QRegularExpression pattern = anchorPattern(anchor);
    for (const Topic& topic : topics_) {
        if (pattern.match(QStringView(text_).mid(topic.begin, topic.end - topic.begin))
                .hasMatch()) {
            return topic.id;
        }
    }
    return std::nullopt;
}

}  // namespace tarvel
