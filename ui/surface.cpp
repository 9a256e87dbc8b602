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
    const qreal ratio = canvas_.devicePixelRatio();
    painter.drawImage(dirty, canvas_.image(), QRectF(dirty.topLeft() * ratio, dirty.size() * ratio));
}

void Surface::mousePressEvent(QMouseEvent* event)
{
    int button = -1;
    switch (event->button()) {
    case Qt::LeftButton: button = mbLeft; break;
    case Qt::RightButton: button = mbRight; break;
    case Qt::MiddleButton: button = mbMiddle; break;
    default: break;
    }
    if (button < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Under fractional scaling positions are fractional: 368.6 is still pixel 368.
    const QPointF position = event->position();
    emit mouseDown(button, event->modifiers(), static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y())));
    event->accept();
}
