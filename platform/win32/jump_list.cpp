// The tasks of the program's taskbar button (its jump list), set on a thread of their own once the first
// window is up: COM and the shell's objects load there, never in the way of the start or of typing. A system
// without jump lists (before Windows 7, or Wine) refuses one of the objects, and nothing more happens.
//
// The shell keeps a jump list in a file of the user's profile. The program writes nothing the user has not
// asked for, so the list is set only by a copy the installer put in place (its folder is the one the
// installer noted under HKCU\Software\Morvato), which the user asked to belong to the system; a copy run
// from a zip leaves the profile alone.

#include "platform/win32/jump_list.h"

#include "platform/win32/storage.h"
#include "platform/win32/text.h"
#include "platform/win32/win32.h"

#include <initguid.h> // defines the GUIDs below in this file

#include <objbase.h>
#include <propkey.h>
#include <propsys.h>
#include <shobjidl.h>

#include <memory>
#include <optional>
#include <string>

namespace platform {

namespace {

// ole32's functions, loaded here rather than imported at every start.
struct Ole32 {
    decltype(&CoInitializeEx) initialize =
        win32::systemFunction<decltype(&CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
    decltype(&CoUninitialize) uninitialize =
        win32::systemFunction<decltype(&CoUninitialize)>(L"ole32.dll", "CoUninitialize");
    decltype(&CoCreateInstance) create =
        win32::systemFunction<decltype(&CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
    decltype(&CoTaskMemAlloc) allocate =
        win32::systemFunction<decltype(&CoTaskMemAlloc)>(L"ole32.dll", "CoTaskMemAlloc");
    decltype(&PropVariantClear) clear =
        win32::systemFunction<decltype(&PropVariantClear)>(L"ole32.dll", "PropVariantClear");
    bool loaded() const { return initialize && uninitialize && create && allocate && clear; }
};

template <typename T> struct Released {
    T* p = nullptr;
    ~Released() {
        if (p)
            p->Release();
    }
};

} // namespace

bool win32::installedCopy(const std::wstring& exe) {
    win32::Win32Settings settings; // reads, and never makes, the key
    const std::optional<std::string> folder = settings.value("InstallFolder");
    if (!folder || folder->empty())
        return false;
    std::wstring expected = win32::widen(*folder);
    if (expected.back() != L'\\')
        expected += L'\\';
    const std::size_t slash = exe.find_last_of(L'\\');
    return slash != std::wstring::npos &&
           CompareStringOrdinal(exe.c_str(), static_cast<int>(slash + 1), expected.c_str(),
                                static_cast<int>(expected.size()), TRUE) == CSTR_EQUAL;
}

namespace {

void setList(const Ole32& ole, const std::vector<Task>& tasks, const std::wstring& exe) {
    Released<ICustomDestinationList> list;
    Released<IObjectCollection> collection;
    if (FAILED(ole.create(CLSID_DestinationList, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&list.p))) ||
        FAILED(ole.create(CLSID_EnumerableObjectCollection, nullptr, CLSCTX_INPROC_SERVER,
                          IID_PPV_ARGS(&collection.p))))
        return;
    UINT slots = 0;
    Released<IObjectArray> removed;
    if (FAILED(list.p->BeginList(&slots, IID_PPV_ARGS(&removed.p))))
        return;
    for (const Task& task : tasks)
        if (IShellLinkW* link = win32::taskLink(exe, task)) {
            collection.p->AddObject(link);
            link->Release();
        }
    Released<IObjectArray> added;
    if (SUCCEEDED(collection.p->QueryInterface(IID_PPV_ARGS(&added.p))) &&
        SUCCEEDED(list.p->AddUserTasks(added.p)))
        list.p->CommitList();
    else
        list.p->AbortList();
}

DWORD WINAPI setInBackground(void* given) {
    const std::unique_ptr<std::vector<Task>> tasks(static_cast<std::vector<Task>*>(given));
    wchar_t path[MAX_PATH * 2] = {};
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH * 2);
    if (n == 0 || n >= MAX_PATH * 2 || !win32::installedCopy(std::wstring(path, n)))
        return 0;
    const Ole32 ole;
    if (!ole.loaded() || FAILED(ole.initialize(nullptr, COINIT_APARTMENTTHREADED)))
        return 0;
    setList(ole, *tasks, std::wstring(path, n));
    ole.uninitialize();
    return 0;
}

} // namespace

IShellLinkW* win32::taskLink(const std::wstring& exe, const Task& task) {
    const Ole32 ole;
    if (!ole.loaded())
        return nullptr;
    IShellLinkW* link = nullptr;
    if (FAILED(ole.create(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&link))))
        return nullptr;
    link->SetPath(exe.c_str());
    link->SetArguments(win32::widen(task.arguments).c_str());
    link->SetIconLocation(exe.c_str(), 0);
    link->SetDescription(win32::widen(task.description).c_str());
    Released<IPropertyStore> store;
    if (SUCCEEDED(link->QueryInterface(IID_PPV_ARGS(&store.p)))) {
        const std::wstring title = win32::widen(task.title);
        PROPVARIANT value{};
        const std::size_t bytes = (title.size() + 1) * sizeof(wchar_t);
        if (auto* text = static_cast<wchar_t*>(ole.allocate(bytes))) {
            std::copy(title.c_str(), title.c_str() + title.size() + 1, text);
            value.vt = VT_LPWSTR;
            value.pwszVal = text;
            store.p->SetValue(PKEY_Title, value);
            store.p->Commit();
            ole.clear(&value);
        }
    }
    return link;
}

void setTasks(std::vector<Task> tasks) {
    auto* given = new std::vector<Task>(std::move(tasks));
    if (HANDLE thread = CreateThread(nullptr, 0, setInBackground, given, 0, nullptr))
        CloseHandle(thread);
    else
        delete given;
}

} // namespace platform
