// SPDX-License-Identifier: MIT
// The drawing surface: a fixed 369 x 369 canvas shown one to one. It repaints from the
// canvas bitmap, so what was drawn survives covering, minimising and restoring, and
// it reports mouse presses as vertex button codes with whole-pixel positions, always
// within 0..368: a press is the surface's exactly when its floored position is on it.
#pragma once

#include "canvas.h"

#include <QWidget>

class Surface : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSize = 369;

    explicit Surface(QWidget* parent = nullptr);

    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }

    QSize sizeHint() const override { return {kSize, kSize}; }

signals:
    // button is mbLeft, mbRight or mbMiddle.
    void mouseDown(int button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Reports the press at a surface-relative position when it lies on the surface.
    bool Press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);
    // receiver is the surface itself or its parent.
    QPointF PositionOnSurface(const QMouseEvent& event, const QWidget& receiver) const;
    void WatchParent();

    Canvas canvas_{kSize, kSize};
};
