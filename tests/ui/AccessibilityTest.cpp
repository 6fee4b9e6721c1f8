// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of the game in-process, through Qt's accessibility
// interfaces: the table's places, their names, states, events and press action, and a name on
// every control of the dialogs. (tests/ui/atspi-tree.py reads the same over AT-SPI.)
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>

#include "ModelFixtures.h"
#include "WindowFixtures.h"
#include "control/EventRecorder.h"
#include "control/TableLayout.h"
#include "ui/about/AboutBox.h"
#include "ui/settingsdialog/SettingsDialog.h"
#include "ui/table/MainWindow.h"
#include "ui/table/TableCanvas.h"

namespace tarvel {
namespace {

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(messages, test::gIdentity, 2718);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        table = QAccessible::queryAccessibleInterface(&window->canvas());
        ASSERT_NE(table, nullptr);
    }

    QAccessibleInterface* place(int index) const { return table->child(index); }
    QString name(int index) const { return place(index)->text(QAccessible::Name); }
    void key(Qt::Key key) const { QTest::keyClick(window->windowHandle(), key); }
    void click(PileRef pile) const {
        const Point centre = placeCentre(placeOf(pile));
        QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, QPoint(centre.x, centre.y));
    }
    void layOut(const GameState& state) const {
        window->controller().loadPosition(state);
        window->controller().paintTable();
    }
    // The names that changed since the last call.
    std::vector<QString> renamed() {
        std::vector<QString> changed;
        for (int index = 0; index < kPlaceCount; ++index) {
            const QString now = name(index);
            if (now != lastNames[static_cast<std::size_t>(index)]) {
                changed.push_back(now);
                lastNames[static_cast<std::size_t>(index)] = now;
            }
        }
        return changed;
    }

    std::array<QString, kPlaceCount> lastNames;
    test::PrivateSettings settings{test::kPlainSettings};
    EventRecorder messages;
    std::unique_ptr<MainWindow> window;
    QAccessibleInterface* table = nullptr;
};

