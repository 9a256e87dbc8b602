// SPDX-License-Identifier: MIT
// Screen readers see the drawing surface as a canvas rather than a bare client area.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

QAccessibleInterface* SurfaceAccessibleFactory(const QString& className, QObject* object);
