// SPDX-License-Identifier: MIT
// What screen readers are told of the drawing surface, beside its pixels:
// - the surface is a canvas, named and described in the form (the key help);
// - the keyboard's cursor is its one child, an image of one pixel named "x,y", which
//   takes the accessibility focus each time the cursor moves while the surface has
//   focus, so that a reader says where it stands;
// - every vertex set is a notification of its own, "Вершина N: x,y", shown once, so
//   that each is told, in order, the same words again too.
// Qt 6.4 sends name and description changes without their text, which Orca cannot
// read, and has no announcement event; focus and a shown notification are what Orca
// presents. Nothing is made while no assistive technology is listening.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class Surface;

namespace SurfaceAccessibility {

// Installs the factory that makes the surface's accessible object; once per program.
void Install();

// The keyboard's cursor has moved.
void CursorMoved(Surface& surface);

// A vertex was set; text is how it is told.
void Announce(Surface& surface, const QString& text);

}  // namespace SurfaceAccessibility
