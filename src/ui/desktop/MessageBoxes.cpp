// SPDX-License-Identifier: GPL-3.0-or-later
// The game's message boxes.
#include "ui/desktop/MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <string>

namespace tarvel {

// The first-run text holds the version: it is listed as the store writes it for this version.
const std::array<const char*, 7> kSinkTexts{
    QT_TRANSLATE_NOOP("tarvel::Messages", "Пасьянс успешно сошелся"),
    QT_TRANSLATE_NOOP("tarvel::Messages", "Все попытки исчерпаны. Увы, пасьянс не сошелся."),
    QT_TRANSLATE_NOOP("tarvel::Messages",
                      "Запрошена карта из пустой колоды!\n"
                      "Пожалуйста сообщите об этой ошибке мне по e-mail\n"
                      "и укажите, в какой ситуации она возникает."),
    QT_TRANSLATE_NOOP("tarvel::Messages",
                      "Не удалось добавить карту!\n"
                      "Пожалуйста сообщите об этой ошибке мне по e-mail\n"
                      "и укажите, в какой ситуации она возникает."),
    QT_TRANSLATE_NOOP("tarvel::Messages",
                      "Неверная попытка взять карту!\n"
                      "Пожалуйста сообщите об этой ошибке мне по e-mail\n"
                      "и укажите, в какой ситуации она возникает."),
    QT_TRANSLATE_NOOP("tarvel::Messages",
                      "На вашем компьютере уже запускалась более ранняя версия пасьянса.\n"
                      "Все настройки будут автоматически перенесены в новую версию."),
    // lupdate cannot read TARVEL_VERSION, so the version is written out: the window tests
    // fail once it is not the store's.
    QT_TRANSLATE_NOOP("tarvel::Messages",
                      "Игра ''Тарвель v1.2'' запущена на вашем компьютере впервые.\n"
                      "Спасибо, что хоть вообще ее запустили.\n"
                      "\n"
                      "С уважением, разработчики «Тарвеля»\n"
                      "Ombrelux, 2026"),
};

QString shownText(std::string_view text) {
    // The view need not end in a zero byte, which translate() relies on, so the text is copied
    // into a std::string that lives through the call.
    const std::string source(text);
    // The context has to be the one kSinkTexts is marked with, or the lookup finds no translation.
    return QCoreApplication::translate("tarvel::Messages", source.c_str());
}

void MessageBoxes::showMessage(std::string_view text) {
    // parent_ is a QPointer: once the parent window is destroyed it reads as null, and the box
    // opens without a parent.
    QMessageBox box(QMessageBox::NoIcon, identity_.title(), shownText(text), QMessageBox::Ok,
                    parent_);
    // exec() runs an event loop of its own, so other events are still handled while the box is
    // open.
    box.exec();
}

bool offerInMessage(const AppIdentity& identity, QWidget* parent, const QString& text,
                    const QString& offer) {
    QMessageBox box(QMessageBox::NoIcon, identity.title(), text, QMessageBox::NoButton, parent);
    // The box owns the button; the pointer is kept only to compare it with the clicked one.
    const QPushButton* taken = box.addButton(offer, QMessageBox::AcceptRole);
    // Escape or closing the window counts as a click on this button, so both end up as a refused
    // offer.
    box.setEscapeButton(box.addButton(
        QCoreApplication::translate("tarvel::MessageBoxes", "Закрыть"), QMessageBox::RejectRole));
    box.exec();
    return box.clickedButton() == taken;
}

QString errorBoxText(const QString& text) {
    // The empty check has to come first, as back() needs a character. '.' is U+002E: a final
    // apostrophe (U+0027) or a '.' itself adds nothing, while the digit 2 (U+0032) gets a full
    // stop.
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) {
        return text + QLatin1Char('.');
    }
    return text;
}

void showErrorBox(const AppIdentity& identity, const QString& text) {
    // With no parent the box needs no main window to exist. The text is not looked up in the
    // translations here.
    QMessageBox::critical(nullptr, identity.title(), errorBoxText(text));
}

}  // namespace tarvel
