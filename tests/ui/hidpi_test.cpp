// SPDX-License-Identifier: MIT
// The window at the device pixel ratio given by QT_SCALE_FACTOR (run at 1, 1.5 and 2):
// the same logical layout and vertex coordinates, the surface drawn at full resolution.
#include "drawing_commands.h"
#include "ui_test_support.h"

#include <QLineEdit>

#include <cmath>

using namespace ui_test;

namespace {

qreal ExpectedRatio() { return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0; }

}  // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void layoutStaysLogical();
    void farCornerIsVertex368();
    void outlineAndTextAtDeviceResolution();
    void drawingSurvivesARatioChange();
};

void HiDpiTest::layoutStaysLogical()
{
    StartedForm f;
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get(), kWaitMs));
    const qreal ratio = ExpectedRatio();
    QCOMPARE(f.form->devicePixelRatioF(), ratio);
    QCOMPARE(f.form->centralWidget()->size(), QSize(386, 470));
    QCOMPARE(f.ui().Image1->geometry(), QRect(8, 8, 369, 369));
    QCOMPARE(f.ui().Edit2->geometry(), QRect(128, 440, 249, 21));
    const QImage& image = f.surface();
    QCOMPARE(image.devicePixelRatio(), ratio);
    QCOMPARE(image.size(), QSize(static_cast<int>(std::ceil(369 * ratio)), static_cast<int>(std::ceil(369 * ratio))));
}

void HiDpiTest::farCornerIsVertex368()
{
    StartedForm f;
    QVERIFY(f.WaitActive());
    const QPoint corner = f.ui().Image1->mapTo(f.form.get(), QPoint(368, 368));
    QTest::mouseClick(f.form->windowHandle(), Qt::LeftButton, {}, corner);
    QCOMPARE(TriangleState.X1, 368);
    QCOMPARE(TriangleState.Y1, 368);
    // The last device pixel of each axis, fractional in logical terms, sent through the
    // window as the platform sends it: Qt rounds it to the widget under 369, the
    // surface's right or bottom neighbour, and the press must still be vertex 368.
    const qreal ratio = ExpectedRatio();
    const qreal last = (369 * ratio - 0.5) / ratio;
    for (QPointF onSurface : {QPointF(last, last), QPointF(last, 100.5), QPointF(100.5, last)}) {
        TriangleState = TTriangleState{};
        const QPointF inWindow = f.ui().Image1->mapTo(f.form.get(), onSurface);
        QMouseEvent press(QEvent::MouseButtonPress, inWindow, f.form->mapToGlobal(inWindow), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(f.form->windowHandle(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, inWindow, f.form->mapToGlobal(inWindow), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f.form->windowHandle(), &release);
        QCOMPARE(TriangleState.X2, static_cast<int>(std::floor(onSurface.x())));
        QCOMPARE(TriangleState.Y2, static_cast<int>(std::floor(onSurface.y())));
    }
    // Just past the far edge is off the surface, however Qt rounds it.
    TriangleState = TTriangleState{};
    const QPointF beyond = f.ui().Image1->mapTo(f.form.get(), QPointF(369 + 0.25 / ratio, 200));
    QMouseEvent press(QEvent::MouseButtonPress, beyond, f.form->mapToGlobal(beyond), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.form->windowHandle(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, beyond, f.form->mapToGlobal(beyond), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.form->windowHandle(), &release);
    QVERIFY(SameState(TriangleState, TTriangleState{}));
}

void HiDpiTest::outlineAndTextAtDeviceResolution()
{
    StartedForm f;
    QVERIFY(f.WaitActive());
    SetTriangle(40, 300, 300, 300, 170, 60);
    f.ui().N2->trigger();
    const qreal ratio = ExpectedRatio();
    const QImage& image = f.surface();
    // The base is 3 logical pixels thick, 3 x ratio device pixels (one more or less
    // where a fractional edge falls).
    const int column = static_cast<int>(170 * ratio);
    int black = 0;
    for (int y = static_cast<int>(290 * ratio); y < static_cast<int>(310 * ratio); ++y)
        black += IsBlack(image, column, y);
    QVERIFY2(std::abs(black - 3 * ratio) <= 1.0, qPrintable(QString::number(black)));
    // The label's glyphs are as many device pixels tall as the font asks at this ratio.
    const QFontMetrics metrics(f.ui().Image1->canvas().font);
    const QRect box(QPoint(static_cast<int>(std::ceil(40 * ratio)), static_cast<int>(std::ceil(300 * ratio))),
        QSize(static_cast<int>(metrics.horizontalAdvance(QStringLiteral("40,300")) * ratio), static_cast<int>(metrics.height() * ratio)));
    const QRect ink = InkBounds(image.copy(box));
    QVERIFY(ink.height() >= static_cast<int>(6 * ratio));
    // What the widget shows is that bitmap, pixel for pixel.
    QTRY_VERIFY_WITH_TIMEOUT(f.ui().Image1->grab().toImage().pixel(column, static_cast<int>(300 * ratio)) == qRgb(0, 0, 0), kWaitMs);
    QCOMPARE(f.ui().Image1->grab().devicePixelRatio(), ratio);
}

void HiDpiTest::drawingSurvivesARatioChange()
{
    Canvas canvas(Surface::kSize, Surface::kSize);
    SetTriangle(40, 300, 300, 300, 170, 60);
    DrawTriangle(canvas);
    canvas.SetDevicePixelRatio(2);
    QCOMPARE(canvas.image().size(), QSize(738, 738));
    QVERIFY(IsBlack(canvas.image(), 340, 600));
    ClearSurface(canvas);  // the fill reaches every device pixel, the last column included
    QVERIFY(AllWhite(canvas.image()));
    canvas.SetDevicePixelRatio(1.5);
    DrawTriangle(canvas);
    ClearSurface(canvas);
    QVERIFY(AllWhite(canvas.image()));
    TriangleState = TTriangleState{};
}

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
