// SPDX-License-Identifier: GPL-3.0-or-later
// The application object and the program's start-up.
#include "app/TarvelApplication.h"

#include <ctime>
#include <exception>

#include "ui/desktop/DesktopIdentity.h"
#include "ui/desktop/MessageBoxes.h"
#include "ui/table/MainWindow.h"

namespace tarvel {

// Runs the game from window creation to the end of the event loop and turns exceptions into error
// boxes. Those thrown while an event is delivered are caught here, so the loop goes on and the
// event counts as unhandled; those thrown during start-up reach the handler in runTarvel.
bool TarvelApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showErrorBox(identity_, QString::fromUtf8(error.what()));
    } catch (...) {
        showErrorBox(identity_, QStringLiteral("Unknown error"));
    }
    return false;
}

std::uint32_t clockSeed() {
    // The cast keeps the low 32 bits, so 4294967297 seconds would give seed 1.
    return static_cast<std::uint32_t>(std::time(nullptr));
}

int runTarvel(TarvelApplication& app, AppIdentity& identity, DealNumber deal,
              const std::function<void(MainWindow&)>& started, bool dealChosen) {
    identity.setTitle(applicationTitle());
    identity.setHelpFile(QString());
    QGuiApplication::setDesktopFileName(kDesktopFileName);
    QCoreApplication::setApplicationName(kApplicationName);
    // Declared before the window, which is built on it, and so destroyed after it.
    MessageBoxes messages(identity);
    try {
        MainWindow window(messages, identity, deal, dealChosen);
        messages.setParentWindow(&window);
        window.createSettingsDialog();
        window.show();
        // The callback may be empty; it runs with the window shown but before the event loop
        // starts.
        if (started) {
            started(window);
        }
        return app.exec();
    } catch (const std::exception& error) {
        showErrorBox(identity, QString::fromUtf8(error.what()));
    }
    return 0;
}

}  // namespace tarvel
