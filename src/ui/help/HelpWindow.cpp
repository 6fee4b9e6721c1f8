// SPDX-License-Identifier: GPL-3.0-or-later
// The help window.
#include "ui/help/HelpWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QWindow>

#include "ui/art/AppIcons.h"
#include "ui/desktop/DisguiseProgram.h"
#include "ui/desktop/ReadingAccessible.h"
#include "ui/help/HelpPictures.h"

namespace tarvel {

namespace {

const QSize kInitialSize(700, 640);

// What a picture without an alternative text is read as.
QString pictureText() {
    return HelpWindow::tr("рисунок");
}

QString quoted(const QString& text) {
    return HelpWindow::tr("«%1»").arg(text.toHtmlEscaped());
}

// A screen reader reads each picture as the alternative text its <img> gives.
QList<ReadAs> picturesAsText(const QTextDocument& document) {
    QList<ReadAs> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextImageFormat picture = fragment.charFormat().toImageFormat();
            if (!picture.isValid()) {
                continue;
            }
            const QString alt = picture.stringProperty(QTextFormat::ImageAltText).simplified();
            for (int i = 0; i < fragment.length(); ++i) {
                pictures.append({fragment.position() + i, 1, alt.isEmpty() ? pictureText() : alt});
            }
        }
    }
    return pictures;
}

// Where the anchor of that name begins; the page's start when it has none.
int anchorPosition(const QTextDocument& document, const QString& name) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(name)) {
                return it.fragment().position();
            }
        }
    }
    return 0;
}

}  // namespace

HelpWindow::HelpWindow() {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowIcon(loadIcon(QString::fromLatin1(kGameIconName)));
    // Closing it hides it for the next request; it never keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    installReading(staticMetaObject, picturesAsText);
    QAccessible::installActivationObserver(this);
    accessibilityActiveChanged(QAccessible::isActive());
    resize(kInitialSize);
}

HelpWindow::~HelpWindow() {
    QAccessible::removeActivationObserver(this);
}

HelpWindow& HelpWindow::instance() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<HelpWindow*>(widget)) {
            return *window;
        }
    }
    auto* window = new HelpWindow;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, [window] { delete window; });
    return *window;
}

void HelpWindow::showTopic(const QString& file, const QString& topic) {
    file_ = HelpFile::load(file);
    switch (file_.status()) {
        case HelpFile::Status::Missing:
            showProblem(tr("Файл справки не найден"),
                        tr("Справка должна лежать рядом с программой, в файле %1, "
                           "но такого файла нет. Переустановите игру, чтобы он "
                           "вернулся на место.")
                            .arg(quoted(file)));
            break;
        case HelpFile::Status::Unreadable:
            showProblem(tr("Файл справки не читается"),
                        tr("Файл справки %1 есть, но прочитать его не удалось. "
                           "Проверьте, что это обычный файл и что у вас есть право "
                           "его читать.")
                            .arg(quoted(file)));
            break;
        case HelpFile::Status::NotHelp:
            showProblem(tr("Это не файл справки"),
                        tr("Файл %1 не похож на справку игры «Тарвель»: возможно, он "
                           "повреждён или заменён другим файлом. Переустановите "
                           "игру, чтобы вернуть справку.")
                            .arg(quoted(file)));
            break;
        case HelpFile::Status::Ok:
            showPage(topic, QString());
            break;
    }
    bringForward();
}

void HelpWindow::followLink(const QUrl& link) {
    // The help file's links lead to its own topics and the anchors inside them: "#id".
    const QString anchor = link.fragment();
    if (const std::optional<QString> topic = file_.topicOf(anchor)) {
        showPage(*topic, anchor == *topic ? QString() : anchor);
    } else {
        showProblem(tr("Раздел справки не найден"),
                    tr("Ссылка ведёт на раздел %1, которого нет в файле справки %2.")
                        .arg(quoted(link.toString()), quoted(file_.path())));
    }
}

