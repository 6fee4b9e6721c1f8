// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the dialogs and of the main window whole in the room its control has, in each
// language the game speaks: a translation longer than the room would be cut, and the dialogs
// keep their sizes whatever the language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>
#include <memory>

#include "WindowFixtures.h"
#include "ui/about/AboutBox.h"
#include "ui/dealdialog/DealDialog.h"
#include "ui/settingsdialog/SettingsDialog.h"
#include "ui/statistics/StatisticsDialog.h"

namespace tarvel {
namespace {

// The control, its text, the room the text needs and the room it has.
QString named(const QWidget* control, const QString& text, int needs, int has) {
    return QStringLiteral("%1 \"%2\" needs %3, has %4")
        .arg(control->objectName(), text)
        .arg(needs)
        .arg(has);
}

// The room inside a combo box's frame and arrow.
int textRoom(const QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    return box->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
        .width();
}

// The width a one-line label's text needs, to the nearest pixel: one whose text is less than
// half a pixel wider than its room loses only the fringe of its antialiasing, as the original's
// table caption «СКЛАД» does. A rich text is measured as the label measures it.
int widthNeeded(const QLabel* label) {
    if (Qt::mightBeRichText(label->text())) {
        return label->sizeHint().width();
    }
    const QRectF text =
        QFontMetricsF(label->font()).boundingRect(QRectF(), Qt::TextShowMnemonic, label->text());
    return qRound(text.width()) + 2 * label->margin() + 2 * label->frameWidth();
}

// The texts of the controls on show under `root` that do not fit their room, each named by
// its control. Heights are left out for one-line controls: the original's fixed geometry is
// a few pixels short of some fonts' line height, in every language.
QStringList cutTexts(const QWidget* root) {
    QStringList cut;
    const auto shown = [root](const QWidget* control) { return control->isVisibleTo(root); };
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        if (!shown(label) || label->text().isEmpty()) {
            continue;
        }
        if (label->wordWrap()) {
            const int needs = label->heightForWidth(label->width());
            if (needs > label->height()) {
                cut << named(label, label->text(), needs, label->height());
            }
        } else if (widthNeeded(label) > label->width()) {
            cut << named(label, label->text(), widthNeeded(label), label->width());
        }
    }
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (shown(button) && !button->text().isEmpty() &&
            button->sizeHint().width() > button->width()) {
            cut << named(button, button->text(), button->sizeHint().width(), button->width());
        }
    }
    for (const QGroupBox* group : root->findChildren<QGroupBox*>()) {
        // Without a layout of its own a group box's least size is its title's.
        if (shown(group) && !group->title().isEmpty() &&
            group->minimumSizeHint().width() > group->width()) {
            cut << named(group, group->title(), group->minimumSizeHint().width(), group->width());
        }
    }
    for (const QTabWidget* tabs : root->findChildren<QTabWidget*>()) {
        if (shown(tabs) && tabs->tabBar()->sizeHint().width() > tabs->width()) {
            cut << named(tabs, QStringLiteral("its tab titles"), tabs->tabBar()->sizeHint().width(),
                         tabs->width());
        }
    }
    for (const QComboBox* box : root->findChildren<QComboBox*>()) {
        if (!shown(box)) {
            continue;
        }
        for (int row = 0; row < box->count(); ++row) {
            const int needs = box->fontMetrics().horizontalAdvance(box->itemText(row));
            if (needs > textRoom(box)) {
                cut << named(box, box->itemText(row), needs, textRoom(box));
            }
        }
    }
    for (const QTextEdit* edit : root->findChildren<QTextEdit*>()) {
        for (QTextBlock line = edit->document()->begin(); shown(edit) && line.isValid();
             line = line.next()) {
            if (line.layout()->lineCount() > 1) {
                cut << named(edit, line.text(), line.layout()->lineCount(), 1);
            }
        }
    }
    return cut;
}

// What a form needs while it lives: the main window and the settings dialog settings of their
// own, the statistics dialog a file; a dialog of its own is kept here too.
struct Keeper {
    std::unique_ptr<test::PrivateSettings> settings;
    EventRecorder messages;
    std::unique_ptr<MainWindow> window;
    QTemporaryDir folder;
    std::unique_ptr<StatisticsFile> statistics;
    std::unique_ptr<QWidget> dialog;
};

MainWindow* mainWindowOf(Keeper& keeper) {
    keeper.settings = std::make_unique<test::PrivateSettings>(test::kPlainSettings);
    keeper.window = std::make_unique<MainWindow>(keeper.messages, test::gIdentity, 7);
    return keeper.window.get();
}

struct Form {
    const char* name;
    std::function<QWidget*(Keeper&)> make;
};

const Form kForms[] = {
    {"MainWindow", mainWindowOf},
    {"SettingsDialog",
     [](Keeper& keeper) -> QWidget* {
         mainWindowOf(keeper)->createSettingsDialog();
         return keeper.window->settingsDialog();
     }},
    {"DealDialog",
     [](Keeper& keeper) -> QWidget* {
         keeper.dialog = std::make_unique<DealDialog>(DealNumber{1767225600, 3});
         return keeper.dialog.get();
     }},
    {"StatisticsDialog",
     [](Keeper& keeper) -> QWidget* {
         keeper.statistics =
             std::make_unique<StatisticsFile>(keeper.folder.path() + QStringLiteral("/statistics"));
         keeper.statistics->add({false, true, 3725});
         keeper.dialog = std::make_unique<StatisticsDialog>(
             *keeper.statistics, [](const QString&) {}, [](QWidget*) { return false; });
         return keeper.dialog.get();
     }},
    {"AboutBox",
     [](Keeper& keeper) -> QWidget* {
         keeper.dialog = std::make_unique<AboutBox>(nullptr, [](const QUrl&) {});
         return keeper.dialog.get();
     }},
};

struct TextRoomCase {
    Language language;
    Form form;
};

void PrintTo(const TextRoomCase& c, std::ostream* out) {
    *out << c.form.name;
}

class TextRoomTest : public ::testing::TestWithParam<TextRoomCase> {};

// Each page of a form with tabs is looked at in turn.
TEST_P(TextRoomTest, EveryTextFitsItsRoom) {
    const test::GameLanguage language(GetParam().language);
    Keeper keeper;
    QWidget* const form = GetParam().form.make(keeper);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    const QList<QTabWidget*> tabbed = form->findChildren<QTabWidget*>();
    const int pages = tabbed.isEmpty() ? 1 : tabbed.first()->count();
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page);
        if (!tabbed.isEmpty()) {
            tabbed.first()->setCurrentIndex(page);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(cutTexts(form), QStringList());
    }
    form->hide();
}

std::vector<TextRoomCase> allCases() {
    std::vector<TextRoomCase> cases;
    for (const Language language : test::kLanguages) {
        for (const Form& form : kForms) {
            cases.push_back({language, form});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Forms, TextRoomTest, ::testing::ValuesIn(allCases()),
                         [](const auto& info) {
                             return test::languageName(info.param.language) + info.param.form.name;
                         });

}  // namespace
}  // namespace tarvel
