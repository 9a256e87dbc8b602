// SPDX-License-Identifier: MIT
// Seeded stress of the real window (offscreen): many random presses on and off the
// surface and random menu commands, each result checked against a fresh computation;
// and the error box, Draw and Clear repeated, which under LeakSanitizer must leak nothing.
#include "heron.h"
#include "number_format.h"
#include "ui_test_support.h"

#include <QLineEdit>

#include <random>

using namespace ui_test;

namespace {

// The texts an independent computation gives for the vertices, on the software type.
std::pair<std::string, std::string> Expected(const TTriangleState& vertices)
{
    TTriangleState s = vertices;
    const std::string perimeter = FormatGeneral(MeasurePerimeter<BoostExtended>(s), ".");
    MeasurePerimeter<BoostExtended>(s);
    const std::string area = FormatGeneral(MeasureArea<BoostExtended>(s), ".");
    return {perimeter, area};
}

bool SameVertices(const TTriangleState& a, const TTriangleState& b)
{
    return a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2 && a.X3 == b.X3 && a.Y3 == b.Y3;
}

}  // namespace

class StressTest : public QObject {
    Q_OBJECT

private slots:
    void randomPressesAndCommands();
    void errorBoxRepeated();
    void drawAndClearRepeated();
};

void StressTest::randomPressesAndCommands()
{
    StartedForm f;
    QVERIFY(f.WaitActive());
    std::mt19937_64 random(20261222);
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
    QAction* commands[] = {f.ui().N2, f.ui().N3, f.ui().N4, f.ui().N5};
    QWidget* client = f.form->centralWidget();
    const QRect surface = f.ui().Image1->geometry();
    const QRect boxes = f.ui().Edit1->geometry() | f.ui().Edit2->geometry();  // their own menus are not ours

    TTriangleState shadow;
    int commandsRun = 0;
    const int presses = 100000;
    for (int i = 0; i < presses; ++i) {
        QPoint p;
        do
            p = QPoint(static_cast<int>(random() % client->width()), static_cast<int>(random() % client->height()));
        while (boxes.contains(p));
        const int button = static_cast<int>(random() % 3);
        QTest::mouseClick(f.form->windowHandle(), buttons[button], modifiers[random() % 4], client->mapTo(f.form.get(), p));
        if (surface.contains(p)) {
            const QPoint v = p - surface.topLeft();
            (button == 0 ? shadow.X1 : button == 1 ? shadow.X2 : shadow.X3) = v.x();
            (button == 0 ? shadow.Y1 : button == 1 ? shadow.Y2 : shadow.Y3) = v.y();
        }
        if (random() % 10 != 0)
            continue;
        const int command = static_cast<int>(random() % 4);
        commands[command]->trigger();
        ++commandsRun;
        if (!SameVertices(TriangleState, shadow))
            QFAIL(qPrintable(QStringLiteral("vertices differ after press %1").arg(i)));
        const auto [perimeter, area] = Expected(shadow);
        if (command == 2 && f.ui().Edit1->text().toStdString() != perimeter)
            QFAIL(qPrintable(QStringLiteral("press %1: perimeter %2, want %3").arg(i).arg(f.ui().Edit1->text(), QString::fromStdString(perimeter))));
        if (command == 1 && f.ui().Edit2->text().toStdString() != area)
            QFAIL(qPrintable(QStringLiteral("press %1: area %2, want %3").arg(i).arg(f.ui().Edit2->text(), QString::fromStdString(area))));
    }
    QVERIFY(commandsRun > presses / 20);
    QVERIFY(!QApplication::activeModalWidget());
}

void StressTest::errorBoxRepeated()
{
    StartedForm f;
    QVERIFY(f.WaitActive());
    SetTriangle(0, 0, 46340, 0, 65536, 1);  // far off the surface: a negative radicand
    f.ui().Edit2->setText(QStringLiteral("kept"));
    const int rounds = 1000;
    for (int i = 0; i < rounds; ++i) {
        const CaughtBox box = CatchMessageBox([&] { f.ui().N3->trigger(); });
        if (!box.seen || box.text != QStringLiteral("Invalid floating point operation."))
            QFAIL(qPrintable(QStringLiteral("round %1: no error box").arg(i)));
    }
    QCOMPARE(f.ui().Edit2->text(), QStringLiteral("kept"));
}

void StressTest::drawAndClearRepeated()
{
    StartedForm f;
    QVERIFY(f.WaitActive());
    SetTriangle(40, 300, 300, 300, 170, 60);
    for (int i = 0; i < 1000; ++i) {
        f.ui().N2->trigger();
        f.ui().N5->trigger();
        QCoreApplication::processEvents();
    }
    QVERIFY(AllWhite(f.surface()));
}

QTEST_MAIN(StressTest)
#include "stress_test.moc"
