// SPDX-License-Identifier: MIT
// The window as its form description sets it up: names, geometry, texts, fonts,
// colours, the menu, fixed size and focus.
#include "ui_test_support.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

using namespace ui_test;

// Starts the real form anew in each test and compares what its widgets report with the designed
// values. Controls and labels are looked up by object name and driven by rows from their _data
// slots, which Qt Test runs first; the other tests reach the widgets through the form's ui. Sizes
// that hang on the system, such as the menu bar's height, are measured while running and not
// written down. Waits are needed where the window must be shown or active before its state can be
// read. The last test changes the application's palette and puts it back.
class FormTest : public QObject {
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void labels_data();
    void labels();
    void editBoxes();
    void window();
    void menu();
    void focusAndTabOrder();
    void backgroundIsPlatformFace();
};

// Each row makes one run of controls(), which fetches the columns by these names. The rectangles
// are relative to the central widget, so the menu bar's height does not enter into them.
void FormTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Image1 surface") << "Image1" << "Surface" << QRect(8, 8, 369, 369);
    QTest::newRow("Edit1 perimeter box") << "Edit1" << "QLineEdit" << QRect(128, 408, 249, 21);
    QTest::newRow("Edit2 area box") << "Edit2" << "QLineEdit" << QRect(128, 440, 249, 21);
}

void FormTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    StartedForm f;
    auto* widget = f.form->findChild<QWidget*>(name);
    QVERIFY(widget);
    // The meta-object names the widget's actual class, so a subclass with its own Q_OBJECT would
    // not match.
    QCOMPARE(widget->metaObject()->className(), className);
    QCOMPARE(widget->geometry(), geometry);
    // geometry() is relative to the parent, so the numbers above mean what the table says only
    // with this parent.
    QCOMPARE(widget->parentWidget(), f.form->centralWidget());
}

// designedWidth is the width in pixels that the text should take up, which labels() compares with
// the measured one, allowing a small difference.
void FormTest::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("red");
    QTest::addColumn<int>("designedWidth");
    QTest::newRow("Label3 instruction line") << "Label3" << QPoint(40, 384) << "Задайте кординаты треугольника нажатием кнопок мыши" << 8 << true << 298;
    QTest::newRow("Label1 names the perimeter") << "Label1" << QPoint(40, 408) << "Периметр" << 12 << false << 77;
    QTest::newRow("Label2 names the area") << "Label2" << QPoint(40, 440) << "Площадь" << 12 << false << 73;
}

void FormTest::labels()
{
    QFETCH(QString, name);
    QFETCH(QPoint, position);
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    QFETCH(bool, red);
    QFETCH(int, designedWidth);
    StartedForm f;
    auto* label = f.form->findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), position);
    // family() gives the name asked for, not the font in use; QFontInfo further down tells which
    // one the system really chose.
    QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(label->font().pointSize(), pointSize);
    // A label that is not red must follow the platform's text colour, so that is read from the
    // palette and not assumed to be black.
    const QColor expected = red ? QColor(Qt::red) : QApplication::palette().color(QPalette::WindowText);
    QCOMPARE(label->palette().color(label->foregroundRole()), expected);
    // Sized to its text in whatever font the system substituted, and inside the window.
    const QFontMetrics metrics(label->font());
    QVERIFY2(label->width() >= metrics.horizontalAdvance(text), qPrintable(QString::number(label->width())));
    QVERIFY(label->height() >= metrics.height());
    QVERIFY(label->geometry().right() < f.form->centralWidget()->width());
    // 128 is the left edge of Edit1 and Edit2. Label1 starts at 40, so at its designed width of 77
    // its last column is 116. Label3 has a line to itself and may run past 128.
    if (name != "Label3")  // the captions end before their boxes
        QVERIFY(label->geometry().right() < 128);
    // The substitute for the designed font keeps the designed widths.
    const QString family = QFontInfo(label->font()).family();
    // Checked before the family is compared, so that a missing font is reported with its remedy
    // and not as a puzzling mismatch.
    QVERIFY2(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")),
        "Liberation Sans is not installed (fonts-liberation2, which tools/setup-deps installs)");
    QCOMPARE(family, QStringLiteral("Liberation Sans"));
    const int width = metrics.horizontalAdvance(text);
    // Five per cent in whole pixels, rounded down: 298 allows 14 either way, while 77 and 73 allow
    // 3, so "Периметр" may measure 74 to 80.
    QVERIFY2(std::abs(width - designedWidth) <= designedWidth * 5 / 100, qPrintable(QStringLiteral("%1 px, designed %2 px").arg(width).arg(designedWidth)));
}

void FormTest::editBoxes()
{
    StartedForm f;
    for (QLineEdit* edit : {f.ui().Edit1, f.ui().Edit2}) {
        QCOMPARE(edit->text(), QStringLiteral("0"));
        QVERIFY(!edit->isReadOnly());
        QCOMPARE(edit->font(), f.form->font());  // the form font
    }
}

