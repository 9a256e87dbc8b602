// SPDX-License-Identifier: MIT
// Owners of GDI objects: a GdiObject deletes the pen, brush, font or bitmap it holds
// when it goes; a Selection puts back, when it goes, what its object displaced from a
// device context. Every object the program creates is held by one, so that none is
// left selected or undeleted on any path. Each is made from what the system returned
// and the name of the call that returned it, and throws SystemRefusal where that is
// nothing: a null pen would select nothing, and GDI would draw on with the context's own.
#pragma once

#include "system_refusal.h"

#include <windows.h>

#include <utility>

template <class Handle>
class GdiObject {
public:
    // No object: what an owner holds where none is wanted.
    GdiObject() = default;
    GdiObject(Handle handle, const char* call)
        : handle_(handle)
    {
        if (!handle_)
            throw SystemRefusal(call);
    }
    ~GdiObject() { reset(); }
    GdiObject(GdiObject&& other) noexcept
        : handle_(std::exchange(other.handle_, nullptr))
    {
    }
    GdiObject& operator=(GdiObject&& other) noexcept
    {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    void reset()
    {
        if (handle_) {
            DeleteObject(handle_);
            handle_ = nullptr;
        }
    }

private:
    Handle handle_ = nullptr;
};

using Pen = GdiObject<HPEN>;
using Brush = GdiObject<HBRUSH>;
using Font = GdiObject<HFONT>;
using Bitmap = GdiObject<HBITMAP>;

// A memory device context, deleted when it goes.
class MemoryDc {
public:
    MemoryDc()
        : dc_(CreateCompatibleDC(nullptr))
    {
        if (!dc_)
            throw SystemRefusal("CreateCompatibleDC");
    }
    ~MemoryDc() { DeleteDC(dc_); }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;

    HDC get() const { return dc_; }

private:
    HDC dc_;
};

// A window's device context, released when it goes.
class WindowDc {
public:
    explicit WindowDc(HWND window)
        : window_(window),
          dc_(GetDC(window))
    {
        if (!dc_)
            throw SystemRefusal("GetDC");
    }
    ~WindowDc() { ReleaseDC(window_, dc_); }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// A menu, destroyed when it goes unless handed on: to a window, whose menu it then is,
// or to a menu that it becomes a drop-down of.
class Menu {
public:
    Menu(HMENU menu, const char* call)
        : menu_(menu)
    {
        if (!menu_)
            throw SystemRefusal(call);
    }
    ~Menu()
    {
        if (menu_)
            DestroyMenu(menu_);
    }
    Menu(Menu&& other) noexcept
        : menu_(std::exchange(other.menu_, nullptr))
    {
    }
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    HMENU get() const { return menu_; }
    HMENU release() { return std::exchange(menu_, nullptr); }

private:
    HMENU menu_;
};

class Selection {
public:
    // object may be null, which selects nothing and puts nothing back.
    Selection(HDC dc, HGDIOBJ object)
        : dc_(dc),
          previous_(object ? SelectObject(dc, object) : nullptr)
    {
    }
    ~Selection()
    {
        if (previous_)
            SelectObject(dc_, previous_);
    }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};
