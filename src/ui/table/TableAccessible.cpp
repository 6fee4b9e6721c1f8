// SPDX-License-Identifier: GPL-3.0-or-later
// The table and its places for assistive technology.
#include "ui/table/TableAccessible.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "ui/table/TableCanvas.h"

namespace tarvel {

namespace {

// Where a rectangle of the original's table lies on the screen, as the table is drawn.
QRect onScreen(const TableCanvas& canvas, const QRect& table) {
    const QRect area = canvas.onWidget(table);
    return QRect(canvas.mapToGlobal(area.topLeft()), area.size());
}

}  // namespace

// What a part of the table that has no object of its own answers: it lives as long as the
// table's interface, which Qt deletes with the table, and has no children unless it says so.
class TablePartAccessible : public QAccessibleInterface {
public:
    explicit TablePartAccessible(TableCanvas* canvas) : canvas_(canvas) {}

    bool isValid() const override { return !canvas_.isNull() && canvas_->places() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return canvas_.isNull() ? nullptr : canvas_->window()->windowHandle();
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(canvas_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }

protected:
    QPointer<TableCanvas> canvas_;
};

// The words of the last step's result, in a notification that is shown anew for each: the way
// to be heard that screen readers follow, whichever place has the focus.
class SpokenResultAccessible : public TablePartAccessible {
public:
    SpokenResultAccessible(TableCanvas* canvas, QAccessibleInterface* statusLine)
        : TablePartAccessible(canvas), statusLine_(statusLine) {}

    QAccessibleInterface* parent() const override { return statusLine_; }
    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name && !canvas_.isNull() ? canvas_->spokenResult() : QString();
    }
    QRect rect() const override { return statusLine_->rect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QAccessibleInterface* statusLine_;
};

// The status line holds the spoken result. Being a status line's, the notification is read
// without its kind ("notification") before its words; a screen reader's command that reads the
// status line repeats the last result.
class StatusLineAccessible : public TablePartAccessible {
public:
    explicit StatusLineAccessible(TableCanvas* canvas)
        : TablePartAccessible(canvas), result_(new SpokenResultAccessible(canvas, this)) {
        QAccessible::registerAccessibleInterface(result_);
    }
    ~StatusLineAccessible() override {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(result_));
    }
    StatusLineAccessible(const StatusLineAccessible&) = delete;
    StatusLineAccessible& operator=(const StatusLineAccessible&) = delete;

    QAccessibleInterface* child(int index) const override { return index == 0 ? result_ : nullptr; }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child == result_ ? 0 : -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    // An empty corner of the table, below the counters: a screen reader reads what lies on the
    // screen of a status line, so that its command for the status line repeats the last result.
    QRect rect() const override {
        return canvas_.isNull() ? QRect() : onScreen(*canvas_, QRect(584, 480, 186, 50));
    }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }

    QAccessibleInterface* result() const { return result_; }

private:
    QAccessibleInterface* result_;
};

// A place of the table, read by its name alone: a role that screen readers do not name after
// it, where a button's would add "push button" to every place.
class PlaceAccessible : public TablePartAccessible, public QAccessibleActionInterface {
public:
    PlaceAccessible(TableCanvas* canvas, int place) : TablePartAccessible(canvas), place_(place) {}

    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name && isValid() ? canvas_->places()->placeName(place_)
                                                      : QString();
    }
    QRect rect() const override {
        if (canvas_.isNull()) {
            return {};
        }
        const Point origin = placeOrigin(place_);
        return onScreen(*canvas_, QRect(origin.x, origin.y, kCardWidth, kCardHeight));
    }
    QAccessible::Role role() const override { return QAccessible::Client; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.focused = canvas_->hasFocus() && canvas_->places()->cursorPlace() == place_;
        state.selectable = true;
        state.selected = canvas_->places()->placeSelected(place_);
        return state;
    }

    // The cast must be made before the pointer becomes void*: the action interface is the second
    // base and lies at another address than the object's start.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // The press is answered at once and played from the event loop: the click may show a
    // message box, which would hold the answer to assistive technology until it is closed.
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid()) {
            // The canvas as context makes Qt drop the call if the canvas dies first. The lambda
            // copies the pointer and the number instead of using this, since this interface may be
            // gone when it runs.
            QTimer::singleShot(0, canvas_.data(), [canvas = canvas_, place = place_] {
                // Asked again because the window may have withdrawn its places between the request
                // and this turn of the event loop.
                if (!canvas.isNull() && canvas->places() != nullptr) {
                    canvas->places()->pressPlace(place);
                }
            });
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        return name == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList();
    }

private:
    int place_;
};

TableAccessible::TableAccessible(TableCanvas* canvas)
    : QAccessibleWidget(canvas, QAccessible::Pane), statusLine_(new StatusLineAccessible(canvas)) {
    for (int place = 0; place < kPlaceCount; ++place) {
        places_[static_cast<std::size_t>(place)] = new PlaceAccessible(canvas, place);
        QAccessible::registerAccessibleInterface(places_[static_cast<std::size_t>(place)]);
    }
    QAccessible::registerAccessibleInterface(statusLine_);
}

TableAccessible::~TableAccessible() {
    for (PlaceAccessible* place : places_) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(place));
    }
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(statusLine_));
}

TableCanvas* TableAccessible::canvas() const {
    // The constructor accepts nothing but a TableCanvas, so the downcast holds.
    return static_cast<TableCanvas*>(widget());
}

QAccessibleInterface* TableAccessible::spokenResult() const {
    return statusLine_->result();
}

