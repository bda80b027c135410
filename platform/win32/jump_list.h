#pragma once
// The taskbar button's tasks as they are handed to the shell: one shell link a task.

#include "platform/application.h"

#include <string>

// Declared alone: <shobjidl.h> here would come before the GUIDs jump_list.cpp defines, and bring in the
// import library's whole table of the shell's GUIDs.
struct IShellLinkW;

namespace platform::win32 {

// A shell link that starts `exe` with the task's arguments, with the exe's icon, the task's tooltip, and the
// task's title, which the list shows; null where the shell makes no links. COM is initialised on the calling
// thread; the caller releases the link.
IShellLinkW* taskLink(const std::wstring& exe, const Task& task);

// Whether `exe` (a full path) is the copy the installer put in place, in the folder it noted under
// HKCU\Software\Morvato (InstallFolder), in any case: only that copy sets the taskbar's tasks.
bool installedCopy(const std::wstring& exe);

} // namespace platform::win32
