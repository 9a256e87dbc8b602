// SPDX-License-Identifier: MIT
// The form's handlers end to end on the offscreen platform: presses on the surface,
// the four commands, the boxes, activation and the default error handler.
#include "error_report.h"
#include "ui_test_support.h"

#include <QLineEdit>

#include <stdexcept>

using namespace ui_test;

// Drives the form by mouse presses and menu actions, then checks the surface bitmap, the two boxes
// and the global TriangleState. Left, right and middle presses store vertices 1, 2 and 3 there and
// draw nothing. The commands work from that state: N2 draws, N4 writes the perimeter to Edit1, N3
// writes the area to Edit2, and N5 whitens the bitmap alone. Since the state outlives a form,
// tests such as measurementsRightAfterStart need it blank once StartedForm is made. Tests that
// press the mouse or type wait for activation first.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void typicalUse();
    void activationClearsTheSurfaceOnce();
    void measurementsRightAfterStart();
    void clearKeepsVerticesAndBoxes();
    void typedTextIsOverwritten();
    void pressesOutsideTheSurfaceSetNothing();
    void pressWhileAButtonIsHeld_data();
    void pressWhileAButtonIsHeld();
    void areaErrorIsReportedAndTheWindowGoesOn();
    void injectedHandlerErrorIsReported();
};

void MainWindowTest::typicalUse()
{
    StartedForm f;
    QVERIFY(f.WaitActive());
    QTest::mouseClick(f.ui().Image1, Qt::LeftButton, {}, QPoint(40, 300));
    QTest::mouseClick(f.ui().Image1, Qt::RightButton, {}, QPoint(300, 300));
    QTest::mouseClick(f.ui().Image1, Qt::MiddleButton, {}, QPoint(170, 60));
    // A label is the vertex as "x,y", so this also shows which button set which vertex.
    QCOMPARE(VertexLabel(1), std::string("40,300"));
    QCOMPARE(VertexLabel(2), std::string("300,300"));
    QCOMPARE(VertexLabel(3), std::string("170,60"));
    QVERIFY(AllWhite(f.surface()));  // presses draw nothing
    QCOMPARE(f.ui().Edit1->text(), QStringLiteral("0"));

    f.ui().N2->trigger();
    // Both points lie halfway along a side: (170, 300) between (40, 300) and (300, 300), and (105,
    // 180) between (40, 300) and (170, 60).
    QVERIFY(IsBlack(f.surface(), 170, 300));
    QVERIFY(IsBlack(f.surface(), 105, 180));
    // The widget shows the bitmap: grab what is on the screen.
    QTRY_VERIFY_WITH_TIMEOUT(f.ui().Image1->grab().toImage().pixel(170, 300) == qRgb(0, 0, 0), kWaitMs);

    f.ui().N4->trigger();
    // The base is 260 and the other sides are each the root of 130² + 240² = 74500, about 272.947,
    // which sums to 805.8937... in 15 significant digits. The area below is 260 * 240 / 2 = 31200.
    QCOMPARE(f.ui().Edit1->text(), QStringLiteral("805.893762558247"));
    f.ui().N3->trigger();
    QCOMPARE(f.ui().Edit2->text(), QStringLiteral("31200"));
    f.ui().N5->trigger();
    QVERIFY(AllWhite(f.surface()));
    QCOMPARE(f.ui().Edit1->text(), QStringLiteral("805.893762558247"));
    QCOMPARE(f.ui().Edit2->text(), QStringLiteral("31200"));
}

void MainWindowTest::activationClearsTheSurfaceOnce()
{
    StartedForm f;
    // Paint before the first activation: the activation clear must wipe it.
    f.form->hide();
    // f's form is already shown, so a second one is built by hand: its canvas has to be painted
    // before the first show().
    auto started = std::make_unique<TForm1>();
    Canvas& canvas = started->ui().Image1->canvas();
    canvas.Rectangle(0, 0, 100, 100);
    // Without this a canvas that was white all along would pass the final check.
    QVERIFY(!AllWhite(canvas.image()));
    started->show();
    QVERIFY(QTest::qWaitForWindowActive(started.get(), kWaitMs));
    // Polled, as the clear may run a little after the window is reported active.
    QTRY_VERIFY_WITH_TIMEOUT(AllWhite(canvas.image()), kWaitMs);

    // Coming back to the window later does not clear again.
    SetTriangle(40, 300, 300, 300, 170, 60);
    started->ui().N2->trigger();
    // A second window takes activation away, and both changes are waited for; otherwise the form
    // might never have lost it and the test would prove nothing.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other, kWaitMs));
    started->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(started.get(), kWaitMs));
    QVERIFY(IsBlack(canvas.image(), 170, 300));
}

