// SPDX-License-Identifier: MIT
// IID_IAccessible must be defined here: the import library's is not the interface's.
#include <initguid.h>

#include "surface_accessible.h"

#include "unit1_design.h"
#include "utf16.h"

#include "vertex_input.h"

namespace {

template <class Function>
Function Find(const wchar_t* library, const char* name)
{
    // From the system's folder only: a bare name would look in the program's folder
    // first, which may be a download folder holding a planted library of that name.
    HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

// COM and the accessibility libraries, loaded when a reader first asks for the object.
struct Libraries {
    HRESULT(WINAPI* OleInitialize)(LPVOID) = Find<decltype(OleInitialize)>(L"ole32.dll", "OleInitialize");
    HRESULT(WINAPI* CreateStdAccessibleObject)(HWND, LONG, REFIID, void**)
        = Find<decltype(CreateStdAccessibleObject)>(L"oleacc.dll", "CreateStdAccessibleObject");
    LRESULT(WINAPI* LresultFromObject)(REFIID, WPARAM, LPUNKNOWN) = Find<decltype(LresultFromObject)>(L"oleacc.dll", "LresultFromObject");
    BSTR(WINAPI* SysAllocStringLen)(const OLECHAR*, UINT) = Find<decltype(SysAllocStringLen)>(L"oleaut32.dll", "SysAllocStringLen");
    void(WINAPI* SysFreeString)(BSTR) = Find<decltype(SysFreeString)>(L"oleaut32.dll", "SysFreeString");
    UINT(WINAPI* SysStringLen)(BSTR) = Find<decltype(SysStringLen)>(L"oleaut32.dll", "SysStringLen");

    bool complete() const
    {
        return OleInitialize && CreateStdAccessibleObject && LresultFromObject && SysAllocStringLen && SysFreeString && SysStringLen;
    }
};

const Libraries& Com()
{
    static const Libraries libraries;
    return libraries;
}

BSTR Copy(const std::wstring& text)
{
    return Com().SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

// UI Automation's notification, where Windows has it (10 1709 and later), called
// through the window's host provider, an IRawElementProviderSimple held as IUnknown;
// the two enumerations' values are UI Automation's own.
using ClientsListening = BOOL(WINAPI*)();
using HostProvider = HRESULT(WINAPI*)(HWND, IUnknown**);
using RaiseNotification = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);
constexpr int kNotificationKindActionCompleted = 2;
constexpr int kNotificationProcessingAll = 2;

}  // namespace

SurfaceAccessibility::SurfaceAccessibility(HWND window, std::function<std::wstring()> value)
    : window_(window),
      value_(std::move(value)),
      description_(Help())
{
}

SurfaceAccessibility::~SurfaceAccessibility()
{
    if (object_) {
        object_->Detach();
        object_->Release();
    }
}

SurfaceAccessible::SurfaceAccessible(HWND window, std::function<std::wstring()> value, const std::wstring* description)
    : value_(std::move(value)),
      description_(description)
{
    Com().CreateStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&standard_));
}

SurfaceAccessible::~SurfaceAccessible()
{
    if (standard_)
        standard_->Release();
}

const std::wstring& SurfaceAccessibility::Name()
{
    static const std::wstring name = Utf16(VertexInput::kSurfaceName);
    return name;
}

const std::wstring& SurfaceAccessibility::Help()
{
    static const std::wstring help = Utf16(VertexInput::SurfaceHelp(Utf8(FormDesign::kInstructionText)));
    return help;
}

void SurfaceAccessibility::CursorMoved()
{
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
}

bool SurfaceAccessibility::Notify(const std::wstring& text)
{
    // Looked for only once someone has asked for the surface's object.
    if (!object_)
        return false;
    static const auto listening = Find<ClientsListening>(L"uiautomationcore.dll", "UiaClientsAreListening");
    static const auto host = Find<HostProvider>(L"uiautomationcore.dll", "UiaHostProviderFromHwnd");
    static const auto raise = Find<RaiseNotification>(L"uiautomationcore.dll", "UiaRaiseNotificationEvent");
    if (!listening || !host || !raise || !listening())
        return false;
    IUnknown* provider = nullptr;
    if (FAILED(host(window_, &provider)) || !provider)
        return false;
    BSTR display = Copy(text);
    BSTR activity = Copy(L"Triangletool.Vertex");
    const HRESULT raised = raise(provider, kNotificationKindActionCompleted, kNotificationProcessingAll, display, activity);
    Com().SysFreeString(activity);
    Com().SysFreeString(display);
    provider->Release();
    return SUCCEEDED(raised);
}

void SurfaceAccessibility::Announce(const std::wstring& text)
{
    if (Notify(text))
        return;
    // Without notifications: the description changes to the words, and back to the
    // help once focus comes again.
    description_ = text;
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
}

LRESULT SurfaceAccessibility::Answer(WPARAM flags, LPARAM object)
{
    if (static_cast<long>(object) != OBJID_CLIENT)
        return 0;
    if (!object_) {
        // Across processes the object is reached through COM, on this thread.
        if (!Com().complete() || FAILED(Com().OleInitialize(nullptr)))
            return 0;
        object_ = new SurfaceAccessible(window_, value_, &description_);
    }
    if (description_ != Help() && GetFocus() != window_)
        description_ = Help();
    return Com().LresultFromObject(IID_IAccessible, flags, static_cast<IAccessible*>(object_));
}

