// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: the logo, a picture, the credits and the two links to the maker.
#pragma once

#include <QDialog>
#include <QTextEdit>
#include <QUrl>

#include <functional>

class QLabel;
class QPushButton;

namespace tarvel {

// Hands a link to the desktop's browser or mail program. Whether that worked is not looked
// at: there is nothing the player could do about it.
using LinkOpener = std::function<void(const QUrl&)>;
void openWithDesktop(const QUrl& link);

class ArtPicture;

// The credits, whose title and headings are drawn in frames of dashes, tildes and stars: a
// screen reader reads what is framed alone, and a line that is all frame as an empty one.
class CreditsView : public QTextEdit {
    Q_OBJECT

public:
    explicit CreditsView(QWidget* parent);
};

// A fresh box for each opening, deleted once it is closed, whichever way.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    // The box opens its links through `opener`; tests give their own.
    explicit AboutBox(QWidget* parent = nullptr, LinkOpener opener = openWithDesktop);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc does not close the box: it has no cancel button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildCredits();
    void buildLabels();

    void linkPressed(QLabel* label);
    void openHomePage();
    void openMail();

    LinkOpener opener_;
    ArtPicture* portrait_ = nullptr;
    ArtPicture* logo_ = nullptr;
    CreditsView* credits_ = nullptr;
    QLabel* mailCaption_ = nullptr;
    QLabel* mailLink_ = nullptr;
    QLabel* homeCaption_ = nullptr;
    QLabel* homeLink_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

}  // namespace tarvel
