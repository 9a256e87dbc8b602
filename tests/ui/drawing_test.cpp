// SPDX-License-Identifier: MIT
// The drawing surface: the canvas settings as they carry between commands, the pixels
// of Draw and Clear, and mouse presses turned into vertex codes.
#include "drawing_commands.h"
#include "ui_test_support.h"

#include <QSignalSpy>

#include <algorithm>

using namespace ui_test;

namespace {

struct Settings {
    QColor penColor;
    int penWidth;
    QColor brushColor;
    Qt::BrushStyle brushStyle;
};

Settings SettingsOf(const Canvas& c) { return {c.penColor, c.penWidth, c.brushColor, c.brushStyle}; }

// Black pixels in the column x, from y0 to y1 inclusive.
int BlackRun(const QImage& image, int x, int y0, int y1)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        n += IsBlack(image, x, y);
    return n;
}

}  // namespace

class DrawingTest : public QObject {
    Q_OBJECT

private slots:
    void init() { TriangleState = TTriangleState{}; }
    void cleanup() { TriangleState = TTriangleState{}; }

    void createdWhiteWithDefaultSettings();
    void settingsCarryBetweenCommands();
    void typicalTriangle();
    void drawRightAfterStart();
    void drawsPileUpUntilClear();
    void labelsAtTheEdgesAreCut();
    void clearAfterDrawKeepsThePenWidth();

    void pressesBecomeVertexCodes_data();
    void pressesBecomeVertexCodes();
    void otherButtonsAreIgnored();
    void fractionalPositionsAreFloored();
    void rightPressOpensNoContextMenu();
    void doubleClickThroughTheWindow();
};

