// SPDX-License-Identifier: MIT
#include "surface_accessible.h"

#include "surface.h"

#include <QAccessibleWidget>

QAccessibleInterface* SurfaceAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("Surface") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Canvas);
    return nullptr;
}
