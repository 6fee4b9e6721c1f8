// SPDX-License-Identifier: GPL-3.0-or-later
// Read-only text views for screen readers.
#include "ui/desktop/ReadingAccessible.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <utility>

namespace tarvel {

namespace {

constexpr QChar kFrameStart(u'\xfdd0');
constexpr QChar kFrameEnd(u'\xfdd1');

// The document keeps paragraph ends, line breaks and the edges of tables as characters of
// their own; to a screen reader each of them ends a line.
QString withLineEnds(QStringView raw) {
    // Characters are replaced one for one, so the length stays the same and Reading can go on
    // counting document positions.
    QString text = raw.toString();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == kFrameStart ||
            c == kFrameEnd) {
            c = QLatin1Char('\n');
        }
    }
    return text;
}

// The table is made on first use and shared by installReading(), which fills it, and
// readingFactory(), which looks classes up by name.
QHash<QString, ReadAsParts>& readViews() {
    static QHash<QString, ReadAsParts> views;
    return views;
}

QAccessibleInterface* readingFactory(const QString& className, QObject* object) {
    // A class that was not installed gives a null function, and the null result leaves the object
    // to Qt's other factories. The cast below relies on installed names belonging to QTextEdit
    // classes.
    const ReadAsParts parts = readViews().value(className);
    return parts != nullptr ? new ReadingAccessible(static_cast<QTextEdit*>(object), parts)
                            : nullptr;
}

}  // namespace

// The text read and the way between its offsets and the document's positions. A position
// inside a part is the part's first offset; an offset inside a part's text is the part's
// position.
class ReadingAccessible::Reading {
public:
    // Copies the text between the parts and puts each part's text in place of its characters. With
    // "cat" for the one character at position 2, a page of "ab", a picture and "cd" reads
    // "abcatcd". The parts must be sorted and must not overlap, since the copying only moves
    // forward.
    Reading(const QTextDocument& document, QList<ReadAs> parts) : parts_(std::move(parts)) {
        // An index into the raw text is a document position, which is what the parts are given in.
        const QString raw = document.toRawText();
        int position = 0;
        for (const ReadAs& part : parts_) {
            text_ += withLineEnds(QStringView(raw).mid(position, part.position - position));
            text_ += part.text;
            position = part.position + part.length;
        }
        text_ += withLineEnds(QStringView(raw).mid(position));
    }

    const QString& text() const { return text_; }

    // The shift adds up how much longer or shorter the parts passed so far are read than they are
    // stored. With "cat" for the one character at position 2, position 2 stays 2 and position 3
    // becomes 3 + 2 = 5.
    int offsetOf(int position) const {
        int shift = 0;
        for (const ReadAs& part : parts_) {
            if (position <= part.position) {
                break;
            }
            if (position < part.position + part.length) {
                return part.position + shift;
            }
            shift += part.text.size() - part.length;
        }
        return position + shift;
    }

    // The way back: in "abcatcd" the offsets 2 to 4 give the picture's position 2, and offset 5
    // gives 5 - 2 = 3. A part read as nothing holds no offset: if one character at position 2 is
    // dropped, offset 2 gives position 3, just after it.
    int positionOf(int offset) const {
        int shift = 0;
        for (const ReadAs& part : parts_) {
            const int start = part.position + shift;
            if (offset < start) {
                break;
            }
            if (offset < start + part.text.size()) {
                return part.position;
            }
            shift += part.text.size() - part.length;
        }
        return offset - shift;
    }

private:
    QList<ReadAs> parts_;
    QString text_;
};

ReadingAccessible::ReadingAccessible(QTextEdit* view, ReadAsParts parts)
    : QAccessibleWidget(view, QAccessible::EditableText), parts_(parts) {}

QTextEdit* ReadingAccessible::view() const {
    return static_cast<QTextEdit*>(widget());
}

// Built anew on each call, so it follows changes to the document. Offsets and text that belong
// together should come from one Reading, as each call goes through the whole document.
ReadingAccessible::Reading ReadingAccessible::reading() const {
    const QTextDocument& document = *view()->document();
    return Reading(document, parts_(document));
}