TEST_F(AccessibilityTest, TheTableHasItsNineteenPlacesThenItsControls) {
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Стол"));
    ASSERT_EQ(table->childCount(), kPlaceCount + 2);
    const GameState& state = window->controller().state();
    EXPECT_EQ(name(kDeckPlace), QStringLiteral("Колода: 60 карт"));
    EXPECT_EQ(name(1), QStringLiteral("Ряд 1: пусто"));
    EXPECT_EQ(name(6), QStringLiteral("Склад: пусто"));
    EXPECT_EQ(name(15), QStringLiteral("База 1: пусто"));
    EXPECT_TRUE(name(7).startsWith(QStringLiteral("Внутренняя стопка 1: ")))
        << name(7).toStdString();
    EXPECT_TRUE(name(7).endsWith(QStringLiteral(", 10 карт"))) << name(7).toStdString();
    EXPECT_EQ(pileSize(state, Outer, 3), 1);
    EXPECT_FALSE(name(14).contains(QLatin1Char(',')))
        << "one card, no count: " << name(14).toStdString();
    for (int index = 0; index < kPlaceCount; ++index) {
        QAccessibleInterface* child = place(index);
        SCOPED_TRACE(name(index).toStdString());
        EXPECT_EQ(child->role(), QAccessible::Button);
        EXPECT_EQ(child->parent(), table);
        EXPECT_EQ(table->indexOfChild(child), index);
        const QRect rect = child->rect();
        EXPECT_EQ(table->childAt(rect.center().x(), rect.center().y()), child);
        ASSERT_NE(child->actionInterface(), nullptr);
        EXPECT_EQ(child->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
    }
    QStringList controls;
    for (int index = kPlaceCount; index < table->childCount(); ++index) {
        controls << table->child(index)->text(QAccessible::Name);
    }
    EXPECT_EQ(controls, (QStringList{"СКЛАД", "Количество карт в \"кресте\""}));
}

TEST_F(AccessibilityTest, TheFocusFollowsTheCursorAndTheSelectionIsAState) {
    EXPECT_EQ(table->focusChild(), table) << "no place before the first key";
    key(Qt::Key_Right);
    EXPECT_TRUE(place(1)->state().focused);
    key(Qt::Key_Right);
    EXPECT_TRUE(place(2)->state().focused);
    EXPECT_FALSE(place(1)->state().focused);
    EXPECT_EQ(table->focusChild(), place(2));
    key(Qt::Key_Down);
    key(Qt::Key_Space);  // Base 1: nothing to choose there
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    key(Qt::Key_Space);  // Inner 2
    EXPECT_TRUE(place(8)->state().selected) << name(8).toStdString();
    EXPECT_FALSE(place(2)->state().selected);
    key(Qt::Key_Escape);
    EXPECT_FALSE(place(8)->state().selected);
    click({Row, 0});
    EXPECT_FALSE(place(8)->state().focused) << "the mouse hid the cursor";
    EXPECT_EQ(table->focusChild(), table) << "the table itself has the focus";
}

// A move, a refusal, a deck action and an undo rename the places they touch, and only those.
// (That the renaming reaches a screen reader as events is read over AT-SPI, in
// atspi-tree.py: Qt's offscreen platform has no accessibility bridge to send them to.)
TEST_F(AccessibilityTest, PlayRenamesThePlacesItTouches) {
    GameState state = test::emptyTable();
    test::lay(state, Row, 0, {"AD"});
    test::lay(state, Row, 1, {"9C"});
    test::fillDeckWithTheRest(state);
    layOut(state);
    renamed();
    click({Row, 1});
    click({Store, 0});
    EXPECT_EQ(renamed(), (std::vector<QString>{QStringLiteral("Склад: пусто, ход невозможен")}));
    ASSERT_TRUE(test::eventually([&] { return !window->controller().timerActive(); }));
    EXPECT_EQ(renamed(), (std::vector<QString>{QStringLiteral("Склад: пусто")}))
        << "after the flash";
    click({Row, 0});
    click({Store, 0});
    EXPECT_EQ(renamed(), (std::vector<QString>{QStringLiteral("Ряд 1: пусто"),
                                               QStringLiteral("Склад: туз бубен")}));
    window->undoAction().trigger();
    EXPECT_EQ(renamed(), (std::vector<QString>{QStringLiteral("Ряд 1: туз бубен"),
                                               QStringLiteral("Склад: пусто")}));
    key(Qt::Key_Home);
    key(Qt::Key_Space);
    const std::vector<QString> dealt = renamed();
    ASSERT_EQ(dealt.size(), 6U) << "the deck and the five Row piles";
    EXPECT_EQ(dealt[0], QStringLiteral("Колода: 97 карт"));
    EXPECT_TRUE(dealt[1].startsWith(QStringLiteral("Ряд 1: "))) << dealt[1].toStdString();
    EXPECT_TRUE(dealt[1].endsWith(QStringLiteral(", 2 карты"))) << dealt[1].toStdString();
}

TEST_F(AccessibilityTest, ThePressActionPlaysThePlace) {
    place(8)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(test::eventually([&] { return place(8)->state().selected; }));
    EXPECT_EQ(window->controller().state().selection, (PileRef{Inner, 1}));
    EXPECT_TRUE(place(8)->state().focused) << "the cursor went there";
    place(kDeckPlace)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(test::eventually([&] { return window->undoAction().isEnabled(); }));
    EXPECT_EQ(name(kDeckPlace), QStringLiteral("Колода: 55 карт"));
}

// Every control a player can reach or read has a name, on every tab: the leaves of the
// dialog's tree of interfaces, and the lists, drop-down lists and edit boxes, whose entries or
// text are not their names. Qt's own parts of a control (named "qt_...": a scroll area's
// viewport, the tabs' stack) and separators are no controls, nor are the parts of a list, a
// drop-down list or an edit box (their entries, their scroll bars).
std::vector<QString> unnamedControls(QWidget* dialog) {
    std::vector<QString> unnamed;
    std::function<void(QAccessibleInterface*, const QString&)> visit =
        [&](QAccessibleInterface* node, const QString& path) {
            const QString here = path + QLatin1Char('/') +
                                 (node->object() ? node->object()->objectName() : QString());
            const QAccessible::Role role = node->role();
            const bool qtsOwn = node->object() != nullptr &&
                                node->object()->objectName().startsWith(QLatin1String("qt_"));
            const bool whole = role == QAccessible::List || role == QAccessible::ComboBox ||
                               role == QAccessible::EditableText;
            const bool needsName =
                !qtsOwn && role != QAccessible::Separator && (node->childCount() == 0 || whole);
            if (needsName && node->text(QAccessible::Name).trimmed().isEmpty()) {
                unnamed.push_back(here + QStringLiteral(" role ") + QString::number(role));
            }
            if (whole) {
                return;
            }
            for (int i = 0; i < node->childCount(); ++i) {
                visit(node->child(i), here);
            }
        };
    visit(QAccessible::queryAccessibleInterface(dialog), QString());
    return unnamed;
}

TEST_F(AccessibilityTest, EveryControlOfTheDialogsHasAName) {
    window->createSettingsDialog();
    SettingsDialog* settingsDialog = window->settingsDialog();
    settingsDialog->show();
    EXPECT_EQ(unnamedControls(settingsDialog), std::vector<QString>{});
    settingsDialog->hide();
    AboutBox about(window.get());
    about.show();
    EXPECT_EQ(unnamedControls(&about), std::vector<QString>{});
}

}  // namespace
}  // namespace tarvel
