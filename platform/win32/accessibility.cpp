#include "platform/win32/accessibility.h"

#include "platform/win32/text.h"

#include <initguid.h> // defines the GUIDs below in this file

#include <oleacc.h>

#include <string>

namespace platform::win32 {

namespace {

// UI Automation's LiveSetting property, which Dynamic Annotation passes on from Windows 8.
DEFINE_GUID(liveSettingProperty, 0xc12bcd8e, 0x2a8e, 0x4950, 0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb);
constexpr long livePolite = 1;
constexpr DWORD liveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED, Windows 8 and later

// COM and oleacc are loaded on first use, which is after the first window is on screen (see
// WindowImpl::annotate): loading them before it showed cost start-up ~10 ms under Wine, and nothing reads a
// window's annotations before the window is shown. ole32 is a known DLL, so loading it by name is safe.
struct Com {
    decltype(&CoUninitialize) uninitialize = nullptr;
    bool initialized = false;
    IAccPropServices* services = nullptr; // null where oleacc offers none
};
Com com;
bool started = false;

template <typename F> F ole32Function(HMODULE ole32, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(ole32, name)));
}

IAccPropServices* services() {
    if (started)
        return com.services;
    started = true;
    HMODULE ole32 = LoadLibraryW(L"ole32.dll");
    if (!ole32)
        return nullptr;
    const auto initialize = ole32Function<decltype(&CoInitializeEx)>(ole32, "CoInitializeEx");
    const auto create = ole32Function<decltype(&CoCreateInstance)>(ole32, "CoCreateInstance");
    com.uninitialize = ole32Function<decltype(&CoUninitialize)>(ole32, "CoUninitialize");
    if (!initialize || !create || !com.uninitialize)
        return nullptr;
    com.initialized = SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
    IAccPropServices* p = nullptr;
    if (SUCCEEDED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                         reinterpret_cast<void**>(&p))))
        com.services = p;
    return com.services;
}

void setString(HWND control, const MSAAPROPID& prop, const std::wstring& value) {
    if (IAccPropServices* s = services())
        s->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, prop, value.c_str());
}

} // namespace

void setAccessibleName(HWND control, std::string_view name) {
    setString(control, PROPID_ACC_NAME, widen(name));
}

void setAccessibleDescription(HWND control, std::wstring_view description, bool announce) {
    setString(control, PROPID_ACC_DESCRIPTION, std::wstring(description));
    if (announce)
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

void markLive(HWND control) {
    if (IAccPropServices* s = services()) {
        VARIANT v{}; // zeroed, as VariantInit leaves it, without importing oleaut32 for it
        v.vt = VT_I4;
        v.lVal = livePolite;
        s->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, liveSettingProperty, v);
    }
}

void markAsChart(HWND control) {
    if (IAccPropServices* s = services()) {
        VARIANT v{};
        v.vt = VT_I4;
        v.lVal = ROLE_SYSTEM_CHART;
        s->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE, v);
    }
}

void announceCaption(HWND control) {
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(liveRegionChanged, control, OBJID_CLIENT, CHILDID_SELF);
}

void clearAnnotations(HWND control) {
    if (IAccPropServices* s = started ? com.services : nullptr) {
        const MSAAPROPID props[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_ROLE, liveSettingProperty};
        s->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, props, 4);
    }
}

void endAnnotations() {
    if (com.services)
        com.services->Release();
    com.services = nullptr;
    if (com.initialized)
        com.uninitialize();
    com.initialized = false;
}

} // namespace platform::win32
