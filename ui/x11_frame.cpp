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

}  // namespace

std::optional<QRect> X11FrameGeometry(const QWindow& window)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window.handle())
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());

    ReplyPtr<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
    if (!geometry)
        return std::nullopt;
    ReplyPtr<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr), &std::free);

    static constexpr char kExtents[] = "_NET_FRAME_EXTENTS";
    ReplyPtr<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kExtents - 1, kExtents), nullptr), &std::free);
    if (!origin || !atom || atom->atom == XCB_ATOM_NONE)
        return std::nullopt;
    ReplyPtr<xcb_get_property_reply_t> extents(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, atom->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr), &std::free);
    if (!extents || extents->format != 32 || xcb_get_property_value_length(extents.get()) != 4 * 4)
        return std::nullopt;  // not (yet) framed
    const auto* e = static_cast<const std::uint32_t*>(xcb_get_property_value(extents.get()));
    const int left = static_cast<int>(e[0]), right = static_cast<int>(e[1]), top = static_cast<int>(e[2]), bottom = static_cast<int>(e[3]);
    return QRect(origin->dst_x - left, origin->dst_y - top, geometry->width + left + right, geometry->height + top + bottom);
}

void X11MoveFrame(const QWindow& window, QPoint topLeft)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window.handle())
        return;
    const std::uint32_t values[] = {static_cast<std::uint32_t>(topLeft.x()), static_cast<std::uint32_t>(topLeft.y())};
    xcb_configure_window(connection, static_cast<xcb_window_t>(window.winId()), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(connection);
}

#else

std::optional<QRect> X11FrameGeometry(const QWindow&)
{
    return std::nullopt;
}

void X11MoveFrame(const QWindow&, QPoint) {}

#endif