void SurfaceAccessible::Detach()
{
    connected_ = false;
    value_ = nullptr;
    description_ = nullptr;
    if (standard_) {
        standard_->Release();
        standard_ = nullptr;
    }
}

bool SurfaceAccessible::Self(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

HRESULT SurfaceAccessible::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG SurfaceAccessible::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG SurfaceAccessible::Release()
{
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

// Every method after the window has gone answers this, before it touches anything.
#define TRIANGLE_CONNECTED \
    if (!connected_)       \
    return CO_E_OBJNOTCONNECTED
// The system's proxy answers the standard parts.
#define TRIANGLE_STANDARD(call) \
    TRIANGLE_CONNECTED;         \
    return standard_ ? standard_->call : CO_E_OBJNOTCONNECTED

HRESULT SurfaceAccessible::GetTypeInfoCount(UINT* count)
{
    if (count)
        *count = 0;
    TRIANGLE_CONNECTED;
    return S_OK;
}

HRESULT SurfaceAccessible::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info)
        *info = nullptr;
    TRIANGLE_CONNECTED;
    return E_NOTIMPL;
}

HRESULT SurfaceAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    TRIANGLE_CONNECTED;
    return E_NOTIMPL;
}

HRESULT SurfaceAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    TRIANGLE_CONNECTED;
    return E_NOTIMPL;
}

HRESULT SurfaceAccessible::get_accParent(IDispatch** parent) { TRIANGLE_STANDARD(get_accParent(parent)); }

HRESULT SurfaceAccessible::get_accChildCount(long* count)
{
    if (!count)
        return E_POINTER;
    TRIANGLE_CONNECTED;
    *count = 0;
    return S_OK;
}

HRESULT SurfaceAccessible::get_accChild(VARIANT, IDispatch** object)
{
    if (object)
        *object = nullptr;
    TRIANGLE_CONNECTED;
    return E_INVALIDARG;
}

// A read of one of the surface's own properties: a place for the answer, the window
// still there, and the surface itself asked for, before the answer is made.
template <typename Answer, typename Make>
HRESULT SurfaceAccessible::Own(const VARIANT& child, Answer* answer, Make make) const
{
    if (!answer)
        return E_POINTER;
    TRIANGLE_CONNECTED;
    if (!Self(child))
        return E_INVALIDARG;
    make(*answer);
    return S_OK;
}

HRESULT SurfaceAccessible::get_accName(VARIANT child, BSTR* name)
{
    return Own(child, name, [](BSTR& answer) { answer = Copy(SurfaceAccessibility::Name()); });
}

HRESULT SurfaceAccessible::get_accValue(VARIANT child, BSTR* value)
{
    return Own(child, value, [this](BSTR& answer) { answer = Copy(value_()); });
}

HRESULT SurfaceAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    return Own(child, description, [this](BSTR& answer) { answer = Copy(*description_); });
}

HRESULT SurfaceAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    return Own(child, role, [](VARIANT& answer) {
        answer.vt = VT_I4;
        answer.lVal = ROLE_SYSTEM_GRAPHIC;
    });
}

HRESULT SurfaceAccessible::get_accState(VARIANT child, VARIANT* state) { TRIANGLE_STANDARD(get_accState(child, state)); }
HRESULT SurfaceAccessible::get_accHelp(VARIANT, BSTR* help)
{
    if (help)
        *help = nullptr;
    TRIANGLE_CONNECTED;
    return S_FALSE;
}
HRESULT SurfaceAccessible::get_accHelpTopic(BSTR* file, VARIANT, long* topic)
{
    if (file)
        *file = nullptr;
    if (topic)
        *topic = 0;
    TRIANGLE_CONNECTED;
    return S_FALSE;
}
HRESULT SurfaceAccessible::get_accKeyboardShortcut(VARIANT, BSTR* shortcut)
{
    if (shortcut)
        *shortcut = nullptr;
    TRIANGLE_CONNECTED;
    return S_FALSE;
}
HRESULT SurfaceAccessible::get_accFocus(VARIANT* child) { TRIANGLE_STANDARD(get_accFocus(child)); }
HRESULT SurfaceAccessible::get_accSelection(VARIANT* children) { TRIANGLE_STANDARD(get_accSelection(children)); }
HRESULT SurfaceAccessible::get_accDefaultAction(VARIANT, BSTR* action)
{
    if (action)
        *action = nullptr;
    TRIANGLE_CONNECTED;
    return S_FALSE;
}
HRESULT SurfaceAccessible::accSelect(long flags, VARIANT child) { TRIANGLE_STANDARD(accSelect(flags, child)); }
HRESULT SurfaceAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    TRIANGLE_STANDARD(accLocation(left, top, width, height, child));
}
HRESULT SurfaceAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) { TRIANGLE_STANDARD(accNavigate(direction, start, end)); }
HRESULT SurfaceAccessible::accHitTest(long left, long top, VARIANT* child) { TRIANGLE_STANDARD(accHitTest(left, top, child)); }
HRESULT SurfaceAccessible::accDoDefaultAction(VARIANT)
{
    TRIANGLE_CONNECTED;
    return DISP_E_MEMBERNOTFOUND;
}
HRESULT SurfaceAccessible::put_accName(VARIANT, BSTR)
{
    TRIANGLE_CONNECTED;
    return E_NOTIMPL;
}
HRESULT SurfaceAccessible::put_accValue(VARIANT, BSTR)
{
    TRIANGLE_CONNECTED;
    return E_NOTIMPL;
}
