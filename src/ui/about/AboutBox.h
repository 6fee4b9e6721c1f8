// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: the logo, a picture, the credits and the two links to the maker.
#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;
class QPushButton;
class QTextEdit;

namespace tarvel {

// Hands a link to the desktop's browser or mail program. Whether that worked is not looked
// at: there is nothing the player could do about it.
using LinkOpener = std::function<void(const QUrl&)>;
void openWithDesktop(const QUrl& link);

class SvgPicture;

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
    void buildMemo();
    void buildLabels();

    void LinkMouseDown(QLabel* label);
    void Label1MouseUp();
    void Label2MouseUp();

    LinkOpener opener_;
    SvgPicture* Image1 = nullptr;
    SvgPicture* Image2 = nullptr;
    QTextEdit* Memo1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

}  // namespace tarvel
