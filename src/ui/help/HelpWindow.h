// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: one page of the help file at a time, or what keeps it from being shown.
#pragma once

#include <QAccessible>
#include <QTextBrowser>

#include "ui/help/HelpFile.h"

namespace tarvel {

// Not modal, and not owned by the window that asked for help: it stays open until the player
// closes it (Esc closes it too), and one window serves every request of the program's run.
class HelpWindow : public QTextBrowser, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    HelpWindow();
    ~HelpWindow() override;

    // The program's help window, made on the first request.
    static HelpWindow& instance();

    // Reads the help file afresh and shows the topic, or tells in the page why it cannot.
    void showTopic(const QString& file, const QString& topic);

    // The jump id of the topic shown; empty while the page tells of a problem.
    const QString& topic() const { return topic_; }

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void accessibilityActiveChanged(bool active) override;
    void followLink(const QUrl& link);
    void showPage(const QString& topic, const QString& anchor);
    void showProblem(const QString& heading, const QString& text);
    void setPage(const QString& html);
    void bringForward();

    HelpFile file_;
    QString topic_;
};

}  // namespace tarvel
