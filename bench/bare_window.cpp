// SPDX-License-Identifier: MIT
// The yardstick for start-up cost: a plain Qt window with the program's layout, controls,
// fonts (the same substitute for the designed font) and menu, and no logic at all.
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

namespace {

QFont SansSerif(int pointSize)
{
    QFont font(QStringLiteral("MS Sans Serif"), pointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Треугольник"));
    window.setFont(SansSerif(8));
    window.move(192, 124);

    auto* client = new QWidget;
    client->setFixedSize(386, 470);
    window.setCentralWidget(client);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    auto* surface = new QWidget(client);
    surface->setGeometry(8, 8, 369, 369);
    QPalette white = surface->palette();
    white.setColor(QPalette::Window, Qt::white);
    surface->setPalette(white);
    surface->setAutoFillBackground(true);

    auto* hint = new QLabel(QStringLiteral("Задайте кординаты треугольника нажатием кнопок мыши"), client);
    hint->move(40, 384);
    QPalette red = hint->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    hint->setPalette(red);
    hint->adjustSize();
    int top = 408;
    for (const char* caption : {"Периметр", "Площадь"}) {
        auto* label = new QLabel(QString::fromUtf8(caption), client);
        label->setFont(SansSerif(12));
        label->move(40, top);
        label->adjustSize();
        auto* edit = new QLineEdit(QStringLiteral("0"), client);
        edit->setGeometry(128, top, 249, 21);
        top += 32;
    }

    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Треугольник"));
    for (const char* item : {"Нарисовать", "Площадь", "Периметр", "Очистить"})
        menu->addAction(QString::fromUtf8(item));

    window.show();
    return application.exec();
}