void DrawingTest::createdWhiteWithDefaultSettings()
{
    Canvas canvas(Surface::kSize, Surface::kSize);
    QCOMPARE(canvas.image().size(), QSize(369, 369));
    QVERIFY(AllWhite(canvas.image()));
    const Settings s = SettingsOf(canvas);
    QCOMPARE(s.penColor, QColor(Qt::black));
    QCOMPARE(s.penWidth, 1);
    QCOMPARE(s.brushColor, QColor(Qt::white));
    QCOMPARE(s.brushStyle, Qt::SolidPattern);
    QCOMPARE(canvas.font.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(canvas.font.pixelSize(), 11);
    QCOMPARE(canvas.fontColor, QColor(Qt::black));
}

void DrawingTest::settingsCarryBetweenCommands()
{
    Canvas canvas(Surface::kSize, Surface::kSize);
    canvas.brushColor = Qt::blue;
    canvas.brushStyle = Qt::NoBrush;
    ClearSurface(canvas);
    Settings s = SettingsOf(canvas);
    QCOMPARE(s.penColor, QColor(Qt::black));
    QCOMPARE(s.penWidth, 1);  // Clear leaves the width
    QCOMPARE(s.brushColor, QColor(Qt::white));
    QCOMPARE(s.brushStyle, Qt::SolidPattern);

    DrawTriangle(canvas);
    s = SettingsOf(canvas);
    QCOMPARE(s.penWidth, 3);
    QCOMPARE(s.penColor, QColor(Qt::black));
    QCOMPARE(s.brushColor, QColor(Qt::white));

    ClearSurface(canvas);
    QCOMPARE(canvas.penWidth, 3);
    QCOMPARE(canvas.penColor, QColor(Qt::black));
}

void DrawingTest::typicalTriangle()
{
    Canvas canvas(Surface::kSize, Surface::kSize);
    SetTriangle(40, 300, 300, 300, 170, 60);
    ClearSurface(canvas);
    DrawTriangle(canvas);
    const QImage& image = canvas.image();

    // The base, horizontal: exactly three pixels thick, away from the labels.
    for (int x : {100, 170, 250})
        QCOMPARE(BlackRun(image, x, 290, 310), 3);
    for (int x : {100, 170, 250})
        QVERIFY(IsBlack(image, x, 299) && IsBlack(image, x, 300) && IsBlack(image, x, 301));
    // The slanted sides, at their midpoints and a quarter of the way.
    for (QPoint p : {QPoint(105, 180), QPoint(235, 180), QPoint(73, 240), QPoint(268, 240)})
        QVERIFY2(IsBlack(image, p.x(), p.y()), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));

    // Each label sits in an opaque white box with its top-left corner at the vertex: the
    // line running right from (40,300) is hidden under "40,300" and shows again after it.
    const QFontMetrics metrics(canvas.font);
    const int labelWidth = metrics.horizontalAdvance(QStringLiteral("40,300"));
    for (int x = 40; x < 40 + labelWidth; ++x)
        QVERIFY2(IsWhite(image, x, 300), qPrintable(QString::number(x)));  // top row of the box
    QVERIFY(IsBlack(image, 40 + labelWidth + 4, 300));
    // Glyphs are drawn in each box.
    QList<QRect> labelBoxes;
    for (QPoint v : {QPoint(40, 300), QPoint(300, 300), QPoint(170, 60)}) {
        labelBoxes << QRect(v, QSize(metrics.horizontalAdvance(QStringLiteral("300,300")), metrics.height()));
        QVERIFY(!InkBounds(image.copy(labelBoxes.back())).isEmpty());
    }
    // Lines are aliased: outside the label boxes every pixel is the pen's or the background's.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (std::none_of(labelBoxes.begin(), labelBoxes.end(), [&](const QRect& r) { return r.contains(x, y); }))
                QVERIFY2(IsBlack(image, x, y) || IsWhite(image, x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void DrawingTest::drawRightAfterStart()
{
    Canvas canvas(Surface::kSize, Surface::kSize);
    DrawTriangle(canvas);
    const QFontMetrics metrics(canvas.font);
    const QRect ink = InkBounds(canvas.image());
    QVERIFY(!ink.isEmpty());
    // Three "0,0" on top of each other and a dot of pen: all within one label box at the corner.
    QVERIFY2(QRect(0, 0, metrics.horizontalAdvance(QStringLiteral("0,0")) + 2, metrics.height() + 2).contains(ink),
        qPrintable(QStringLiteral("%1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
}

void DrawingTest::drawsPileUpUntilClear()
{
    Canvas canvas(Surface::kSize, Surface::kSize);
    SetTriangle(40, 300, 300, 300, 170, 60);
    DrawTriangle(canvas);
    SetVertex(mbMiddle, 170, 200);  // move the apex down
    DrawTriangle(canvas);
    QVERIFY(IsBlack(canvas.image(), 105, 180));  // a side of the old triangle
    QVERIFY(IsBlack(canvas.image(), 105, 250));  // a side of the new one
    ClearSurface(canvas);
    QVERIFY(AllWhite(canvas.image()));
    QCOMPARE(TriangleState.Y3, 200);  // Clear leaves the vertices
}

void DrawingTest::labelsAtTheEdgesAreCut()
{
    Canvas canvas(Surface::kSize, Surface::kSize);
    SetTriangle(362, 100, 100, 362, 362, 362);
    DrawTriangle(canvas);
    const QImage& image = canvas.image();
    // The labels run off the surface; nothing of them wraps onto the next line or
    // back to the left edge.
    const QFontMetrics metrics(canvas.font);
    for (int y = 0; y < 369; ++y)
        for (int x = 0; x < 20; ++x)
            QVERIFY(IsWhite(image, x, y));
    const QRect bottomLabel(100, 362, metrics.horizontalAdvance(QStringLiteral("100,362")), 7);
    QVERIFY(!InkBounds(image.copy(bottomLabel)).isEmpty());
    for (int x = 100 + metrics.horizontalAdvance(QStringLiteral("100,362")) + 2; x < 355; ++x)
        for (int y = 365; y < 369; ++y)
            QVERIFY(IsWhite(image, x, y));
}

void DrawingTest::clearAfterDrawKeepsThePenWidth()
{
    Canvas canvas(Surface::kSize, Surface::kSize);
    SetTriangle(40, 300, 300, 300, 170, 60);
    DrawTriangle(canvas);
    ClearSurface(canvas);
    QVERIFY(AllWhite(canvas.image()));
    DrawTriangle(canvas);
    QCOMPARE(BlackRun(canvas.image(), 170, 290, 310), 3);
}

void DrawingTest::pressesBecomeVertexCodes_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("code");
    QTest::newRow("left is vertex 1") << Qt::LeftButton << Qt::KeyboardModifiers() << 0;
    QTest::newRow("right is vertex 2") << Qt::RightButton << Qt::KeyboardModifiers() << 1;
    QTest::newRow("middle is vertex 3") << Qt::MiddleButton << Qt::KeyboardModifiers() << 2;
    QTest::newRow("left with shift and control") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier) << 0;
    QTest::newRow("right with alt") << Qt::RightButton << Qt::KeyboardModifiers(Qt::AltModifier) << 1;
}

void DrawingTest::pressesBecomeVertexCodes()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, code);
    Surface surface;
    QSignalSpy spy(&surface, &Surface::mouseDown);
    QTest::mousePress(&surface, button, modifiers, QPoint(368, 0));
    QTest::mouseRelease(&surface, button, modifiers, QPoint(368, 0));
    QTest::mousePress(&surface, button, modifiers, QPoint(5, 7));
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), code);
    QCOMPARE(spy.at(0).at(1).value<Qt::KeyboardModifiers>(), modifiers);
    QCOMPARE(spy.at(0).at(2).toInt(), 368);
    QCOMPARE(spy.at(0).at(3).toInt(), 0);
    QCOMPARE(spy.last().at(0).toInt(), code);
    QCOMPARE(spy.last().at(2).toInt(), 5);
    QCOMPARE(spy.last().at(3).toInt(), 7);
}

