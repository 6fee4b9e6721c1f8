// SPDX-License-Identifier: GPL-3.0-or-later
// The About box.
#include "ui/about/AboutBox.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>

#include "tarvel/Version.h"
#include "ui/art/ButtonGlyphs.h"
#include "ui/art/Colours.h"
#include "ui/art/Fonts.h"
#include "ui/art/VectorArt.h"
#include "ui/art/WidgetLook.h"
#include "ui/desktop/ReadingAccessible.h"

namespace tarvel {

namespace {

const QSize kClientSize(366, 324);

const QString kMakerHost = QStringLiteral("ombrelux.example.org");
const QString kMakerMail = QStringLiteral("tarvel@ombrelux.example.org");
const QString kMailQuery = QStringLiteral("?x-priority=normal&subject=Tarvel_" TARVEL_VERSION);

// Links are blue, and red while a button is held on them.
const QColor& kLinkColour = kBlue;
const QColor& kPressedLinkColour = kRed;

// The credits, one entry a line. The headings and the decorated title are the box's fixed
// texts; the names are the project's own.
QStringList memoLines() {
    return {
        QStringLiteral("-=~~~~~~~~~~~~~~~~=-"),
        AboutBox::tr("-=~Пасьянс «Тарвель»~=-"),
        AboutBox::tr("-=~       Версия %1       ~=-").arg(QStringLiteral(TARVEL_VERSION)),
        QStringLiteral("-=~~~~~~~~~~~~~~~~=-"),
        QString(),
        AboutBox::tr("*Программирование:*"),
        AboutBox::tr("Мастерская Ombrelux"),
        QString(),
        AboutBox::tr("*Правила игры:*"),
        AboutBox::tr("Кружок «Вечерний пасьянс»"),
        QString(),
        AboutBox::tr("*Идейный источник:*"),
        AboutBox::tr("Старые пасьянсы на две колоды"),
        QString(),
        AboutBox::tr("*Оформление:*"),
        AboutBox::tr("Карты и значки: проект Tarvel"),
        AboutBox::tr("Логотип и картина: Ombrelux"),
        QString(),
        AboutBox::tr("*Благодарности:*"),
        AboutBox::tr("Всем, кто проверял правила"),
        AboutBox::tr("Всем, кто искал ошибки"),
        AboutBox::tr("Всем, кто раскладывает пасьянсы"),
        QString(),
        AboutBox::tr("*Авторские права:*"),
        QStringLiteral("© 2026 Ombrelux."),
        AboutBox::tr("Программа свободная: её можно"),
        AboutBox::tr("распространять и изменять на условиях"),
        AboutBox::tr("GNU GPL версии 3 или более поздней."),
        QString(),
        AboutBox::tr("Пожелания, советы, замечания, добрые слова, "),
        AboutBox::tr("мат и т. д. присылайте на мой e-mail."),
        QString(),
        QStringLiteral("Ombrelux"),
        QStringLiteral("2026"),
        QString(),
        AboutBox::tr("Мастерская Ombrelux, Интернет"),
    };
}

// The credits' framed lines: the title in dashes and tildes, "-=~Пасьянс «Тарвель»~=-", the
// rules that are all frame, and the headings between stars, "*Благодарности:*".
const QRegularExpression kFramedLines[] = {
    QRegularExpression(QStringLiteral("^-=~[~ ]*(.*?)[~ ]*~=-$")),
    QRegularExpression(QStringLiteral("^\\*(.*)\\*$")),
};

QList<ReadAs> framesAsNothing(const QTextDocument& document) {
    QList<ReadAs> frames;
    for (QTextBlock line = document.begin(); line.isValid(); line = line.next()) {
        for (const QRegularExpression& pattern : kFramedLines) {
            const QRegularExpressionMatch framed = pattern.match(line.text());
            if (framed.hasMatch()) {
                const int start = line.position();
                const int inside = start + int(framed.capturedEnd(1));
                frames.append({start, int(framed.capturedStart(1)), QString()});
                frames.append({inside, start + line.length() - 1 - inside, QString()});
                break;
            }
        }
    }
    return frames;
}

// The given place and size, widened and heightened where the text would not fit: the sizes
// come from texts of another length.
void placeLabel(QLabel* label, const QRect& given) {
    label->setGeometry(QRect(given.topLeft(), given.size().expandedTo(label->sizeHint())));
}

}  // namespace

// A picture drawn from its vector art at every paint, so it is as sharp as the screen it is
// on, whatever its pixel ratio.
class ArtPicture : public QWidget {
public:
    ArtPicture(const QString& name, QWidget* parent)
        : QWidget(parent), art_(VectorArt::named(name)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        art_.render(painter, QRectF(rect()));
    }

private:
    VectorArt art_;
};

CreditsView::CreditsView(QWidget* parent) : QTextEdit(parent) {
    installReading(staticMetaObject, framesAsNothing);
}

void openWithDesktop(const QUrl& link) {
    QDesktopServices::openUrl(link);
}

AboutBox::AboutBox(QWidget* parent, LinkOpener opener)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      opener_(std::move(opener)) {
    setObjectName(QStringLiteral("aboutBox"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("О программе"));
    setFont(dialogFont());
    setFixedSize(kClientSize);
    setBackground(this, palette().color(QPalette::Button));

    portrait_ = new ArtPicture(QStringLiteral(":/about/portrait"), this);
    portrait_->setObjectName(QStringLiteral("portrait"));
    portrait_->setGeometry(5, 5, 80, 310);
    portrait_->setAccessibleName(tr("Рисунок"));
    logo_ = new ArtPicture(QStringLiteral(":/about/logo"), this);
    logo_->setObjectName(QStringLiteral("logo"));
    logo_->setGeometry(148, 8, 140, 50);
    logo_->setAccessibleName(tr("Логотип «Тарвель»"));

    buildCredits();
    buildLabels();

    okButton_ = new QPushButton(buttonGlyph(ButtonGlyph::Ok), QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setGeometry(175, 293, 96, 25);
    okButton_->setIconSize(kButtonGlyphSize);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(okButton_, credits_);
    okButton_->setFocus();

    // Centred on the screen of the window that opens it. The frame is not known before the
    // window manager has framed the box; a few pixels off centre are not worth a second move.
    if (const QScreen* screen =
            parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void AboutBox::buildCredits() {
    credits_ = new CreditsView(this);
    credits_->setObjectName(QStringLiteral("credits"));
    credits_->setGeometry(90, 64, 271, 193);
    credits_->setAccessibleName(tr("Авторы"));
    credits_->setReadOnly(true);
    // Read-only, but the keys still move through it, as the mouse wheel does.
    credits_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    credits_->setTabChangesFocus(true);
    credits_->setLineWrapMode(QTextEdit::WidgetWidth);
    credits_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    credits_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Qt draws its menus in the window colour; the box shows its text on the menus' colour.
    QPalette palette = credits_->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    credits_->setPalette(palette);
    credits_->setPlainText(memoLines().join(QLatin1Char('\n')));
    QTextCursor all(credits_->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
}

void AboutBox::buildLabels() {
    mailCaption_ = new QLabel(QStringLiteral("e-mail:"), this);
    mailCaption_->setObjectName(QStringLiteral("mailCaption"));
    placeLabel(mailCaption_, QRect(176, 262, 30, 13));

    mailLink_ = new QLabel(kMakerMail, this);
    mailLink_->setObjectName(QStringLiteral("mailLink"));
    setTextColour(mailLink_, kLinkColour);
    placeLabel(mailLink_, QRect(211, 262, 57, 13));

    homeCaption_ = new QLabel(QStringLiteral("home page:"), this);
    homeCaption_->setObjectName(QStringLiteral("homeCaption"));
    placeLabel(homeCaption_, QRect(151, 275, 56, 13));

    homeLink_ = new QLabel(kMakerHost, this);
    homeLink_->setObjectName(QStringLiteral("homeLink"));
    homeLink_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    homeLink_->setCursor(Qt::PointingHandCursor);
    setTextColour(homeLink_, kLinkColour);
    placeLabel(homeLink_, QRect(211, 275, 78, 13));

    homeLink_->installEventFilter(this);
    mailLink_->installEventFilter(this);
}

// Any button pressed on a link turns it red; its release opens the link and turns it blue
// again. The release comes to the label that took the press, wherever the pointer is then.
bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == homeLink_ || watched == mailLink_) {
        auto* label = static_cast<QLabel*>(watched);
        // The second press of a double click comes as a double-click event.
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick) {
            linkPressed(label);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            if (label == homeLink_) {
                openHomePage();
            } else {
                openMail();
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutBox::linkPressed(QLabel* label) {
    setTextColour(label, kPressedLinkColour);
}

void AboutBox::openHomePage() {
    opener_(QUrl(QStringLiteral("http://") + homeLink_->text() + QLatin1Char('/')));
    setTextColour(homeLink_, kLinkColour);
}

void AboutBox::openMail() {
    opener_(QUrl(QStringLiteral("mailto:") + mailLink_->text() + kMailQuery));
    setTextColour(mailLink_, kLinkColour);
}

}  // namespace tarvel