int TableAccessible::childCount() const {
    return kPlaceCount + 1;
}

QAccessibleInterface* TableAccessible::child(int index) const {
    if (index < 0 || index > kPlaceCount) {
        return nullptr;
    }
    if (index == kPlaceCount) {
        return statusLine_;
    }
    return places_[static_cast<std::size_t>(index)];
}

int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int index = 0; index <= kPlaceCount; ++index) {
        if (this->child(index) == child) {
            return index;
        }
    }
    return -1;
}

QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
    for (PlaceAccessible* place : places_) {
        if (place->rect().contains(QPoint(x, y))) {
            return place;
        }
    }
    return nullptr;
}

QAccessibleInterface* TableAccessible::focusChild() const {
    const TablePlaces* places = canvas()->places();
    // Missing places are treated like a hidden cursor: -1 fails the range check below and the base
    // class answers.
    const int cursor = places == nullptr ? -1 : places->cursorPlace();
    if (canvas()->hasFocus() && cursor >= 0 && cursor < kPlaceCount) {
        return places_[static_cast<std::size_t>(cursor)];
    }
    return QAccessibleWidget::focusChild();
}

namespace {

// Qt offers each class name of an object to its factories. Null means "not mine" and lets Qt go on
// looking; a returned interface belongs to Qt.
QAccessibleInterface* tableFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(TableCanvas::staticMetaObject.className())) {
        return new TableAccessible(static_cast<TableCanvas*>(object));
    }
    return nullptr;
}

// The texts one after the other as sentences: a text that ends its own sentence (a new game's
// words do) takes no second full stop.
QString followedBy(const QString& text, const QString& next) {
    if (text.isEmpty()) {
        return next;
    }
    return text + (text.endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(". ")) +
           next;
}

}  // namespace

PlaceAnnouncer::PlaceAnnouncer(TableCanvas& canvas) : canvas_(canvas) {
    const TablePlaces* places = canvas_.places();
    // Without places the names stay empty and the selection stays -1, so the first
    // announceChanges() with places tells every name that is not empty.
    for (int place = 0; place < kPlaceCount && places != nullptr; ++place) {
        names_[static_cast<std::size_t>(place)] = places->placeName(place);
        if (places->placeSelected(place)) {
            selected_ = place;
        }
    }
}

// Nothing is told while no assistive technology listens: the interfaces are made only when it
// asks for them.
void PlaceAnnouncer::announceChanges() {
    const TablePlaces* places = canvas_.places();
    if (places == nullptr || !QAccessible::isActive()) {
        return;
    }
    int selected = -1;
    for (int place = 0; place < kPlaceCount; ++place) {
        if (places->placeSelected(place)) {
            selected = place;
        }
        QString name = places->placeName(place);
        QString& told = names_[static_cast<std::size_t>(place)];
        if (name != told) {
            told = std::move(name);
            QAccessibleEvent changed(&canvas_, QAccessible::NameChanged);
            changed.setChild(place);
            QAccessible::updateAccessibility(&changed);
        }
    }
    if (selected == selected_) {
        return;
    }
    // Selection events, which carry the place's selected state itself.
    if (selected_ >= 0) {
        QAccessibleEvent removed(&canvas_, QAccessible::SelectionRemove);
        removed.setChild(selected_);
        QAccessible::updateAccessibility(&removed);
    }
    if (selected >= 0) {
        QAccessibleEvent added(&canvas_, QAccessible::SelectionAdd);
        added.setChild(selected);
        QAccessible::updateAccessibility(&added);
    }
    selected_ = selected;
}

void PlaceAnnouncer::announceFocus() {
    const TablePlaces* places = canvas_.places();
    if (!canvas_.hasFocus() || places == nullptr || !QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent focus(&canvas_, QAccessible::Focus);
    focus.setChild(places->cursorPlace());
    QAccessible::updateAccessibility(&focus);
}

void PlaceAnnouncer::arrived() {
    announceFocus();
    const TablePlaces* places = canvas_.places();
    if (!pending_.isEmpty() && canvas_.hasFocus() && places != nullptr) {
        // The screen reader begins to read the place, and the words cut it short: they end
        // with it.
        speak(followedBy(std::exchange(pending_, QString()),
                         places->placeName(places->cursorPlace())));
    }
}

void PlaceAnnouncer::say(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    pending_ = followedBy(pending_, text);
    if (!speaking_) {
        speaking_ = true;
        QTimer::singleShot(0, &canvas_, [this] { speakPending(); });
    }
}

void PlaceAnnouncer::speakPending() {
    speaking_ = false;
    if (canvas_.hasFocus() && canvas_.window()->isActiveWindow()) {
        speak(std::exchange(pending_, QString()));
    }
}

void PlaceAnnouncer::speak(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    canvas_.setSpokenResult(text);
    if (!QAccessible::isActive()) {
        return;
    }
    auto* table = static_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(&canvas_));
    QAccessibleInterface* result = table->spokenResult();
    // Qt's bridge to UI Automation raises a notification with the words of a value change; its
    // bridge to AT-SPI has none, and screen readers there speak a notification that shows.
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        QAccessibleValueChangeEvent changed(result, text);
        QAccessible::updateAccessibility(&changed);
    } else {
        QAccessibleEvent shown(result, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

void installTableAccessibility() {
    // Each canvas calls this when it is built; the static's initialiser runs only for the first.
    static const bool installed = [] {
        QAccessible::installFactory(tableFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace tarvel