QTextCursor ReadingAccessible::cursorAt(int position) const {
    QTextCursor cursor(view()->document());
    // characterCount() includes the final paragraph end, behind which no cursor can stand; an
    // empty document counts 1 and leaves only position 0. The clamp lets callers pass positions
    // beyond either end.
    cursor.setPosition(std::clamp(position, 0, view()->document()->characterCount() - 1));
    return cursor;
}

QAccessible::State ReadingAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString ReadingAccessible::text(QAccessible::Text type) const {
    return type == QAccessible::Value ? reading().text() : QAccessibleWidget::text(type);
}

void* ReadingAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast must come before the change to void*: the text interface is a second base class,
    // and its address differs from that of the object's first base.
    return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                              : QAccessibleWidget::interface_cast(type);
}

void ReadingAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // Without a selection, or for an index other than 0, both offsets stay 0.
    const QTextCursor cursor = view()->textCursor();
    if (selectionIndex == 0 && cursor.hasSelection()) {
        const Reading reading = this->reading();
        *startOffset = reading.offsetOf(cursor.selectionStart());
        *endOffset = reading.offsetOf(cursor.selectionEnd());
    }
}

int ReadingAccessible::selectionCount() const {
    return view()->textCursor().hasSelection() ? 1 : 0;
}

// The view has a single selection, so adding one replaces it.
void ReadingAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void ReadingAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        // textCursor() gives a copy; the change shows only once the cursor is set back.
        QTextCursor cursor = view()->textCursor();
        cursor.clearSelection();
        view()->setTextCursor(cursor);
    }
}

void ReadingAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) {
        return;
    }
    const Reading reading = this->reading();
    QTextCursor cursor = cursorAt(reading.positionOf(startOffset));
    // The first position is the anchor and this one moves the caret, so the caret ends at
    // endOffset. In "abcatcd" the offsets 2 to 5 become positions 2 to 3, which selects the
    // picture.
    cursor.setPosition(cursorAt(reading.positionOf(endOffset)).position(), QTextCursor::KeepAnchor);
    view()->setTextCursor(cursor);
}

int ReadingAccessible::cursorPosition() const {
    return reading().offsetOf(view()->textCursor().position());
}

void ReadingAccessible::setCursorPosition(int position) {
    // The new cursor has no anchor apart from its position, so an existing selection is dropped.
    view()->setTextCursor(cursorAt(reading().positionOf(position)));
}

QString ReadingAccessible::text(int startOffset, int endOffset) const {
    const QString all = reading().text();
    const int start = std::clamp(startOffset, 0, int(all.size()));
    // The end is held between the start and the text's length, so a reversed range gives an empty
    // string rather than a negative length, which mid() would take as "to the end".
    return all.mid(start, std::clamp(endOffset, start, int(all.size())) - start);
}

// The unit of text at the offset (step 0), the one before it (-1) or the one after it (1). The
// units are the document's, as the caret moves by them: a line is a line as it is laid out in
// the view, and a picture is one character.
QString ReadingAccessible::textAround(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int step, int* startOffset, int* endOffset) const {
    const Reading reading = this->reading();
    *startOffset = *endOffset = -1;
    // An offset equal to the length is accepted, because the caret can stand behind the last
    // character. A failed request leaves both offsets at -1.
    if (offset < 0 || offset > reading.text().size()) {
        return QString();
    }
    if (boundaryType == QAccessible::NoBoundary) {
        *startOffset = 0;
        *endOffset = int(reading.text().size());
        return reading.text();
    }
    const auto unitAt = [&](int position) {
        // The helper gives the unit's start and end as document positions; they become offsets
        // only at the end of the function.
        return QAccessible::qAccessibleTextBoundaryHelper(cursorAt(position), boundaryType);
    };
    const QPair<int, int> at = unitAt(reading.positionOf(offset));
    QPair<int, int> unit = at;
    if (step < 0) {
        if (at.first == 0) {
            return QString();
        }
        // The position just before this unit's start belongs to the unit before it.
        unit = unitAt(at.first - 1);
    } else if (step > 0) {
        // A line ends on its last character (the paragraph's end, or the blank it wraps at).
        int next = at.second;
        // With paragraphs "ab" and "cd", the first line is 0 to 2 and position 2 still lies on it,
        // so the search moves on to 3 and finds 3 to 5.
        if (unitAt(next) == at) {
            ++next;
        }
        unit = unitAt(next);
        // At the document's end cursorAt() holds the position back, the same unit comes up again,
        // and there is nothing after it.
        if (unit == at) {
            return QString();
        }
    }
    *startOffset = reading.offsetOf(unit.first);
    *endOffset = reading.offsetOf(unit.second);
    // The offsets take in a part's full text: a picture at positions 2 to 3 read as "cat" gives
    // offsets 2 to 5.
    return reading.text().mid(*startOffset, *endOffset - *startOffset);
}

