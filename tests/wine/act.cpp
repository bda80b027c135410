/*
 * Presses a control in one of three ways, by a posted click message, through MSAA or through UI
 * Automation, and returns a JSON line of what the calls gave. Each way writes its calls in order
 * into one shared log, which act() closes with a final done flag. The two accessibility ways run
 * between COM's start and end and stop at the first required call that fails, so the log's last
 * entry shows how far they got.
 */
#include "act.h"

#include <initguid.h> // IID_IAccessible defined here: the one in MinGW's oleacc library is no GUID

#include <oleacc.h>

#include <cstdio>

namespace {

// The few UI Automation client interfaces used here, as UIAutomationClient.idl lays out their tables up to
// the methods called (MinGW-w64 10's headers have none of them).
DEFINE_GUID(clsidCUIAutomation, 0xff48dba4, 0x60ef, 0x4201, 0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e);
DEFINE_GUID(iidIUIAutomation, 0x30cbe57d, 0xd9d0, 0x452a, 0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee);
DEFINE_GUID(iidTogglePattern, 0x94cf8058, 0x9b8d, 0x4ab9, 0x8b, 0xfd, 0x4c, 0xd0, 0xa3, 0x3c, 0x8c, 0x70);
constexpr int togglePatternId = 10015;

// Calls go by position in the table, so the methods nobody calls here must stay, in this order, to
// keep GetCurrentPatternAs in its slot; their pointer parameters can be plain void* because they
// are never used.
struct UiaElement : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetFocus() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRuntimeId(void**) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirst(int, void*, void**) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAll(int, void*, void**) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirstBuildCache(int, void*, void*, void**) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAllBuildCache(int, void*, void*, void**) = 0;
    virtual HRESULT STDMETHODCALLTYPE BuildUpdatedCache(void*, void**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValue(int, VARIANT*) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValueEx(int, BOOL, VARIANT*) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedPropertyValue(int, VARIANT*) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedPropertyValueEx(int, BOOL, VARIANT*) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPatternAs(int, REFIID, void**) = 0;
};
struct UiaAutomation : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE CompareElements(void*, void*, BOOL*) = 0;
    virtual HRESULT STDMETHODCALLTYPE CompareRuntimeIds(void*, void*, BOOL*) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElement(UiaElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandle(HWND, UiaElement**) = 0;
};
struct UiaTogglePattern : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Toggle() = 0;
};

// Releases the interface as the scope ends.
template <typename T> struct Held {
    // Stays null until a call fills it, so a failed or skipped call leaves nothing to release.
    T* p = nullptr;
    ~Held() {
        if (p)
            p->Release();
    }
    void** out() { return reinterpret_cast<void**>(&p); }
};

// A JSON string in ASCII: everything else as \u escapes.
std::string quoted(const wchar_t* text) {
    // A null string becomes the bare JSON null, distinct from an empty string's pair of quotes.
    if (!text)
        return "null";
    std::string out = "\"";
    for (const wchar_t* c = text; *c; ++c) {
        char buf[8];
        if (*c >= 0x20 && *c < 0x7f && *c != L'"' && *c != L'\\')
            out += static_cast<char>(*c);
        else {
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(*c));
            out += buf;
        }
    }
    return out + "\"";
}

class Calls {
public:
    // A call that returns an HRESULT; true where it succeeded.
    bool hr(const char* call, HRESULT result) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "0x%08lx", static_cast<unsigned long>(result));
        add(call, "\"hr\":\"" + std::string(buf) + "\"");
        // Any success code counts, S_FALSE included; the log keeps the exact value.
        return SUCCEEDED(result);
    }
    void value(const char* call, const std::string& json) { add(call, "\"value\":" + json); }
    std::string json(const char* way, bool done) const {
        return std::string("{\"act\":\"") + way + "\",\"calls\":[" + calls_ +
               "],\"done\":" + (done ? "true" : "false") + "}\n";
    }

private:
    // Both arguments go in unescaped, so call must need no escaping and what must already be a
    // JSON member, such as "value":true.
    void add(const char* call, const std::string& what) {
        calls_ +=
            (calls_.empty() ? "{\"call\":\"" : ",{\"call\":\"") + std::string(call) + "\"," + what + "}";
    }
    std::string calls_;
};

bool msaa(HWND control, Calls& calls) {
    Held<IAccessible> acc;
    if (!calls.hr("AccessibleObjectFromWindow",
                  AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                             acc.out())))
        return false;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT v{};
    // Role, state and action name are only informative: one that fails, or a role or state that is
    // no integer, is left out of the log and the action is still tried.
    if (SUCCEEDED(acc.p->get_accRole(self, &v)) && v.vt == VT_I4)
        calls.value("get_accRole", std::to_string(v.lVal));
    v = VARIANT{};
    if (SUCCEEDED(acc.p->get_accState(self, &v)) && v.vt == VT_I4)
        calls.value("get_accState", std::to_string(v.lVal));
    BSTR action = nullptr;
    if (SUCCEEDED(acc.p->get_accDefaultAction(self, &action))) {
        calls.value("get_accDefaultAction", quoted(action));
        SysFreeString(action);
    }
    return calls.hr("accDoDefaultAction", acc.p->accDoDefaultAction(self));
}

bool uia(HWND control, Calls& calls) {
    Held<UiaAutomation> automation;
    Held<UiaElement> element;
    Held<UiaTogglePattern> toggle;
    // The && chain keeps each step from using a pointer the step before did not deliver. If the
    // pattern call succeeds but leaves toggle.p null, the log ends there and the result is false.
    return calls.hr("CoCreateInstance(CUIAutomation)",
                    CoCreateInstance(clsidCUIAutomation, nullptr, CLSCTX_INPROC_SERVER, iidIUIAutomation,
                                     automation.out())) &&
           calls.hr("ElementFromHandle", automation.p->ElementFromHandle(control, &element.p)) &&
           calls.hr("GetCurrentPatternAs(Toggle)",
                    element.p->GetCurrentPatternAs(togglePatternId, iidTogglePattern, toggle.out())) &&
           toggle.p && calls.hr("Toggle", toggle.p->Toggle());
}

} // namespace

std::string act(const std::wstring& way, HWND control) {
    Calls calls;
    if (way == L"click") {
        // Posting only queues the click, so done here means the message was queued, not that the
        // control has handled it.
        const bool posted = PostMessageW(control, BM_CLICK, 0, 0);
        calls.value("PostMessage(BM_CLICK)", posted ? "true" : "false");
        return calls.json("click", posted);
    }
    // S_FALSE, for a thread already initialized, also succeeds and needs its own CoUninitialize; a
    // failure must not be balanced by one.
    const bool initialized = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    // A way that is none of the three makes no call and comes back labelled uia, with an empty
    // list and done false.
    const bool done = way == L"msaa" ? msaa(control, calls) : way == L"uia" && uia(control, calls);
    // The interfaces were released as msaa() or uia() returned, as they must be before COM closes.
    if (initialized)
        CoUninitialize();
    return calls.json(way == L"msaa" ? "msaa" : "uia", done);
}
