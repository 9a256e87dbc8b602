// SPDX-License-Identifier: MIT
// Vertices without a three-button mouse, on the real form: taps from a touch screen,
// a pen, the keys at the surface's cursor, the cursor painted over the drawing only
// while the surface has focus, and what a screen reader is told.
#include "ui_test_support.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointingDevice>
#include <QTabletEvent>

using namespace ui_test;

namespace {

QList<QPoint> Vertices()
{
    return {{TriangleState.X1, TriangleState.Y1}, {TriangleState.X2, TriangleState.Y2}, {TriangleState.X3, TriangleState.Y3}};
}

const QPointingDevice* Pen(QPointingDevice::PointerType type)
{
    static QPointingDevice stylus(QStringLiteral("test pen"), 7001, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
    static QPointingDevice eraser(QStringLiteral("test eraser"), 7002, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Eraser,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
    return type == QPointingDevice::PointerType::Eraser ? &eraser : &stylus;
}

bool SendTablet(QWidget* to, QEvent::Type type, const QPointingDevice* device, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QTabletEvent event(type, device, at, to->mapToGlobal(at), 0.5, 0, 0, 0, 0, 0, Qt::NoModifier, button, buttons);
    QApplication::sendEvent(to, &event);
    return event.isAccepted();
}

QColor Shown(QWidget* widget, QPoint at)
{
    return widget->grab().toImage().pixelColor(at);
}

}  // namespace

class SurfaceInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void touchScreenTaps();
    void fingersTogetherAndMoving();
    void touchpadFingersAreNoTaps();
    void pressesMadeUpFromAContactSetNothing();
    void pen_data();
    void pen();
    void keysAlone();
    void keypadAndSpace();
    void pointerMovesTheCursorWhileFocused();
    void cursorShownOnlyWhileFocused();

private:
    QPointingDevice* touchScreen_ = nullptr;
    QPointingDevice* touchpad_ = nullptr;
};

void SurfaceInputTest::initTestCase()
{
    touchScreen_ = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    touchpad_ = QTest::createTouchDevice(QInputDevice::DeviceType::TouchPad);
}

void SurfaceInputTest::touchScreenTaps()
{
    StartedForm f;
    QVERIFY(f.WaitActive());
    Surface* surface = f.ui().Image1;
    for (const QPoint at : {QPoint(40, 300), QPoint(300, 300), QPoint(170, 60)}) {
        QTest::touchEvent(surface, touchScreen_).press(0, at);
        QTest::touchEvent(surface, touchScreen_).release(0, at);
    }
    // One vertex a tap, and none again from the mouse press Qt could make of it.
    QCOMPARE(Vertices(), (QList<QPoint>{{40, 300}, {300, 300}, {170, 60}}));
    f.ui().N4->trigger();
    f.ui().N3->trigger();
    QCOMPARE(f.ui().Edit1->text(), QStringLiteral("805.893762558247"));
    QCOMPARE(f.ui().Edit2->text(), QStringLiteral("31200"));
    // A fourth tap replaces vertex 1; focus stays where it was.
    QTest::touchEvent(surface, touchScreen_).press(0, QPoint(7, 8));
    QTest::touchEvent(surface, touchScreen_).release(0, QPoint(7, 8));
    QCOMPARE(Vertices().first(), QPoint(7, 8));
    QCOMPARE(QApplication::focusWidget(), f.ui().Edit1);
    QVERIFY(AllWhite(f.surface()));
}

void SurfaceInputTest::fingersTogetherAndMoving()
{
    StartedForm f;
    QVERIFY(f.WaitActive());
    Surface* surface = f.ui().Image1;
    // Two fingers coming down together are two contacts; moving them sets nothing.
    QTest::touchEvent(surface, touchScreen_).press(0, QPoint(40, 300)).press(1, QPoint(300, 300));
    QTest::touchEvent(surface, touchScreen_).move(0, QPoint(60, 200)).move(1, QPoint(250, 250));
    QTest::touchEvent(surface, touchScreen_).release(0, QPoint(60, 200)).stationary(1);
    // A third finger while the second is still down.
    QTest::touchEvent(surface, touchScreen_).press(2, QPoint(170, 60)).stationary(1);
    QTest::touchEvent(surface, touchScreen_).release(2, QPoint(170, 60)).release(1, QPoint(250, 250));
    QCOMPARE(Vertices(), (QList<QPoint>{{40, 300}, {300, 300}, {170, 60}}));
}

void SurfaceInputTest::touchpadFingersAreNoTaps()
{
    StartedForm f;
    QVERIFY(f.WaitActive());
    QTest::touchEvent(f.ui().Image1, touchpad_).press(0, QPoint(40, 300));
    QTest::touchEvent(f.ui().Image1, touchpad_).release(0, QPoint(40, 300));
    QCOMPARE(Vertices(), (QList<QPoint>{{0, 0}, {0, 0}, {0, 0}}));
}

void SurfaceInputTest::pressesMadeUpFromAContactSetNothing()
{
    StartedForm f;
    QVERIFY(f.WaitActive());
    Surface* surface = f.ui().Image1;
    for (const QPointingDevice* device : {static_cast<const QPointingDevice*>(touchScreen_), Pen(QPointingDevice::PointerType::Pen)}) {
        const QPointF at(40, 300);
        QMouseEvent press(QEvent::MouseButtonPress, at, surface->mapTo(surface->window(), at), surface->mapToGlobal(at), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier, Qt::MouseEventSynthesizedByQt, device);
        QApplication::sendEvent(surface, &press);
    }
    QCOMPARE(Vertices().first(), QPoint(0, 0));
    // A real mouse's press still sets its vertex.
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(40, 300));
    QCOMPARE(Vertices().first(), QPoint(40, 300));
}

