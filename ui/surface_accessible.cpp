// SPDX-License-Identifier: MIT
#include "surface_accessible.h"

#include "surface.h"

#include <QAccessibleWidget>
#include <QWindow>

#include <deque>
#include <utility>

namespace {

// What a virtual child of the surface shares: no object, no children of its own.
class SurfacePart : public QAccessibleInterface {
public:
    explicit SurfacePart(Surface* surface)
        : surface_(surface)
    {
    }

    // A screen reader can hold a part longer than the surface lives; the part then turns invalid,
    // and its other methods answer with null or empty values.
    bool isValid() const override { return !surface_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return surface_ ? surface_->window()->windowHandle() : nullptr; }
    // An announcement names the surface as its parent too, although the surface lists only the
    // cursor's pixel as a child.
    QAccessibleInterface* parent() const override { return surface_ ? QAccessible::queryAccessibleInterface(surface_) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    // Cleared by Qt when the surface is destroyed, which is what the null checks rely on.
    QPointer<Surface> surface_;
};

// The pixel the keyboard's cursor stands on.
class CursorPixel : public SurfacePart {
public:
    CursorPixel(Surface* surface, VertexInput::Point at)
        : SurfacePart(surface),
          at_(at)
    {
    }

    // Fixed for the object's life: a cursor move makes a new CursorPixel and leaves this one as it
    // was.
    VertexInput::Point at() const { return at_; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? QString::fromStdString(VertexInput::PointText(at_)) : QString();
    }
    QRect rect() const override
    {
        // One logical pixel in global coordinates: with the surface's corner at (100, 50), the
        // pixel (10, 20) gives (110, 70), size 1 x 1.
        return surface_ ? QRect(surface_->mapToGlobal(QPoint(at_.x, at_.y)), QSize(1, 1)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        // Compared with the cursor as it is now, so a kept pixel that the cursor has left no
        // longer reports focus.
        state.focused = surface_ && surface_->hasFocus() && surface_->cursor() == at_;
        state.invisible = !surface_ || !surface_->isVisible();
        return state;
    }

private:
    VertexInput::Point at_;
};

// One vertex set, told once.
class Announcement : public SurfacePart {
public:
    Announcement(Surface* surface, QString text)
        : SurfacePart(surface),
          text_(std::move(text))
    {
    }

    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? text_ : QString(); }
    QRect rect() const override { return surface_ ? QRect(surface_->mapToGlobal(QPoint(0, 0)), surface_->size()) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QString text_;
};

// Qt owns registered interfaces; these few are let go once newer ones have been told.
template <class Part>
class Recent {
public:
    static constexpr std::size_t kKept = 8;

    ~Recent()
    {
        // Deleting by id also takes the interface out of Qt's registry, so no id is left pointing
        // at a dead part.
        for (const QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    Part* Add(Part* part)
    {
        ids_.push_back(QAccessible::registerAccessibleInterface(part));
        // The ninth part pushes out the first. The part just added is at the back and is never the
        // one deleted, so the pointer returned stays good until eight more have been added.
        if (ids_.size() > kKept) {
            QAccessible::deleteAccessibleInterface(ids_.front());
            ids_.pop_front();
        }
        return part;
    }
    // The cast holds because only Add fills ids_, and it takes nothing but a Part.
    Part* Last() const { return ids_.empty() ? nullptr : static_cast<Part*>(QAccessible::accessibleInterface(ids_.back())); }

private:
    std::deque<QAccessible::Id> ids_;
};

// A canvas rather than a bare client area, whose one child is the cursor's pixel.
class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(Surface* surface)
        : QAccessibleWidget(surface, QAccessible::Canvas)
    {
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override { return index == 0 ? Cursor() : nullptr; }
    // Compares object identity: an older pixel that is still kept gives -1, even if it stands for
    // the same position.
    int indexOfChild(const QAccessibleInterface* child) const override { return child && child == Cursor() ? 0 : -1; }

    // The pixel under the cursor now, made when the cursor first stands there.
    CursorPixel* Cursor() const
    {
        Surface* surface = static_cast<Surface*>(widget());
        CursorPixel* last = pixels_.Last();
        // While the cursor rests, every query gets the same object, as child and indexOfChild need
        // to agree. Only the newest is compared: going from (10, 20) to (11, 20) and back makes a
        // third object.
        if (last && last->at() == surface->cursor())
            return last;
        return pixels_.Add(new CursorPixel(surface, surface->cursor()));
    }

    void Announce(const QString& text)
    {
        // A new object for each announcement, so the same text twice in a row is still shown as
        // two notifications.
        QAccessibleEvent shown(announcements_.Add(new Announcement(static_cast<Surface*>(widget()), text)), QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

private:
    // Mutable because const queries such as child() may have to make the pixel they return.
    mutable Recent<CursorPixel> pixels_;
    Recent<Announcement> announcements_;
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    // Qt asks with the object's class name and then those of its base classes; null leaves the
    // object to the other factories.
    if (className == QLatin1String("Surface") && object && object->isWidgetType())
        return new SurfaceAccessible(static_cast<Surface*>(object));
    return nullptr;
}

SurfaceAccessible* AccessibleOf(Surface& surface)
{
    // Without a listener nothing is asked for, and nothing need be made.
    if (!QAccessible::isActive())
        return nullptr;
    // The cast relies on Factory having made the interface, since Qt keeps the first one made for
    // an object.
    return static_cast<SurfaceAccessible*>(QAccessible::queryAccessibleInterface(&surface));
}

}  // namespace

namespace SurfaceAccessibility {

// Must run before anything asks for a Surface's interface, or Qt would make and keep a plain
// widget one.
void Install()
{
    QAccessible::installFactory(Factory);
}

void CursorMoved(Surface& surface)
{
    // A focus event from an unfocused surface would draw the reader away from the control that has
    // the focus.
    if (!surface.hasFocus())
        return;
    if (SurfaceAccessible* accessible = AccessibleOf(surface)) {
        // The surface's cursor must have moved already: Cursor() reads it to make the new pixel,
        // which then reports itself focused.
        QAccessibleEvent focus(accessible->Cursor(), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void Announce(Surface& surface, const QString& text)
{
    if (SurfaceAccessible* accessible = AccessibleOf(surface))
        accessible->Announce(text);
}

}  // namespace SurfaceAccessibility
