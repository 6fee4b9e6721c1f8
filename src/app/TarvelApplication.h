// SPDX-License-Identifier: GPL-3.0-or-later
// The application object and the program's start-up.
#pragma once

#include <QApplication>

#include <cstdint>
#include <functional>

#include "model/DealNumber.h"
#include "ui/desktop/AppIdentity.h"

namespace tarvel {

class MainWindow;

// Shows an exception that escapes an event handler in the error box; the loop goes on.
class TarvelApplication : public QApplication {
public:
    TarvelApplication(int& argc, char** argv, AppIdentity& identity)
        : QApplication(argc, argv), identity_(identity) {}

    bool notify(QObject* receiver, QEvent* event) override;

private:
    AppIdentity& identity_;
};

// The seed of the first shuffle: the Unix time in whole seconds, as an unsigned 32-bit number.
std::uint32_t clockSeed();

// Start-up: the application's title and help-file setting, the main window with its settings
// and its first deal, then the message loop. A failure while the window is built is shown in
// the error box and ends the program. `started` (for tests) sees the window before the loop
// runs.
// Returns the program's exit code: what the message loop ends with (0 unless something asked
// for another), and 0 after a failed start, whose error box is all the player needs.
// `dealChosen`: the player asked for the deal by its number.
int runTarvel(TarvelApplication& app, AppIdentity& identity, DealNumber deal,
              const std::function<void(MainWindow&)>& started = {}, bool dealChosen = false);

}  // namespace tarvel