// With all vertices at (0, 0) the sides are 0, and both commands must give a plain "0" rather than
// an error, whichever runs first.
void MainWindowTest::measurementsRightAfterStart()
{
    StartedForm f;
    f.ui().N3->trigger();  // area before any perimeter
    QCOMPARE(f.ui().Edit2->text(), QStringLiteral("0"));
    f.ui().N4->trigger();
    QCOMPARE(f.ui().Edit1->text(), QStringLiteral("0"));
}

void MainWindowTest::clearKeepsVerticesAndBoxes()
{
    StartedForm f;
    SetTriangle(40, 300, 300, 300, 170, 60);
    f.ui().N4->trigger();
    f.ui().N3->trigger();
    f.ui().N2->trigger();
    // A copy taken after both measurements, so it includes whatever they stored besides the
    // vertices.
    const TTriangleState before = TriangleState;
    f.ui().N5->trigger();
    QVERIFY(AllWhite(f.surface()));
    QVERIFY(SameState(TriangleState, before));
    QCOMPARE(f.ui().Edit1->text(), QStringLiteral("805.893762558247"));
    QCOMPARE(f.ui().Edit2->text(), QStringLiteral("31200"));
    f.ui().N2->trigger();  // the same triangle again
    QVERIFY(IsBlack(f.surface(), 170, 300));
}

void MainWindowTest::typedTextIsOverwritten()
{
    StartedForm f;
    QVERIFY(f.WaitActive());
    // A 3-4-5 right triangle: perimeter 12, area 3 * 4 / 2 = 6.
    SetTriangle(0, 0, 3, 0, 0, 4);
    QTest::keyClicks(f.ui().Edit1, "99");
    QTest::keyClicks(f.ui().Edit2, "abc");
    // The keys land after the initial "0", and letters are accepted too. The commands must replace
    // the whole text, not append to it or read it.
    QCOMPARE(f.ui().Edit1->text(), QStringLiteral("099"));
    QCOMPARE(f.ui().Edit2->text(), QStringLiteral("0abc"));
    f.ui().N4->trigger();
    f.ui().N3->trigger();
    QCOMPARE(f.ui().Edit1->text(), QStringLiteral("12"));
    QCOMPARE(f.ui().Edit2->text(), QStringLiteral("6"));
}

void MainWindowTest::pressesOutsideTheSurfaceSetNothing()
{
    StartedForm f;
    QVERIFY(f.WaitActive());
    QWidget* client = f.form->centralWidget();
    // The surface covers 8 to 376 on both axes of the client area, so these points fall in its
    // margins or below it. The clicks go to the window, leaving Qt to pick the widget underneath.
    for (QPoint p : {QPoint(4, 4), QPoint(4, 200), QPoint(380, 380), QPoint(20, 450)}) {
        QTest::mouseClick(f.form->windowHandle(), Qt::LeftButton, {}, client->mapTo(f.form.get(), p));
        QTest::mouseClick(f.form->windowHandle(), Qt::RightButton, {}, client->mapTo(f.form.get(), p));
    }
    // Qt hands a press that a widget ignores on to its parent, so the form behind the label must
    // not take it for a vertex either.
    QTest::mouseClick(f.ui().Label3, Qt::MiddleButton, {}, QPoint(5, 5));
    QVERIFY(SameState(TriangleState, TTriangleState{}));
}

void MainWindowTest::pressWhileAButtonIsHeld_data()
{
    QTest::addColumn<QPoint>("second");  // in the form's coordinates
    QTest::addColumn<bool>("sets");
    // The points are mapped from the central widget, below the menu bar. The window is 386 wide
    // and the surface ends at 376, so x = 382 is on the form but off the surface; 8 + 300 is
    // surface coordinate 300.
    QTest::newRow("beyond the window, right and below") << QPoint(700, 550) << false;
    QTest::newRow("beyond the window, left and above") << QPoint(-40, -30) << false;
    QTest::newRow("on the form right of the surface") << QPoint(382, 120) << false;
    QTest::newRow("on the surface") << QPoint(8 + 300, 8 + 300) << true;
}

