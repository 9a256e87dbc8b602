// SPDX-License-Identifier: MIT
// Seeded stress of the real window (offscreen): the reference table's triangles set by
// real presses, in random order, between random presses off the surface and random
// Draw and Clear commands, each perimeter and area checked against the table's texts;
// and the error box, Draw and Clear repeated, which under LeakSanitizer must leak nothing.
#include "ui_test_support.h"

#include "../model/fixture_tables.h"

#include <QLineEdit>

#include <algorithm>
#include <random>
#include <sstream>

using namespace ui_test;

namespace {

// A triangle of the reference table: its vertices and the texts the form must show.
struct Reference {
    QPoint vertices[3];
    QString perimeter;
    QString area;
};

std::vector<Reference> ReferenceTriangles()
{
    std::vector<Reference> triangles;
    for (const fixtures::Row& row : fixtures::ReadTable("triangles.tsv")) {
        Reference r;
        std::istringstream coordinates(row.at(0));
        for (QPoint& vertex : r.vertices) {
            int x = 0;
            int y = 0;
            coordinates >> x >> y;
            vertex = QPoint(x, y);
        }
        r.perimeter = QString::fromStdString(row.at(1));
        r.area = QString::fromStdString(row.at(2));
        triangles.push_back(r);
    }
    return triangles;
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
    const std::vector<Reference> table = ReferenceTriangles();
    QVERIFY(table.size() > 1000);
    std::mt19937_64 random(20261222);
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
    QWidget* client = f.form->centralWidget();
    const QRect surface = f.ui().Image1->geometry();
    const QRect boxes = f.ui().Edit1->geometry() | f.ui().Edit2->geometry();  // their own menus are not ours
    const auto Press = [&](Qt::MouseButton button, QPoint at) {
        QTest::mouseClick(f.form->windowHandle(), button, modifiers[random() % 4], client->mapTo(f.form.get(), at));
    };

    const int rounds = 3000;
    for (int round = 0; round < rounds; ++round) {
        const Reference& r = table[random() % table.size()];
        int order[] = {0, 1, 2};
        std::shuffle(std::begin(order), std::end(order), random);
        for (const int vertex : order) {
            // Presses anywhere else on the form set nothing.
            for (int n = static_cast<int>(random() % 3); n > 0; --n) {
                QPoint p;
                do
                    p = QPoint(static_cast<int>(random() % client->width()), static_cast<int>(random() % client->height()));
                while (boxes.contains(p) || surface.contains(p));
                Press(buttons[random() % 3], p);
            }
            Press(buttons[vertex], surface.topLeft() + r.vertices[vertex]);
        }
        // Drawing and clearing change no result.
        if (random() % 3 == 0)
            (random() % 2 ? f.ui().N2 : f.ui().N5)->trigger();
        const bool perimeterFirst = random() % 2;
        (perimeterFirst ? f.ui().N4 : f.ui().N3)->trigger();
        (perimeterFirst ? f.ui().N3 : f.ui().N4)->trigger();
        if (f.ui().Edit1->text() != r.perimeter || f.ui().Edit2->text() != r.area)
            QFAIL(qPrintable(QStringLiteral("round %1: %2 and %3, want %4 and %5")
                                 .arg(round)
                                 .arg(f.ui().Edit1->text(), f.ui().Edit2->text(), r.perimeter, r.area)));
    }
    QVERIFY(!QApplication::activeModalWidget());
}

void StressTest::errorBoxRepeated()
{
    StartedForm f;
    QVERIFY(f.WaitActive());
    SetTriangle(0, 0, 46340, 0, 65536, 1);  // far off the surface: a negative radicand
    f.ui().N4->trigger();
    f.ui().Edit2->setText(QStringLiteral("kept"));
    const QString perimeter = f.ui().Edit1->text();
    const int rounds = 1000;
    for (int round = 0; round < rounds; ++round) {
        // Each failure shows its box, keeps the box's old text and leaves the form as
        // it was: only the half perimeter, stored before the failure, is written.
        TTriangleState expected = TriangleState;
        const CaughtBox box = CatchMessageBox([&] { f.ui().N3->trigger(); });
        expected.HalfPerimeter = TriangleState.HalfPerimeter;
        if (!box.seen || box.text != QStringLiteral("Invalid floating point operation.") || f.ui().Edit2->text() != QStringLiteral("kept")
            || f.ui().Edit1->text() != perimeter || !SameState(TriangleState, expected) || QApplication::activeModalWidget())
            QFAIL(qPrintable(QStringLiteral("round %1: box %2 '%3', boxes '%4' and '%5'")
                                 .arg(round)
                                 .arg(box.seen)
                                 .arg(box.text, f.ui().Edit1->text(), f.ui().Edit2->text())));
    }
}

void StressTest::drawAndClearRepeated()
{
    StartedForm f;
    QVERIFY(f.WaitActive());
    SetTriangle(40, 300, 300, 300, 170, 60);
    QImage white(f.surface().size(), f.surface().format());
    white.fill(Qt::white);
    for (int round = 0; round < 1000; ++round) {
        // Each Draw puts the outline back, 3 pixels wide across the base; each Clear
        // leaves not one pixel of it.
        f.ui().N2->trigger();
        QCoreApplication::processEvents();
        const QImage& drawn = f.surface();
        const bool outline = IsWhite(drawn, 100, 297) && IsBlack(drawn, 100, 299) && IsBlack(drawn, 100, 300) && IsBlack(drawn, 100, 301)
            && IsWhite(drawn, 100, 303) && IsBlack(drawn, 105, 180) && IsBlack(drawn, 235, 180);
        if (!outline)
            QFAIL(qPrintable(QStringLiteral("round %1: Draw did not draw the 3-pixel outline").arg(round)));
        f.ui().N5->trigger();
        QCoreApplication::processEvents();
        if (f.surface() != white) {
            const QRect ink = InkBounds(f.surface());
            QFAIL(qPrintable(QStringLiteral("round %1: Clear left ink at %2,%3, %4 x %5")
                                 .arg(round)
                                 .arg(ink.x())
                                 .arg(ink.y())
                                 .arg(ink.width())
                                 .arg(ink.height())));
        }
    }
}

QTEST_MAIN(StressTest)
#include "stress_test.moc"
