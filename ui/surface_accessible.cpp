// SPDX-License-Identifier: MIT
#include "surface_accessible.h"

#include "surface.h"

#include <QAccessibleWidget>

namespace {

// A canvas, rather than a bare client area, whose value is the keyboard's cursor.
class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(Surface* surface)
        : QAccessibleWidget(surface, QAccessible::Canvas)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return static_cast<const Surface*>(widget())->cursorText();
        return QAccessibleWidget::text(kind);
    }
};

}  // namespace

QAccessibleInterface* SurfaceAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("Surface") && object && object->isWidgetType())
        return new SurfaceAccessible(static_cast<Surface*>(object));
    return nullptr;
}
