// SPDX-License-Identifier: GPL-3.0-or-later
// The table and its places for assistive technology.
#include "ui/table/TableAccessible.h"

#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "ui/art/CardImages.h"
#include "ui/table/TableCanvas.h"

namespace tarvel {

// A place has no object of its own: it lives as long as the table's interface, which Qt
// deletes with the table.
class PlaceAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PlaceAccessible(TableCanvas* canvas, int place) : canvas_(canvas), place_(place) {}

    // The pointer empties itself when the canvas is destroyed, and places() is null until the
    // window provides it. Both must hold before anything about the place can be read.
    bool isValid() const override { return !canvas_.isNull() && canvas_->places() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return canvas_.isNull() ? nullptr : canvas_->window()->windowHandle();
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The parent is looked up through Qt's registry by the canvas, so it is the table's one
    // interface and not a new object. The caller does not own it.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(canvas_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // Only the name is answered. A description, value or help text comes back empty, as does the
    // name once the place is no longer valid.
    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name && isValid() ? canvas_->places()->placeName(place_)
                                                      : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // The rectangle is in screen coordinates, as Qt expects, and has the size of one picture
    // whatever lies on the place. It needs the canvas but not places().
    QRect rect() const override {
        if (canvas_.isNull()) {
            return {};
        }
        const Point origin = placeOrigin(place_);
        return QRect(canvas_->mapToGlobal(QPoint(origin.x, origin.y)),
                     QSize(CardImages::kWidth, CardImages::kHeight));
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State state;
        // Returning here keeps the lines below from reading through a null canvas or null places.
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        // The widget must hold the focus and the cursor must stand here. A hidden cursor gives -1,
        // which equals no place, so then no place reports itself focused.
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
    // Not owned. The guarded pointer lets a place that outlives the canvas answer as invalid.
    QPointer<TableCanvas> canvas_;
    int place_;
};

TableAccessible::TableAccessible(TableCanvas* canvas)
    : QAccessibleWidget(canvas, QAccessible::Pane) {
    for (int place = 0; place < kPlaceCount; ++place) {
        places_[static_cast<std::size_t>(place)] = new PlaceAccessible(canvas, place);
        // Registering gives the place an id in Qt's registry, needed because it has no QObject to
        // be found by. The destructor removes it by that id.
        QAccessible::registerAccessibleInterface(places_[static_cast<std::size_t>(place)]);
    }
}

TableAccessible::~TableAccessible() {
    for (PlaceAccessible* place : places_) {
        // This takes the place out of the registry and deletes it. A plain delete would leave the
        // id leading to freed memory.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(place));
    }
}

TableCanvas* TableAccessible::canvas() const {
    // The constructor accepts nothing but a TableCanvas, so the downcast holds.
    return static_cast<TableCanvas*>(widget());
}

int TableAccessible::childCount() const {
    return kPlaceCount + QAccessibleWidget::childCount();
}

// Places take the first indexes and the child widgets follow: with 19 places, index 18 is the last
// place and index 20 is the widget's own child 1. indexOfChild must keep the same numbering.
QAccessibleInterface* TableAccessible::child(int index) const {
    if (index < 0) {
        return nullptr;
    }
    if (index < kPlaceCount) {
        return places_[static_cast<std::size_t>(index)];
    }
    return QAccessibleWidget::child(index - kPlaceCount);
}

int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int place = 0; place < kPlaceCount; ++place) {
        if (places_[static_cast<std::size_t>(place)] == child) {
            return place;
        }
    }
    const int control = QAccessibleWidget::indexOfChild(child);
    // The base's -1 must not be shifted: 19 + -1 would be 18, the index of a real place.
    return control < 0 ? -1 : kPlaceCount + control;
}

QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
    if (QAccessibleInterface* control = QAccessibleWidget::childAt(x, y)) {
        return control;
    }
    for (int place = 0; place < kPlaceCount; ++place) {
        // x and y are screen coordinates, as is rect(), so no mapping is needed.
        if (places_[static_cast<std::size_t>(place)]->rect().contains(QPoint(x, y))) {
            return places_[static_cast<std::size_t>(place)];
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

void PlaceAnnouncer::announceChanges() {
    const TablePlaces* places = canvas_.places();
    if (places == nullptr) {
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
            // Stored before the event goes out, so the same name is not told again at the next
            // call.
            told = std::move(name);
            QAccessibleEvent changed(&canvas_, QAccessible::NameChanged);
            // The child number is the place number, which fits because TableAccessible lists the
            // places first.
            changed.setChild(place);
            QAccessible::updateAccessibility(&changed);
        }
    }
    if (selected == selected_) {
        return;
    }
    // Both ends of the change are told: from 3 to 8 makes two events, from none to 8 only one. The
    // event says which flag changed, not its new value; that is read from state().
    for (const int place : {selected_, selected}) {
        if (place >= 0) {
            QAccessible::State states;
            states.selected = true;
            QAccessibleStateChangeEvent changed(&canvas_, states);
            changed.setChild(place);
            QAccessible::updateAccessibility(&changed);
        }
    }
    selected_ = selected;
}

void PlaceAnnouncer::announceFocus(int place) {
    if (!canvas_.hasFocus()) {
        return;
    }
    QAccessibleEvent focus(&canvas_, QAccessible::Focus);
    // With no child set, the event speaks for the table itself.
    if (place >= 0) {
        focus.setChild(place);
    }
    QAccessible::updateAccessibility(&focus);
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