void DrawingTest::otherButtonsAreIgnored()
{
    Surface surface;
    QSignalSpy spy(&surface, &Surface::mouseDown);
    QTest::mousePress(&surface, Qt::BackButton, {}, QPoint(10, 10));
    QTest::mousePress(&surface, Qt::ForwardButton, {}, QPoint(10, 10));
    QCOMPARE(spy.size(), 0);
}

void DrawingTest::fractionalPositionsAreFloored()
{
    Surface surface;
    QSignalSpy spy(&surface, &Surface::mouseDown);
    const QPointF local(368.6, 0.5);
    QMouseEvent press(QEvent::MouseButtonPress, local, surface.mapToGlobal(local), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&surface, &press);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(2).toInt(), 368);
    QCOMPARE(spy.at(0).at(3).toInt(), 0);
}

void DrawingTest::rightPressOpensNoContextMenu()
{
    StartedForm f;
    QVERIFY(f.WaitActive());
    int contextMenuEvents = 0;
    struct Counter : QObject {
        int* count;
        explicit Counter(int* c) : count(c) { }
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::ContextMenu)
                ++*count;
            return false;
        }
    } counter(&contextMenuEvents);
    // The surface itself receives the event and swallows it; nothing passes it on to a
    // parent that could show a menu.
    f.form->installEventFilter(&counter);
    f.ui().ClientArea->installEventFilter(&counter);

    // Through the window, as the platform delivers it, so that Qt may synthesise a
    // context-menu event.
    const QPoint inWindow = f.ui().Image1->mapTo(f.form.get(), QPoint(300, 300));
    QTest::mousePress(f.form->windowHandle(), Qt::RightButton, {}, inWindow);
    QTest::mouseRelease(f.form->windowHandle(), Qt::RightButton, {}, inWindow);
    QCOMPARE(TriangleState.X2, 300);
    QCOMPARE(TriangleState.Y2, 300);
    QCOMPARE(contextMenuEvents, 0);
    QVERIFY(!QApplication::activePopupWidget());
}

void DrawingTest::doubleClickThroughTheWindow()
{
    StartedForm f;
    QVERIFY(f.WaitActive());
    QSignalSpy spy(f.ui().Image1, &Surface::mouseDown);
    const QPoint inWindow = f.ui().Image1->mapTo(f.form.get(), QPoint(20, 30));
    QTest::mouseDClick(f.form->windowHandle(), Qt::LeftButton, {}, inWindow);
    QCOMPARE(spy.size(), 2);  // one per press: the second press of a double click counts like the first
    QCOMPARE(TriangleState.X1, 20);
    QCOMPARE(TriangleState.Y1, 30);
}

QTEST_MAIN(DrawingTest)
#include "drawing_test.moc"
