// SPDX-License-Identifier: MIT
// Where the window goes on a screen that cannot hold it at its designed position.
#include "window_placement.h"

#include <QTest>

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void place_data();
    void place();
};

void WindowPlacementTest::place_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");
    const QRect designed(192, 124, 388, 509);
    QTest::newRow("fits: designed position kept") << designed << QRect(0, 0, 1024, 768) << QPoint(192, 124);
    QTest::newRow("fits exactly at the edges") << QRect(636, 259, 388, 509) << QRect(0, 0, 1024, 768) << QPoint(636, 259);
    QTest::newRow("1024x768 at 1.5: up just enough") << QRect(192, 124, 388, 509) << QRect(0, 0, 683, 512) << QPoint(192, 3);
    QTest::newRow("too far right: left just enough") << QRect(500, 10, 388, 509) << QRect(0, 0, 800, 600) << QPoint(412, 10);
    QTest::newRow("off the top left: onto the screen") << QRect(-30, -5, 388, 509) << QRect(0, 0, 1024, 768) << QPoint(0, 0);
    QTest::newRow("panel at the top: below it") << QRect(192, 10, 388, 509) << QRect(0, 32, 1024, 736) << QPoint(192, 32);
    QTest::newRow("taller than the screen: title bar on top") << designed << QRect(0, 0, 640, 400) << QPoint(192, 0);
    QTest::newRow("larger both ways: top-left corner kept") << designed << QRect(0, 0, 300, 300) << QPoint(0, 0);
    QTest::newRow("second screen to the right") << QRect(1300, 124, 388, 509) << QRect(1024, 0, 683, 512) << QPoint(1300, 3);
}

void WindowPlacementTest::place()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(PlaceFrameOnScreen(frame, available), expected);
}

QTEST_GUILESS_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
