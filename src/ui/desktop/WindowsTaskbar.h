// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows side of the application's identity on the taskbar: the button of an
// application-level window that owns the main window.
#pragma once

#include <QIcon>
#include <QString>

#include <memory>

class QWidget;

namespace tarvel {

// Windows gives a taskbar button to each visible top-level window that has no owner, labelled
// with that window's own text and icon. So that the button can show the application's title
// and icon while the main window's title bar keeps its caption, a window of the application
// owns the button: it is visible but has no size, and the main window, owned by it, has no
// button of its own. The main window minimises and restores as ever (Qt reports both as on
// any desktop) and this window follows it; a click on the button restores or minimises the
// main window, and activating this window activates the main window.
class TaskbarButtonOwner {
public:
    // Makes the owner and gives it the main window; before the main window is first shown.
    explicit TaskbarButtonOwner(QWidget& window);
    ~TaskbarButtonOwner();
    TaskbarButtonOwner(const TaskbarButtonOwner&) = delete;
    TaskbarButtonOwner& operator=(const TaskbarButtonOwner&) = delete;

    // What the button shows.
    void show(const QString& title, const QIcon& icon);
    // The main window was minimised or restored.
    void follow(bool minimised);

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace tarvel