void MainWindowTest::pressWhileAButtonIsHeld()
{
    // While the left button is held on the surface, Qt's implicit grab sends the next
    // press to the surface wherever the pointer is; only one on the surface counts.
    QFETCH(QPoint, second);
    QFETCH(bool, sets);
    StartedForm f;
    QVERIFY(f.WaitActive());
    // Events must go through the window: sent straight to a widget, they would bypass the grab
    // under test.
    QWindow* window = f.form->windowHandle();
    const QPoint first = f.ui().Image1->mapTo(f.form.get(), QPoint(40, 300));
    const QPoint secondInForm = f.form->centralWidget()->mapTo(f.form.get(), second);
    QTest::mousePress(window, Qt::LeftButton, {}, first);
    QTest::mouseMove(window, secondInForm);
    QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, secondInForm);
    QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, secondInForm);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, secondInForm);
    // Vertex 1 must survive the second press in every row.
    QCOMPARE(TriangleState.X1, 40);
    QCOMPARE(TriangleState.Y1, 300);
    if (sets) {
        QCOMPARE(TriangleState.X2, 300);
        QCOMPARE(TriangleState.Y2, 300);
    } else {
        // Zero means untouched here: had the press at (382, 120) counted, it would have stored 374
        // and 112.
        QCOMPARE(TriangleState.X2, 0);
        QCOMPARE(TriangleState.Y2, 0);
    }
}

// The squares of 46340 and 19196 fit in 32 bits, but 65536² wraps to 0, so the third side comes
// out as 1. Half the perimeter is then about 32768.5, less than the side of 46340, and the product
// under the area's root is negative.
void MainWindowTest::areaErrorIsReportedAndTheWindowGoesOn()
{
    StartedForm f;
    QVERIFY(f.WaitActive());
    // Far off the surface a wrapped square makes sides that are no triangle.
    SetTriangle(0, 0, 46340, 0, 65536, 1);
    // A marker text: the failing command must leave the box alone, not blank it or write a partial
    // result.
    f.ui().Edit2->setText(QStringLiteral("kept"));
    const CaughtBox box = CatchMessageBox([&] { f.ui().N3->trigger(); });
    QVERIFY(box.seen);
    QCOMPARE(box.text, QStringLiteral("Invalid floating point operation."));
    // The caption every front end shows, as the user reads it.
    QCOMPARE(box.title, QStringLiteral("Triangletool"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(f.ui().Edit2->text(), QStringLiteral("kept"));
    QVERIFY(TriangleState.HalfPerimeter > 0);  // stored before the failure

    // An ordinary triangle next, to show the failure left nothing behind: its area is (190 * 290 -
    // 20 * 50) / 2 = 27050.
    SetTriangle(10, 10, 200, 30, 60, 300);
    f.ui().N4->trigger();
    f.ui().N3->trigger();
    QCOMPARE(f.ui().Edit1->text(), QStringLiteral("789.466637651582"));
    QCOMPARE(f.ui().Edit2->text(), QStringLiteral("27050"));
    QTest::mouseClick(f.ui().Image1, Qt::LeftButton, {}, QPoint(1, 2));
    QCOMPARE(TriangleState.X1, 1);
}

void MainWindowTest::injectedHandlerErrorIsReported()
{
    StartedForm f;
    QVERIFY(f.WaitActive());
    bool after = false;
    const CaughtBox box = CatchMessageBox([&] {
        RunHandler(f.form.get(), [] { throw std::runtime_error("Handler failed"); });
        after = true;  // RunHandler returned normally: nothing unwound past it
    });
    QVERIFY(box.seen);
    QVERIFY(after);
    // The box adds the full stop; the exception's own text has none.
    QCOMPARE(box.text, QStringLiteral("Handler failed."));
    // An int carries no message, so only the box and its icon are checked. A handler that caught
    // std::exception alone would let this one through.
    const CaughtBox unknown = CatchMessageBox([&] { RunHandler(f.form.get(), [] { throw 42; }); });
    QVERIFY(unknown.seen);
    QCOMPARE(unknown.icon, QMessageBox::Critical);
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