void SurfaceInputTest::pen_data()
{
    QTest::addColumn<int>("pointer");
    QTest::addColumn<int>("button");
    QTest::newRow("the tip") << int(QPointingDevice::PointerType::Pen) << int(Qt::LeftButton);
    QTest::newRow("the barrel button") << int(QPointingDevice::PointerType::Pen) << int(Qt::MiddleButton);
    QTest::newRow("the second barrel button") << int(QPointingDevice::PointerType::Pen) << int(Qt::RightButton);
    QTest::newRow("the eraser") << int(QPointingDevice::PointerType::Eraser) << int(Qt::LeftButton);
}

void SurfaceInputTest::pen()
{
    QFETCH(int, pointer);
    QFETCH(int, button);
    StartedForm f;
    QVERIFY(f.WaitActive());
    Surface* surface = f.ui().Image1;
    const QPointingDevice* device = Pen(QPointingDevice::PointerType(pointer));
    const auto qtButton = Qt::MouseButton(button);
    // After a right press the pen's turn is vertex 3.
    QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(300, 300));
    QVERIFY(SendTablet(surface, QEvent::TabletPress, device, QPointF(170.6, 60.9), qtButton, qtButton));
    QVERIFY(SendTablet(surface, QEvent::TabletMove, device, QPointF(100, 100), Qt::NoButton, qtButton));
    // Another button pressed while one is down is no new contact.
    QVERIFY(SendTablet(surface, QEvent::TabletPress, device, QPointF(90, 90), Qt::RightButton == qtButton ? Qt::MiddleButton : Qt::RightButton,
        qtButton | (Qt::RightButton == qtButton ? Qt::MiddleButton : Qt::RightButton)));
    QVERIFY(SendTablet(surface, QEvent::TabletRelease, device, QPointF(100, 100), qtButton, Qt::NoButton));
    QCOMPARE(Vertices(), (QList<QPoint>{{0, 0}, {300, 300}, {170, 60}}));
    // Off the surface a contact sets nothing.
    QVERIFY(SendTablet(surface, QEvent::TabletPress, device, QPointF(369.2, 10), qtButton, qtButton));
    QCOMPARE(Vertices().first(), QPoint(0, 0));
}

