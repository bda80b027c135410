// Files on Windows: the program's folder is Morvato in the user's local application data (the known folder,
// else %LOCALAPPDATA%). The folder takes the access list it inherits from the user's profile, which lets in
// the user, the system and administrators, no other user: a list of its own for the user alone would also
// shut out the system's backup and search. An append is one WriteFile on a handle opened for appending only,
// which the system puts at the end of a local file in one piece, whoever else appends.

#include "platform/win32/storage.h"

#include "platform/win32/text.h"
#include "platform/win32/win32.h"

namespace platform::win32 {

namespace {

// shell32 (and ole32 with it) is loaded when the history first needs it (systemFunction), for a history most
// users never turn on.

// FOLDERID_LocalAppData.
constexpr GUID localAppDataId{0xF1B32785, 0x6FBA, 0x4FCF, {0x9D, 0x55, 0x7B, 0x8E, 0x7F, 0x15, 0x70, 0x91}};

std::wstring localAppData() {
    using GetKnownFolderPath = HRESULT(WINAPI*)(const GUID&, DWORD, HANDLE, PWSTR*);
    using FreeTaskMemory = void(WINAPI*)(void*);
    const auto get = systemFunction<GetKnownFolderPath>(L"shell32.dll", "SHGetKnownFolderPath");
    const auto release = systemFunction<FreeTaskMemory>(L"ole32.dll", "CoTaskMemFree");
    if (get && release) {
        PWSTR found = nullptr;
        // Without KF_FLAG_CREATE: looking the folder up creates nothing.
        const HRESULT hr = get(localAppDataId, 0, nullptr, &found);
        std::wstring out = SUCCEEDED(hr) && found ? found : L"";
        release(found);
        if (!out.empty())
            return out;
    }
    const DWORD n = GetEnvironmentVariableW(L"LOCALAPPDATA", nullptr, 0);
    std::wstring out(n, L'\0');
    out.resize(GetEnvironmentVariableW(L"LOCALAPPDATA", out.data(), n));
    return out;
}

std::wstring folderOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

bool isFolder(const std::wstring& path) {
    const DWORD a = GetFileAttributesW(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

FileResult failed(DWORD code) {
    const int c = static_cast<int>(code);
    switch (code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return {FileError::NoSpace, c};
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_READ_ONLY:
        return {FileError::NotAllowed, c};
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY: // a file where a folder of the path should be
        return {FileError::NoFolder, c};
    default:
        return {FileError::Other, c};
    }
}

// The system refuses to open a folder as a file with "access denied": where a folder stands in the file's
// place, that is what to say.
FileResult failedOn(const std::wstring& file, DWORD code) {
    return isFolder(file) ? FileResult{FileError::IsFolder, static_cast<int>(code)} : failed(code);
}

// The folder and those above it, where missing.
FileResult makeFolder(const std::wstring& folder) {
    if (const DWORD a = GetFileAttributesW(folder.c_str()); a != INVALID_FILE_ATTRIBUTES)
        return a & FILE_ATTRIBUTE_DIRECTORY ? FileResult{} : FileResult{FileError::NoFolder, ERROR_DIRECTORY};
    if (const std::wstring above = folderOf(folder); !above.empty())
        if (const FileResult r = makeFolder(above); !r.ok())
            return r;
    if (CreateDirectoryW(folder.c_str(), nullptr))
        return {};
    const DWORD code = GetLastError();
    if (code == ERROR_ALREADY_EXISTS) // made meanwhile by another program, or a file that stands there
        return isFolder(folder) ? FileResult{} : FileResult{FileError::NoFolder, ERROR_DIRECTORY};
    return failed(code);
}

constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Open for appending only (FILE_APPEND_DATA without FILE_WRITE_DATA): every write goes to the end.
HANDLE openToAppend(const std::wstring& file, DWORD disposition) {
    return CreateFileW(file.c_str(), FILE_APPEND_DATA, shareAll, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

FileResult writeOnce(HANDLE h, std::string_view bytes) {
    DWORD written = 0;
    if (!WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
        return failed(GetLastError());
    if (written < bytes.size()) // a full disk cuts a write short
        return {FileError::NoSpace, ERROR_DISK_FULL};
    return {};
}

// Closes the handle as the scope ends.
struct Handle {
    HANDLE h;
    ~Handle() {
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    }
    explicit operator bool() const { return h != INVALID_HANDLE_VALUE; }
};

} // namespace

std::string Win32Files::dataPath(std::string_view name) {
    return narrow(localAppData() + L"\\Morvato\\" + widen(name));
}

FileResult Win32Files::create(const std::string& path, std::string_view head) {
    const std::wstring file = widen(path);
    if (const FileResult r = makeFolder(folderOf(file)); !r.ok())
        return r;
    const Handle f{openToAppend(file, CREATE_NEW)};
    if (!f) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) // left as it is
            return isFolder(file) ? FileResult{FileError::IsFolder, static_cast<int>(code)} : FileResult{};
        return failedOn(file, code);
    }
    return writeOnce(f.h, head);
}

FileResult Win32Files::append(const std::string& path, std::string_view bytes) {
    const std::wstring file = widen(path);
    const Handle f{openToAppend(file, OPEN_EXISTING)};
    if (!f)
        return failedOn(file, GetLastError());
    return writeOnce(f.h, bytes);
}

FileResult Win32Files::flush(const std::string& path) {
    const std::wstring file = widen(path);
    const Handle f{openToAppend(file, OPEN_EXISTING)};
    if (!f)
        return failedOn(file, GetLastError());
    return FlushFileBuffers(f.h) ? FileResult{} : failed(GetLastError());
}

FileResult Win32Files::read(const std::string& path, const std::function<void(std::string_view)>& piece) {
    const std::wstring file = widen(path);
    const Handle f{CreateFileW(file.c_str(), GENERIC_READ, shareAll, nullptr, OPEN_EXISTING,
                               FILE_FLAG_SEQUENTIAL_SCAN, nullptr)};
    if (!f) {
        const DWORD code = GetLastError();
        return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND ? FileResult{}
                                                                            : failedOn(file, code);
    }
    // Only a file on a disk: a device in its place would read on without end.
    if (GetFileType(f.h) != FILE_TYPE_DISK)
        return {FileError::Other, ERROR_BAD_FILE_TYPE};
    std::string buffer(1 << 16, '\0');
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(f.h, buffer.data(), static_cast<DWORD>(buffer.size()), &n, nullptr))
            return failed(GetLastError());
        if (n == 0)
            return {};
        piece(std::string_view(buffer.data(), n));
    }
}

bool Win32Files::endsWithLineBreak(const std::string& path) {
    const Handle f{
        CreateFileW(widen(path).c_str(), GENERIC_READ, shareAll, nullptr, OPEN_EXISTING, 0, nullptr)};
    LARGE_INTEGER size{};
    if (!f || !GetFileSizeEx(f.h, &size) || size.QuadPart == 0)
        return true;
    LARGE_INTEGER last{};
    last.QuadPart = size.QuadPart - 1;
    char c = '\n';
    DWORD n = 0;
    if (!SetFilePointerEx(f.h, last, nullptr, FILE_BEGIN) || !ReadFile(f.h, &c, 1, &n, nullptr) || n != 1)
        return true;
    return c == '\n';
}

FileResult Win32Files::remove(const std::string& path) {
    const std::wstring file = widen(path);
    if (!DeleteFileW(file.c_str())) {
        DWORD code = GetLastError();
        // A read-only file goes too, as it would from a folder the user may write to on Linux.
        const DWORD a = GetFileAttributesW(file.c_str());
        if (code == ERROR_ACCESS_DENIED && a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY) &&
            SetFileAttributesW(file.c_str(), a & ~FILE_ATTRIBUTE_READONLY))
            code = DeleteFileW(file.c_str()) ? ERROR_SUCCESS : GetLastError();
        if (code != ERROR_SUCCESS && code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND)
            return failedOn(file, code);
    }
    // The program's folder goes with its last file; a folder that holds anything else stays.
    RemoveDirectoryW(folderOf(file).c_str());
    return {};
}

void Win32Files::showFolder(const std::string& path) {
    using ShellExecute =
        HINSTANCE(WINAPI*)(HWND, const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*, INT);
    if (const auto open = systemFunction<ShellExecute>(L"shell32.dll", "ShellExecuteW"))
        open(nullptr, L"open", folderOf(widen(path)).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace platform::win32
