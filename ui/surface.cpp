// SPDX-License-Identifier: MIT
#include "surface.h"

#include "surface_accessible.h"

#include "triangle.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

Surface::Surface(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A right press sets vertex 2; it must not also open a context menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFixedSize(kSize, kSize);
    [[maybe_unused]] static const bool accessibleRegistered = (QAccessible::installFactory(SurfaceAccessibleFactory), true);
    canvas_.onChanged = [this](const QRect& area) { update(area); };
    WatchParent();
}

void Surface::WatchParent()
{
    // Qt hands a press to the widget under the *rounded* position, so at fractional
    // scaling a press on the surface's last device pixel (368.67) reaches the parent.
    if (QWidget* parent = parentWidget())
        parent->installEventFilter(this);
}

bool Surface::event(QEvent* event)
{
    if (event->type() == QEvent::ParentAboutToChange && parentWidget())
        parentWidget()->removeEventFilter(this);
    else if (event->type() == QEvent::ParentChange)
        WatchParent();
    return QWidget::event(event);
}

QPointF Surface::PositionOnSurface(const QMouseEvent& event, const QWidget& receiver) const
{
    // On its way from the window to a child widget, the event's position is rounded to
    // whole logical pixels; its window-relative scene position keeps the fraction. An
    // event sent straight to a widget may carry no scene position of its own, so the
    // precise one is taken only where it agrees with the rounded one.
    const QPointF rounded = mapFrom(&receiver, event.position());
    const QPointF precise = event.scenePosition() - QPointF(mapTo(window(), QPoint(0, 0)));
    const QPointF difference = precise - rounded;
    return std::abs(difference.x()) <= 0.5 && std::abs(difference.y()) <= 0.5 ? precise : rounded;
}

bool Surface::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (Press(mouse->button(), mouse->modifiers(), PositionOnSurface(*mouse, *parentWidget()))) {
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Surface::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    canvas_.SetDevicePixelRatio(devicePixelRatioF());
}

void Surface::paintEvent(QPaintEvent* event)
{
    // The window may have moved to a screen of another pixel density.
    canvas_.SetDevicePixelRatio(devicePixelRatioF());
    QPainter painter(this);
    const QRectF dirty = event->rect();
    if (canvas_.blank()) {
        painter.fillRect(dirty, Qt::white);
        return;
    }
    const qreal ratio = canvas_.devicePixelRatio();
    painter.drawImage(dirty, canvas_.image(), QRectF(dirty.topLeft() * ratio, dirty.size() * ratio));
}

void Surface::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton && event->button() != Qt::MiddleButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // While a button is held, Qt's implicit grab sends every further press here, even
    // one far outside the window; Press() drops those.
    Press(event->button(), event->modifiers(), PositionOnSurface(*event, *this));
    event->accept();
}

bool Surface::Press(Qt::MouseButton qtButton, Qt::KeyboardModifiers modifiers, QPointF position)
{
    int button = -1;
    switch (qtButton) {
    case Qt::LeftButton: button = mbLeft; break;
    case Qt::RightButton: button = mbRight; break;
    case Qt::MiddleButton: button = mbMiddle; break;
    default: return false;
    }
    // Under fractional scaling positions are fractional: 368.6 is still pixel 368.
    const double x = std::floor(position.x());
    const double y = std::floor(position.y());
    if (x < 0 || y < 0 || x >= kSize || y >= kSize)
        return false;
    emit mouseDown(button, modifiers, static_cast<int>(x), static_cast<int>(y));
    return true;
}