void SurfaceInputTest::keysAlone()
{
    StartedForm f;
    QVERIFY(f.WaitActive());
    Surface* surface = f.ui().Image1;
    QTest::keyClick(f.ui().Edit1, Qt::Key_Tab);
    QTest::keyClick(f.ui().Edit2, Qt::Key_Tab);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), surface, kWaitMs);
    // The cursor's pixel is the surface's one child, focused while the surface is.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(surface);
    const auto Cursor = [iface] { return iface->child(0); };
    QCOMPARE(iface->childCount(), 1);
    QCOMPARE(Cursor()->role(), QAccessible::Graphic);
    QCOMPARE(Cursor()->text(QAccessible::Name), QStringLiteral("184,184"));
    QCOMPARE(Cursor()->parent(), iface);
    QCOMPARE(iface->indexOfChild(Cursor()), 0);
    QVERIFY(Cursor()->state().focused && Cursor()->state().focusable);
    const auto Walk = [surface](Qt::Key key, int shifted, int single) {
        for (int i = 0; i < shifted; ++i)
            QTest::keyClick(surface, key, Qt::ShiftModifier);
        for (int i = 0; i < single; ++i)
            QTest::keyClick(surface, key);
    };
    // From 184,184 to 40,300, 300,300 and 170,60, setting each by its number key.
    Walk(Qt::Key_Left, 14, 4);
    Walk(Qt::Key_Down, 11, 6);
    QCOMPARE(Cursor()->text(QAccessible::Name), QStringLiteral("40,300"));
    QCOMPARE(Cursor()->rect(), QRect(surface->mapToGlobal(QPoint(40, 300)), QSize(1, 1)));
    QTest::keyClick(surface, Qt::Key_1);
    Walk(Qt::Key_Right, 26, 0);
    QTest::keyClick(surface, Qt::Key_2);
    Walk(Qt::Key_Left, 13, 0);
    Walk(Qt::Key_Up, 24, 0);
    QTest::keyClick(surface, Qt::Key_3);
    QCOMPARE(Vertices(), (QList<QPoint>{{40, 300}, {300, 300}, {170, 60}}));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Поле рисования"));
    // The cursor stays on the surface.
    Walk(Qt::Key_Up, 10, 0);
    QCOMPARE(surface->cursor(), (VertexInput::Point{170, 0}));
    QCOMPARE(Cursor()->text(QAccessible::Name), QStringLiteral("170,0"));
    // Focus away and back: the help is the description throughout, the cursor where it was.
    QTest::keyClick(surface, Qt::Key_Tab);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), f.ui().Edit1, kWaitMs);
    QVERIFY(!Cursor()->state().focused);
    surface->setFocus(Qt::TabFocusReason);
    QVERIFY(iface->text(QAccessible::Description).startsWith(f.ui().Label3->text()));
    QCOMPARE(surface->cursor(), (VertexInput::Point{170, 0}));
}

void SurfaceInputTest::keypadAndSpace()
{
    StartedForm f;
    QVERIFY(f.WaitActive());
    Surface* surface = f.ui().Image1;
    surface->setFocus(Qt::TabFocusReason);
    QTest::keyClick(surface, Qt::Key_3, Qt::KeypadModifier);
    QTest::keyClick(surface, Qt::Key_Right);
    // Enter, the keypad's Enter and Space each set the next vertex in turn.
    QTest::keyClick(surface, Qt::Key_Return);
    QTest::keyClick(surface, Qt::Key_Right);
    QTest::keyClick(surface, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(surface, Qt::Key_Right);
    QTest::keyClick(surface, Qt::Key_Space);
    QCOMPARE(Vertices(), (QList<QPoint>{{185, 184}, {186, 184}, {187, 184}}));
    // Other keys do nothing here.
    QTest::keyClick(surface, Qt::Key_4);
    QTest::keyClick(surface, Qt::Key_A);
    QCOMPARE(Vertices(), (QList<QPoint>{{185, 184}, {186, 184}, {187, 184}}));
    // Keys held with Ctrl, Alt or Meta are the window's (shortcuts), not the surface's:
    // they set nothing, move nothing and are passed on.
    for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
        for (const Qt::Key key : {Qt::Key_1, Qt::Key_Return, Qt::Key_Space, Qt::Key_Right}) {
            QKeyEvent press(QEvent::KeyPress, key, modifier | Qt::ShiftModifier);
            QApplication::sendEvent(surface, &press);
            QVERIFY2(!press.isAccepted(), qPrintable(QKeySequence(key | modifier).toString()));
        }
    }
    QCOMPARE(Vertices(), (QList<QPoint>{{185, 184}, {186, 184}, {187, 184}}));
    QCOMPARE(surface->cursor(), (VertexInput::Point{187, 184}));
}

