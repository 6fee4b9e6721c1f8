// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of a read-only text view: its text, line by line at the caret,
// with some parts of the page read otherwise than they are drawn.
#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QString>

class QMetaObject;
class QTextCursor;
class QTextDocument;
class QTextEdit;

namespace tarvel {

// A part of the page read otherwise than it is drawn: a picture read as its alternative text,
// a decoration read as nothing.
struct ReadAs {
    int position = 0;  // in the document
    int length = 0;
    QString text;
};

// A view's parts read otherwise, in the document's order and apart from each other.
using ReadAsParts = QList<ReadAs> (*)(const QTextDocument& document);

// A read-only, multi-line text with a caret. Its text is the document's with the parts read
// as they are said, and every offset it takes or gives counts the characters of that text: a
// screen reader measures a line by the text it got and asks for that many characters again.
class ReadingAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ReadingAccessible(QTextEdit* view, ReadAsParts parts);

    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    class Reading;

    QTextEdit* view() const;
    Reading reading() const;
    QTextCursor cursorAt(int position) const;
    QString textAround(int offset, QAccessible::TextBoundaryType boundaryType, int step,
                       int* startOffset, int* endOffset) const;

    ReadAsParts parts_;
};

// Every view of the class, a QTextEdit, gets a reading interface with these parts.
void installReading(const QMetaObject& viewClass, ReadAsParts parts);

}  // namespace tarvel