void FormTest::window()
{
    StartedForm f;
    // Position and menu bar height are read only once the window is on screen and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get(), kWaitMs));
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Треугольник"));
    QCOMPARE(f.form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(f.form->pos(), QPoint(192, 124));
    QCOMPARE(f.form->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(f.form->font().pointSize(), 8);
    QCOMPARE(f.form->centralWidget()->size(), QSize(386, 470));
    // The bar's height depends on the style and font, so it is measured and added to the fixed
    // client height of 470.
    const int menuHeight = f.form->menuBar()->height();
    QVERIFY(menuHeight > 0);
    QCOMPARE(f.form->size(), QSize(386, 470 + menuHeight));
    // Fixed: the window manager is told minimum equals maximum, so no resize is offered.
    QCOMPARE(f.form->minimumSize(), f.form->size());
    QCOMPARE(f.form->maximumSize(), f.form->size());
    // Qt clamps a resize to the minimum and maximum, so a request from the program must leave the
    // size alone too.
    f.form->resize(600, 700);
    QCOMPARE(f.form->size(), QSize(386, 470 + menuHeight));
    QVERIFY(f.form->findChildren<QToolBar*>().isEmpty());
    QVERIFY(f.form->findChildren<QStatusBar*>().isEmpty());
}

void FormTest::menu()
{
    StartedForm f;
    QMenuBar* bar = f.form->menuBar();
    QCOMPARE(bar->objectName(), QStringLiteral("MainMenu1"));
    // Must come before front(), which needs a non-empty list; a failed QCOMPARE leaves the test
    // function.
    QCOMPARE(bar->actions().size(), 1);
    QMenu* n1 = bar->actions().front()->menu();
    QVERIFY(n1);
    QCOMPARE(n1->objectName(), QStringLiteral("N1"));
    QCOMPARE(n1->title(), QStringLiteral("Треугольник"));
    const QStringList names{"N2", "N3", "N4", "N5"};
    const QStringList captions{"Нарисовать", "Площадь", "Периметр", "Очистить"};
    const QList<QAction*> items = n1->actions();
    // Also guards the loop, which uses the same index into the four names and captions.
    QCOMPARE(items.size(), 4);
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i]->objectName(), names[i]);
        QCOMPARE(items[i]->text(), captions[i]);
        QVERIFY(!items[i]->isSeparator());
        QVERIFY(!items[i]->isCheckable());
        QVERIFY(items[i]->shortcut().isEmpty());
        QVERIFY(!items[i]->text().contains(QLatin1Char('&')));  // no accelerator letter
    }
    QVERIFY(!n1->title().contains(QLatin1Char('&')));
}

void FormTest::focusAndTabOrder()
{
    StartedForm f;
    // Keyboard focus is given only within an active window, so the checks below would fail without
    // this wait.
    QVERIFY(f.WaitActive());
    // Focus may arrive through later events, hence the retrying compare. The Tab presses walk the
    // full ring: Edit1, Edit2, Image1 and back to Edit1.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), f.ui().Edit1, kWaitMs);
    QTest::keyClick(f.ui().Edit1, Qt::Key_Tab);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), f.ui().Edit2, kWaitMs);
    QTest::keyClick(f.ui().Edit2, Qt::Key_Tab);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), f.ui().Image1, kWaitMs);
    QTest::keyClick(f.ui().Image1, Qt::Key_Tab);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), f.ui().Edit1, kWaitMs);
    // A press on the surface sets a vertex and leaves focus where it was.
    QTest::mouseClick(f.ui().Image1, Qt::LeftButton, {}, QPoint(5, 6));
    QCOMPARE(TriangleState.X1, 5);
    QCOMPARE(QApplication::focusWidget(), f.ui().Edit1);
}

void FormTest::backgroundIsPlatformFace()
{
    // A face colour no default has: the form's bare client area must show it, not a
    // colour of its own.
    const QPalette platform = QApplication::palette();
    // A copy with only the Window role changed, so the other colours stay the platform's own.
    QPalette face = platform;
    face.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
    QApplication::setPalette(face);
    {
        // The inner scope destroys the form before the platform palette is restored.
        StartedForm f;
        // grab() renders the widget itself, so nothing lying over the window on the screen can
        // affect the pixel.
        const QImage client = f.form->centralWidget()->grab().toImage();
        // Left of the captions, below the surface: no control there.
        QCOMPARE(client.pixelColor(20, 420), QColor(0x12, 0x34, 0x56));
    }
    QApplication::setPalette(platform);
}

// Supplies main(), which creates the QApplication and runs the private slots. The .moc include is
// needed because a Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(FormTest)
#include "form_test.moc"