QString ReadingAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    return textAround(offset, boundaryType, -1, startOffset, endOffset);
}

QString ReadingAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
    return textAround(offset, boundaryType, 1, startOffset, endOffset);
}

QString ReadingAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    return textAround(offset, boundaryType, 0, startOffset, endOffset);
}

int ReadingAccessible::characterCount() const {
    return int(reading().text().size());
}

// All the characters of a part's text lie where the part is drawn.
QRect ReadingAccessible::characterRect(int offset) const {
    const Reading reading = this->reading();
    // Unlike in textAround(), the offset behind the last character is refused, as no character is
    // there to measure.
    if (offset < 0 || offset >= reading.text().size()) {
        return QRect();
    }
    QTextCursor cursor = cursorAt(reading.positionOf(offset));
    QRect rect = view()->cursorRect(cursor);
    cursor.movePosition(QTextCursor::NextCharacter);
    const QRect next = view()->cursorRect(cursor);
    // cursorRect() gives the narrow caret, so the next caret's left edge sets the width: carets at
    // 10 and 18 give a right edge of 17, which QRect counts as inside. If the next caret is on
    // another line or not further right, the caret's own width stays.
    if (next.top() == rect.top() && next.left() > rect.left()) {
        rect.setRight(next.left() - 1);
    }
    rect.moveTopLeft(view()->viewport()->mapToGlobal(rect.topLeft()));
    return rect;
}

int ReadingAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint scrolled(view()->horizontalScrollBar()->value(),
                          view()->verticalScrollBar()->value());
    // The hit test wants document coordinates, so the scrolled distance is added to the viewport
    // point. An exact hit gives -1 where there is no text.
    const int position = view()->document()->documentLayout()->hitTest(
        view()->viewport()->mapFromGlobal(point) + scrolled, Qt::ExactHit);
    return position < 0 ? -1 : reading().offsetOf(position);
}

// Brings the start of the text into view, at the top unless it shows already.
void ReadingAccessible::scrollToSubstring(int startIndex, int) {
    const QRect start = view()->cursorRect(cursorAt(reading().positionOf(startIndex)));
    if (!view()->viewport()->rect().contains(start)) {
        QScrollBar* bar = view()->verticalScrollBar();
        // The caret's top is measured from the viewport's top: with the bar at 100 and the text at
        // 250 the bar goes to 350, and a negative top scrolls back up.
        bar->setValue(bar->value() + start.top());
    }
}

// The views tell no formatting: their whole text is one run without attributes.
QString ReadingAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    const int count = characterCount();
    const bool inside = offset >= 0 && offset <= count;
    *startOffset = inside ? 0 : -1;
    *endOffset = inside ? count : -1;
    return QString();
}

void installReading(const QMetaObject& viewClass, ReadAsParts parts) {
    // One factory serves all the installed classes, so it is registered only before the first
    // entry. Installing a class again replaces its parts function.
    if (readViews().isEmpty()) {
        QAccessible::installFactory(readingFactory);
    }
    // The key is the class name with its namespace, as Qt hands it to the factory.
    readViews().insert(QString::fromLatin1(viewClass.className()), parts);
}

}  // namespace tarvel
