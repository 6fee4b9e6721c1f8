// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for any Qt game window: a bare Qt Widgets window of the game's size that paints
// 19 card-sized pixmaps on green, with nothing else to load. With --menu it also has a menu
// bar and one line of text, the least a game window shows: what text alone costs at start-up.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <array>

class FloorWindow : public QWidget {
public:
    FloorWindow() {
        resize(800, 560);
        int hue = 0;
        for (QPixmap& pixmap : pixmaps_) {
            pixmap = QPixmap(71, 96);
            pixmap.fill(QColor::fromHsv(hue, 120, 230));
            hue = (hue + 19) % 360;
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 128, 0));
        for (std::size_t i = 0; i < pixmaps_.size(); ++i) {
            painter.drawPixmap(24 + 81 * static_cast<int>(i % 7),
                               10 + 110 * static_cast<int>(i / 7), pixmaps_[i]);
        }
    }

private:
    std::array<QPixmap, 19> pixmaps_;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--menu") {
        QMainWindow window;
        window.setCentralWidget(new FloorWindow);
        window.menuBar()
            ->addMenu(QStringLiteral("&Игра"))
            ->addAction(QStringLiteral("&Новая игра"));
        window.menuBar()->addAction(QStringLiteral("&Настройки"));
        window.resize(800, 600);
        window.show();
        return app.exec();
    }
    FloorWindow window;
    window.show();
    return app.exec();
}
