// SPDX-License-Identifier: MIT
// What the widget tests share: a fresh form at start-up state, pixel probes on the
// surface, and a catcher for the next message box. Every wait polls a condition with
// a generous bound; none sleeps for a fixed time.
#pragma once

#include "canvas.h"
#include "surface.h"
#include "triangle.h"
#include "ui_unit1.h"
#include "unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <functional>
#include <memory>

namespace ui_test {

constexpr int kWaitMs = 10000;

inline bool IsBlack(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }
inline bool IsWhite(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); }

inline bool AllWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!IsWhite(image, x, y))
                return false;
    return true;
}

// The smallest rectangle holding every non-white pixel (empty when all is white).
inline QRect InkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!IsWhite(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

inline bool SameState(const TTriangleState& a, const TTriangleState& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

inline void SetTriangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3, std::int32_t y3)
{
    SetVertex(mbLeft, x1, y1);
    SetVertex(mbRight, x2, y2);
    SetVertex(mbMiddle, x3, y3);
}

// The program as it is right after start: zero triangle, a shown and activated form.
struct StartedForm {
    StartedForm()
    {
        TriangleState = TTriangleState{};
        SetDecimalSeparator(".");
        form = std::make_unique<TForm1>();
        form->show();
    }
    ~StartedForm() { TriangleState = TTriangleState{}; }

    bool WaitActive() { return QTest::qWaitForWindowActive(form.get(), kWaitMs); }
    Ui::TForm1& ui() { return form->ui(); }
    const QImage& surface() { return form->ui().Image1->canvas().image(); }

    std::unique_ptr<TForm1> form;
};

struct CaughtBox {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Runs action, which is expected to open a modal message box; records the box and
// presses its OK button.
inline CaughtBox CatchMessageBox(const std::function<void()>& action)
{
    CaughtBox caught;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        caught.seen = true;
        caught.title = box->windowTitle();
        caught.text = box->text();
        caught.icon = box->icon();
        caught.buttons = box->standardButtons();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    poll.start();
    QTimer::singleShot(kWaitMs, &poll, [&] {
        poll.stop();
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->reject();
    });
    action();
    return caught;
}

}  // namespace ui_test
