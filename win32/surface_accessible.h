// SPDX-License-Identifier: MIT
// What screen readers are told of the drawing surface, beside its pixels: an MSAA
// object with the model's name for the surface, whose value is the keyboard cursor's
// "x,y" and whose description is the instruction line and the keys; a value change is
// sent on every move of the cursor.
// Each vertex set is told as "Вершина N: x,y": as a UI Automation notification where
// Windows has one and a client listens, otherwise as the description's change. The
// object's standard parts (parent, state, location, focus) are the system's own
// proxy's. COM and the accessibility libraries are loaded only when a reader first
// asks for the object, so that start-up loads none of them.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <functional>
#include <string>

class SurfaceAccessible;

// The surface's side: the events, and the object once it is asked for.
class SurfaceAccessibility {
public:
    // value: the cursor's text, asked for whenever a reader reads it.
    SurfaceAccessibility(HWND window, std::function<std::wstring()> value);
    ~SurfaceAccessibility();
    SurfaceAccessibility(const SurfaceAccessibility&) = delete;
    SurfaceAccessibility& operator=(const SurfaceAccessibility&) = delete;

    static const std::wstring& Name();
    static const std::wstring& Help();

    // The cursor moved.
    void CursorMoved();
    // A vertex was set; text is how it is told.
    void Announce(const std::wstring& text);
    // The answer to WM_GETOBJECT, or 0 for the system's own.
    LRESULT Answer(WPARAM flags, LPARAM object);

private:
    bool Notify(const std::wstring& text);

    HWND window_;
    std::function<std::wstring()> value_;
    std::wstring description_;
    SurfaceAccessible* object_ = nullptr;
};

class SurfaceAccessible : public IAccessible {
public:
    SurfaceAccessible(HWND window, std::function<std::wstring()> value, const std::wstring* description);
    SurfaceAccessible(const SurfaceAccessible&) = delete;
    SurfaceAccessible& operator=(const SurfaceAccessible&) = delete;

    // The window is going: from now on every method but IUnknown's answers
    // CO_E_OBJNOTCONNECTED, and nothing of the surface is kept or read.
    void Detach();

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch: no type information; readers use IAccessible directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;
    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

private:
    virtual ~SurfaceAccessible();
    static bool Self(const VARIANT& child);
    template <typename Answer, typename Make>
    HRESULT Own(const VARIANT& child, Answer* answer, Make make) const;

    LONG references_ = 1;
    bool connected_ = true;
    IAccessible* standard_ = nullptr;
    std::function<std::wstring()> value_;
    const std::wstring* description_;
};
