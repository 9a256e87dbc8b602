// SPDX-License-Identifier: MIT
#include "surface.h"

#include "surface_accessible.h"

#include "surface_cursor.h"
#include "triangle.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTabletEvent>
#include <QTouchEvent>

#include <cmath>

namespace {

constexpr QRgb kCursorColour = qRgb(SurfaceCursor::kRed, SurfaceCursor::kGreen, SurfaceCursor::kBlue);
constexpr int kCrosshairArm = SurfaceCursor::kArm;
constexpr int kFocusFrame = 2;

// A mouse event that Qt or the system made up from a touch or a pen, whose contact has
// set its vertex already.
bool MadeUpFromContact(const QMouseEvent& event)
{
    const QPointingDevice* device = event.pointingDevice();
    return event.source() != Qt::MouseEventNotSynthesized && device
        && (device->type() == QInputDevice::DeviceType::TouchScreen || device->type() == QInputDevice::DeviceType::Stylus
            || device->type() == QInputDevice::DeviceType::Airbrush);
}

}  // namespace

Surface::Surface(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A right press sets vertex 2; it must not also open a context menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFixedSize(kSize, kSize);
    // Touch and pen contacts set vertices by turn; Qt then makes no mouse press of them.
    setAttribute(Qt::WA_AcceptTouchEvents);
    [[maybe_unused]] static const bool accessibleRegistered = (SurfaceAccessibility::Install(), true);
    // After the factory: with a reader listening, the texts' change events already ask
    // for the surface's accessible object.
    setAccessibleName(QString::fromUtf8(VertexInput::kSurfaceName));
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
    switch (event->type()) {
    case QEvent::ParentAboutToChange:
        if (parentWidget())
            parentWidget()->removeEventFilter(this);
        break;
    case QEvent::ParentChange:
        WatchParent();
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        Touch(*static_cast<QTouchEvent*>(event));
        return true;
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        Tablet(*static_cast<QTabletEvent*>(event));
        return true;
    default:
        break;
    }
    return QWidget::event(event);
}

void Surface::Touch(QTouchEvent& event)
{
    // Every finger that comes down on a touch screen is a contact of its own; moving
    // one sets nothing. A touchpad's fingers move the pointer, and its clicks come as
    // the mouse's: accepted here, they are made into no further press.
    if (event.device() && event.device()->type() == QInputDevice::DeviceType::TouchScreen)
        for (const QEventPoint& point : event.points())
            if (point.state() == QEventPoint::State::Pressed)
                Report(input_.Contact(point.position().x(), point.position().y()), event.modifiers());
    event.accept();
}

void Surface::Tablet(QTabletEvent& event)
{
    // The tip, the eraser and a barrel button alike; a second button pressed while one
    // is down is no new contact.
    if (event.type() == QEvent::TabletPress && event.buttons() == event.button())
        Report(input_.Contact(event.position().x(), event.position().y()), event.modifiers());
    event.accept();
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
        if (MadeUpFromContact(*mouse))
            return QWidget::eventFilter(watched, event);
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
    } else {
        const qreal ratio = canvas_.devicePixelRatio();
        painter.drawImage(dirty, canvas_.image(), QRectF(dirty.topLeft() * ratio, dirty.size() * ratio));
    }
    if (!hasFocus())
        return;
    // Over the bitmap, never into it: the drawing's pixels stay what the commands made.
    const VertexInput::Point at = input_.cursor();
    painter.fillRect(QRect(at.x - kCrosshairArm, at.y, 2 * kCrosshairArm + 1, 1), QColor(kCursorColour));
    painter.fillRect(QRect(at.x, at.y - kCrosshairArm, 1, 2 * kCrosshairArm + 1), QColor(kCursorColour));
    // The style's focus frame, its outline only: some styles also tint what it frames.
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = rect();
    frame.backgroundColor = Qt::white;
    painter.setClipRegion(QRegion(rect()) - QRegion(rect().adjusted(kFocusFrame, kFocusFrame, -kFocusFrame, -kFocusFrame)));
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

QRect Surface::CrosshairArea(VertexInput::Point at)
{
    return {at.x - kCrosshairArm, at.y - kCrosshairArm, 2 * kCrosshairArm + 1, 2 * kCrosshairArm + 1};
}

void Surface::MoveCursor(VertexInput::Point from)
{
    if (input_.cursor() == from)
        return;
    update(CrosshairArea(from));
    update(CrosshairArea(input_.cursor()));
    SurfaceAccessibility::CursorMoved(*this);
}

void Surface::keyPressEvent(QKeyEvent* event)
{
    using Key = VertexInput::Key;
    Key key;
    switch (event->key()) {
    case Qt::Key_Left: key = Key::Left; break;
    case Qt::Key_Right: key = Key::Right; break;
    case Qt::Key_Up: key = Key::Up; break;
    case Qt::Key_Down: key = Key::Down; break;
    // The main row's and the keypad's alike.
    case Qt::Key_1: key = Key::Vertex1; break;
    case Qt::Key_2: key = Key::Vertex2; break;
    case Qt::Key_3: key = Key::Vertex3; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: key = Key::NextVertex; break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    const Qt::KeyboardModifiers held = event->modifiers();
    const unsigned modifiers = (held.testFlag(Qt::ShiftModifier) ? VertexInput::kShift : 0u)
        | (held.testFlag(Qt::ControlModifier) ? VertexInput::kControl : 0u)
        | (held.testFlag(Qt::AltModifier) ? VertexInput::kAlt : 0u)
        | (held.testFlag(Qt::MetaModifier) ? VertexInput::kMeta : 0u);
    if (!VertexInput::TakesKey(modifiers)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const VertexInput::Point from = input_.cursor();
    Report(input_.KeyPress(key, modifiers), held);
    MoveCursor(from);
    event->accept();
}

void Surface::mouseMoveEvent(QMouseEvent* event)
{
    // Tracked only while focused: pointing moves the keyboard's cursor, so that a
    // trackpad without a middle button can point, then press 3.
    if (hasFocus()) {
        const VertexInput::Point from = input_.cursor();
        const QPointF at = PositionOnSurface(*event, *this);
        input_.PointAt(at.x(), at.y());
        MoveCursor(from);
    }
    QWidget::mouseMoveEvent(event);
}

void Surface::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    setMouseTracking(true);
    update();
}

void Surface::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    setMouseTracking(false);
    update();
}

void Surface::Report(const std::optional<VertexInput::Set>& set, Qt::KeyboardModifiers modifiers)
{
    if (!set)
        return;
    emit mouseDown(set->button, modifiers, set->at.x, set->at.y);
    SurfaceAccessibility::Announce(*this, QString::fromStdString(VertexInput::Announcement(*set)));
}

void Surface::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton && event->button() != Qt::MiddleButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // While a button is held, Qt's implicit grab sends every further press here, even
    // one far outside the window; Press() drops those.
    if (!MadeUpFromContact(*event))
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
    const std::optional<VertexInput::Set> set = input_.MousePress(button, position.x(), position.y());
    Report(set, modifiers);
    return set.has_value();
}
