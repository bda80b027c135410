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

// One per thread, created on first use; COM is initialised by run(). Null where oleacc offers none.
IAccPropServices* services() {
    static IAccPropServices* svc = [] {
        IAccPropServices* p = nullptr;
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IAccPropServices, reinterpret_cast<void**>(&p))))
            p = nullptr;
        return p;
    }();
    return svc;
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
        VARIANT v;
        VariantInit(&v);
        v.vt = VT_I4;
        v.lVal = livePolite;
        s->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, liveSettingProperty, v);
    }
}

void announceCaption(HWND control) {
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(liveRegionChanged, control, OBJID_CLIENT, CHILDID_SELF);
}

void clearAnnotations(HWND control) {
    if (IAccPropServices* s = services()) {
        const MSAAPROPID props[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, liveSettingProperty};
        s->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, props, 3);
    }
}

} // namespace platform::win32