void HelpWindow::showPage(const QString& topic, const QString& anchor) {
    const std::optional<QString> page = file_.topicPage(topic);
    if (!page) {
        showProblem(
            tr("Раздел справки не найден"),
            tr("В файле справки %1 нет раздела %2.").arg(quoted(file_.path()), quoted(topic)));
        return;
    }
    setPage(*page);
    topic_ = topic;
    if (!anchor.isEmpty()) {
        // The caret goes along, so that reading on and Tab start from there.
        QTextCursor caret(document());
        caret.setPosition(anchorPosition(*document(), anchor));
        setTextCursor(caret);
        scrollToAnchor(anchor);
    }
}

void HelpWindow::showProblem(const QString& heading, const QString& text) {
    setPage(QStringLiteral("<html><body><h1>%1</h1><p>%2</p></body></html>")
                .arg(heading.toHtmlEscaped(), text));
    topic_.clear();
}

void HelpWindow::setPage(const QString& html) {
    setHtml(html);
    QString heading;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 1) {
            heading = block.text().simplified();
            break;
        }
    }
    setWindowTitle(tr("Справка: %1").arg(heading));
}

// A modal dialog blocks every window that is not its own; the settings dialog's help has to be
// readable while the dialog is open, so the help window goes along with the dialog that asked
// for it, until that dialog closes. From then on it is a window of its own again: where the
// window system keeps such a window above the one it goes along with (Windows keeps an owned
// window above its owner), it would otherwise stay tied to a hidden dialog.
void HelpWindow::bringForward() {
    create();
    QWindow* help = windowHandle();
    const QWidget* modal = QApplication::activeModalWidget();
    QWindow* dialog = modal != nullptr && modal != this ? modal->windowHandle() : nullptr;
    help->setTransientParent(dialog);
    if (dialog != nullptr) {
        connect(
            dialog, &QWindow::visibleChanged, this,
            [help, dialog](bool visible) {
                if (!visible && help->transientParent() == dialog) {
                    help->setTransientParent(nullptr);
                }
            },
            Qt::SingleShotConnection);
    }
    // Qt gives a window the focus of none of its widgets when the window is a widget of its own:
    // the page takes the keys anyway, but a screen reader hears of no focus.
    setFocus();
    show();
    raise();
    activateWindow();
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

// Tab selects the next link without Qt telling assistive technology; told, a screen reader
// reads the link as the text selected. Qt looks for the link from the page's start unless one
// is selected: where there is a caret, a character beside it is, so that Tab goes on from where
// the reader is, and past the last link round to the first.
bool HelpWindow::focusNextPrevChild(bool next) {
    QTextCursor caret = textCursor();
    const bool fromCaret =
        (textInteractionFlags() & Qt::TextSelectableByKeyboard) && !caret.hasSelection() &&
        caret.movePosition(next ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter,
                           QTextCursor::KeepAnchor);
    if (fromCaret) {
        setTextCursor(caret);
    }
    bool moved = QTextBrowser::focusNextPrevChild(next);
    if (fromCaret && !textCursor().hasSelection()) {
        moved = QTextBrowser::focusNextPrevChild(next);
    }
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(this);
    int start = 0;
    int end = 0;
    page->textInterface()->selection(0, &start, &end);
    QAccessibleTextSelectionEvent selected(page, start, end);
    QAccessible::updateAccessibility(&selected);
    return moved;
}

// A screen reader reads the page at the caret, line by line. Without one the arrows scroll the
// page, as a browser's do, and no caret shows.
void HelpWindow::accessibilityActiveChanged(bool active) {
    setTextInteractionFlags(active ? Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard
                                   : Qt::TextBrowserInteraction);
}

QVariant HelpWindow::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::ImageResource) {
        const QImage picture = helpPicture(name, devicePixelRatioF());
        if (!picture.isNull()) {
            return picture;
        }
    }
    return QTextBrowser::loadResource(type, name);
}

}  // namespace tarvel
