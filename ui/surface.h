// SPDX-License-Identifier: MIT
// The drawing surface: a fixed 369 x 369 canvas shown one to one. It repaints from the
// canvas bitmap, so what was drawn survives covering, minimising and restoring, and
// it reports every input that sets a vertex (mouse presses, touch and pen contacts,
// keys at its cursor, by the rule of VertexInput) as the vertex's button code with a
// whole-pixel position, always within 0..368.
// While it has keyboard focus it shows its cursor, a cross-hair through one pixel, and
// the style's focus frame, both painted over the bitmap, never into it. What a screen
// reader is told of the cursor and of each vertex set is SurfaceAccessibility's.
#pragma once

#include "canvas.h"
#include "vertex_input.h"

#include <QWidget>

class QTabletEvent;
class QTouchEvent;

class Surface : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSize = VertexInput::kSize;

    explicit Surface(QWidget* parent = nullptr);

    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }

    QSize sizeHint() const override { return {kSize, kSize}; }

    // The keyboard's cursor.
    VertexInput::Point cursor() const { return input_.cursor(); }

signals:
    // button is mbLeft, mbRight or mbMiddle.
    void mouseDown(int button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Reports the press at a surface-relative position when it lies on the surface.
    bool Press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);
    // Touch-screen and tablet contacts; both events are always the surface's.
    void Touch(QTouchEvent& event);
    void Tablet(QTabletEvent& event);
    // Reports a vertex set and tells screen readers about it.
    void Report(const std::optional<VertexInput::Set>& set, Qt::KeyboardModifiers modifiers);
    void MoveCursor(VertexInput::Point from);
    static QRect CrosshairArea(VertexInput::Point at);
    // receiver is the surface itself or its parent.
    QPointF PositionOnSurface(const QMouseEvent& event, const QWidget& receiver) const;
    void WatchParent();

    Canvas canvas_{kSize, kSize};
    VertexInput input_;
};