void SurfaceInputTest::pointerMovesTheCursorWhileFocused()
{
    StartedForm f;
    QVERIFY(f.WaitActive());
    Surface* surface = f.ui().Image1;
    QTest::mouseMove(surface, QPoint(40, 300));
    QCOMPARE(surface->cursor(), (VertexInput::Point{184, 184}));
    surface->setFocus(Qt::TabFocusReason);
    QTest::mouseMove(surface, QPoint(60, 70));
    QTRY_COMPARE_WITH_TIMEOUT(surface->cursor(), (VertexInput::Point{60, 70}), kWaitMs);
    // A trackpad without a middle button: point, then press 3.
    QTest::keyClick(surface, Qt::Key_3);
    QCOMPARE(Vertices().last(), QPoint(60, 70));
}

void SurfaceInputTest::cursorShownOnlyWhileFocused()
{
    StartedForm f;
    QVERIFY(f.WaitActive());
    Surface* surface = f.ui().Image1;
    const QColor white(Qt::white);
    QCOMPARE(Shown(surface, QPoint(184, 184)), white);
    // By the keys, as a user reaches it: the style then shows its focus frame.
    QTest::keyClick(f.ui().Edit1, Qt::Key_Tab);
    QTest::keyClick(f.ui().Edit2, Qt::Key_Tab);
    QTRY_VERIFY_WITH_TIMEOUT(surface->hasFocus(), kWaitMs);
    // A cross-hair through the cursor's pixel, and the focus frame, over the drawing only.
    const QImage shown = surface->grab().toImage();
    for (const QPoint at : {QPoint(184, 184), QPoint(176, 184), QPoint(192, 184), QPoint(184, 176), QPoint(184, 192)})
        QCOMPARE(shown.pixelColor(at), QColor(0x1a, 0x73, 0xe8));
    QCOMPARE(shown.pixelColor(QPoint(175, 184)), white);
    QCOMPARE(shown.pixelColor(QPoint(186, 186)), white);
    QVERIFY(shown.pixelColor(QPoint(0, 184)) != white || shown.pixelColor(QPoint(1, 184)) != white || shown.pixelColor(QPoint(2, 184)) != white);
    QVERIFY(AllWhite(f.surface()));
    // Draw and Clear work on the bitmap as before, under the shown cursor.
    SetTriangle(40, 300, 300, 300, 170, 60);
    f.ui().N2->trigger();
    QVERIFY(IsBlack(f.surface(), 100, 300));
    QCOMPARE(Shown(surface, QPoint(184, 184)), QColor(0x1a, 0x73, 0xe8));
    // Focus gone: every pixel is the drawing's again.
    f.ui().Edit1->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY_WITH_TIMEOUT(!surface->hasFocus(), kWaitMs);
    QCOMPARE(surface->grab().toImage(), f.surface());
    f.ui().N5->trigger();
    QVERIFY(AllWhite(f.surface()));
    QVERIFY(AllWhite(surface->grab().toImage()));
}

QTEST_MAIN(SurfaceInputTest)
#include "surface_input_test.moc"
