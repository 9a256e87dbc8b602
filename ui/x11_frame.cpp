// SPDX-License-Identifier: MIT
#include "x11_frame.h"

#ifdef TRIANGLE_HAVE_XCB

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> Owned(Reply* reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

std::optional<QPoint> RootPosition(xcb_connection_t* connection, xcb_window_t window, xcb_window_t root)
{
    auto origin = Owned(xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr));
    if (!origin)
        return std::nullopt;
    return QPoint(origin->dst_x, origin->dst_y);
}

// The frame from the extents the window manager announces on the client.
std::optional<X11Frame> FromExtents(xcb_connection_t* connection, xcb_window_t client, const xcb_get_geometry_reply_t& geometry)
{
    static constexpr char kExtents[] = "_NET_FRAME_EXTENTS";
    auto atom = Owned(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kExtents - 1, kExtents), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return std::nullopt;
    auto extents = Owned(xcb_get_property_reply(connection, xcb_get_property(connection, 0, client, atom->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!extents || extents->format != 32 || xcb_get_property_value_length(extents.get()) != 4 * 4)
        return std::nullopt;
    const std::optional<QPoint> origin = RootPosition(connection, client, geometry.root);
    if (!origin)
        return std::nullopt;
    const auto* e = static_cast<const std::uint32_t*>(xcb_get_property_value(extents.get()));
    const int left = static_cast<int>(e[0]), right = static_cast<int>(e[1]), top = static_cast<int>(e[2]), bottom = static_cast<int>(e[3]);
    const QRect outer(origin->x() - left, origin->y() - top, geometry.width + left + right, geometry.height + top + bottom);
    return X11Frame{outer, outer.topLeft()};
}

// The frame as the window the client was reparented into, for window managers that
// announce no extents (twm among them).
std::optional<X11Frame> FromParent(xcb_connection_t* connection, xcb_window_t client)
{
    xcb_window_t window = client;
    for (;;) {
        auto tree = Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree)
            return std::nullopt;
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            break;
        window = tree->parent;
    }
    if (window == client)
        return std::nullopt;  // not (yet) reparented
    auto geometry = Owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry)
        return std::nullopt;
    const std::optional<QPoint> origin = RootPosition(connection, window, geometry->root);
    if (!origin)
        return std::nullopt;
    const int border = geometry->border_width;
    return X11Frame{QRect(origin->x() - border, origin->y() - border, geometry->width + 2 * border, geometry->height + 2 * border), *origin};
}

}  // namespace

std::optional<X11Frame> X11FrameGeometry(const QWindow& window)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window.handle())
        return std::nullopt;
    const auto client = static_cast<xcb_window_t>(window.winId());
    auto geometry = Owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, client), nullptr));
    if (!geometry)
        return std::nullopt;
    if (std::optional<X11Frame> frame = FromExtents(connection, client, *geometry))
        return frame;
    return FromParent(connection, client);
}

void X11MoveFrame(const QWindow& window, QPoint origin)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window.handle())
        return;
    const std::uint32_t values[] = {static_cast<std::uint32_t>(origin.x()), static_cast<std::uint32_t>(origin.y())};
    xcb_configure_window(connection, static_cast<xcb_window_t>(window.winId()), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(connection);
}

#else

std::optional<X11Frame> X11FrameGeometry(const QWindow&)
{
    return std::nullopt;
}

void X11MoveFrame(const QWindow&, QPoint) {}

#endif
