// SPDX-License-Identifier: GPL-3.0-or-later
// Controls of the game's dialogs: lists that tell the player's choice from the program's,
// and the picture boxes.
//
// The dialogs' handlers are written for controls that behave like this:
//  - setting a check box's state or an edit box's text from the program runs its change
//    handler, as the player's change does, and only when the value really changes. Qt's
//    QCheckBox::toggled and QLineEdit::textChanged do exactly that, so those two are used
//    as they are;
//  - selecting an entry of a list or a drop-down list from the program runs no handler; only
//    the player's choice, by mouse or keys, does. Qt's currentRowChanged and
//    currentIndexChanged fire for both, so the two lists below are selected from the program
//    through select() and report only the player's choice, through picked().
#pragma once

#include <QComboBox>
#include <QIcon>
#include <QListWidget>
#include <QWidget>

#include <cstdint>

namespace tarvel {

class CardImages;

// Marks the stretch of code in which a selection comes from the program.
class ProgramSelection {
public:
    template <class Change>
    void run(Change change) {
        const bool outer = active_;
        active_ = true;
        change();
        active_ = outer;
    }
    bool active() const { return active_; }

private:
    bool active_ = false;
};

// A list with at most one entry selected.
class PickList : public QListWidget {
    Q_OBJECT

public:
    explicit PickList(QWidget* parent = nullptr);

    // A row outside the list leaves no entry selected.
    void select(int row);
    // -1 while no entry is selected.
    int selectedRow() const { return currentRow(); }

Q_SIGNALS:
    void picked();

private:
    ProgramSelection program_;
};

// A drop-down list without typing.
class PickBox : public QComboBox {
    Q_OBJECT

public:
    explicit PickBox(QWidget* parent = nullptr);

    // A row outside the list leaves nothing selected.
    void select(int row);
    // -1 while nothing is selected.
    int selectedRow() const { return currentIndex(); }

Q_SIGNALS:
    void picked();

private:
    ProgramSelection program_;
};

// One card picture at its natural size, drawn for the pixel ratio of the screen it is on.
class CardPictureBox : public QWidget {
public:
    CardPictureBox(CardImages& images, QWidget* parent = nullptr);

    void setPicture(std::int32_t picture);
    std::int32_t picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CardImages& images_;
    std::int32_t picture_ = 0;
};

// An icon stretched to the box; where the icon is transparent, or when there is none, what
// lies beneath shows through.
class IconBox : public QWidget {
public:
    explicit IconBox(QWidget* parent = nullptr);

    void setIcon(const QIcon& icon);
    const QIcon& icon() const { return icon_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon icon_;
};

// A raised line along the bottom edge.
class BevelLine : public QWidget {
public:
    explicit BevelLine(QWidget* parent = nullptr) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarvel
