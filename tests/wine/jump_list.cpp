// The taskbar button's tasks as Morvato.exe hands them to the shell: for each task, the shell link the Win32
// backend makes, read back through the shell's own interfaces (target, arguments, icon, tooltip and the title
// the list shows), one JSON object a line. Then whether this system keeps jump lists at all: "destination
// list" and the result of beginning one. Run under Wine by test_jump_list.py with the path the links name; or
// with --installed and paths, whether the backend takes each for the copy the installer put in place.

#include "platform/win32/jump_list.h"
#include "app/command_line.h"
#include "json.h"

#include <objbase.h>
#include <propkey.h>
#include <propsys.h>
#include <shobjidl.h>

#include <cstdio>
#include <string>

namespace {

std::string hresult(HRESULT hr) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08lx", static_cast<unsigned long>(hr));
    return buf;
}

std::string described(IShellLinkW* link) {
    wchar_t path[MAX_PATH] = {}, arguments[1024] = {}, icon[MAX_PATH] = {}, tooltip[1024] = {};
    int iconIndex = -1;
    link->GetPath(path, MAX_PATH, nullptr, SLGP_RAWPATH);
    link->GetArguments(arguments, 1024);
    link->GetIconLocation(icon, MAX_PATH, &iconIndex);
    link->GetDescription(tooltip, 1024);
    // The title, or null with why it could not be read: Wine's links keep no properties.
    std::string title = "null";
    IPropertyStore* store = nullptr;
    HRESULT hr = link->QueryInterface(IID_PPV_ARGS(&store));
    if (SUCCEEDED(hr)) {
        PROPVARIANT value{};
        hr = store->GetValue(PKEY_Title, &value);
        if (SUCCEEDED(hr) && value.vt == VT_LPWSTR)
            title = inspect::quoted(value.pwszVal);
        PropVariantClear(&value);
        store->Release();
    }
    return "{\"title\":" + title + ",\"title_read\":\"" + hresult(hr) + "\"" +
           ",\"path\":" + inspect::quoted(path) + ",\"arguments\":" + inspect::quoted(arguments) +
           ",\"icon\":" + inspect::quoted(icon) + ",\"icon_index\":" + std::to_string(iconIndex) +
           ",\"tooltip\":" + inspect::quoted(tooltip) + "}";
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    // --installed PATH...: for each path, whether the backend takes it for the installed copy.
    if (argc >= 2 && std::wstring(argv[1]) == L"--installed") {
        for (int i = 2; i < argc; ++i)
            std::printf("%s\n", platform::win32::installedCopy(argv[i]) ? "installed" : "not installed");
        return 0;
    }
    if (argc != 2) {
        std::fputs("jump_list.exe EXE_PATH | --installed PATH...\n", stderr);
        return 2;
    }
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    int made = 0;
    for (const platform::Task& task : app::taskbarTasks()) {
        IShellLinkW* link = platform::win32::taskLink(argv[1], task);
        std::printf("%s\n", link ? described(link).c_str() : "null");
        made += link != nullptr;
        if (link)
            link->Release();
    }
    ICustomDestinationList* list = nullptr;
    HRESULT hr = CoCreateInstance(CLSID_DestinationList, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&list));
    if (SUCCEEDED(hr)) {
        UINT slots = 0;
        IObjectArray* removed = nullptr;
        hr = list->BeginList(&slots, IID_PPV_ARGS(&removed));
        if (SUCCEEDED(hr)) {
            removed->Release();
            list->AbortList(); // a test leaves the profile as it was
        }
        list->Release();
    }
    std::printf("destination list %s\n", hresult(hr).c_str());
    CoUninitialize();
    return made > 0 ? 0 : 1;
}
