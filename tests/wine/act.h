#pragma once
// Acting on another program's control as an assistive tool does (inspect.exe --act WAY HWND):
//
//   msaa   AccessibleObjectFromWindow(OBJID_CLIENT) and accDoDefaultAction on the control itself, after
//   reading
//          the role, state and default action it reports
//   uia    UI Automation: CUIAutomation's ElementFromHandle, then the Toggle pattern's Toggle
//   click  BM_CLICK posted to the control, which clicks a button as the mouse does: a check box ticks or
//          clears itself and tells its window (BN_CLICKED)
//
// The answer is one JSON object: the way, each call made with its HRESULT (or the value read), in order, and
// "done": whether the action's own call reported success. A call that fails ends the way there.

#include <windows.h>

#include <string>

std::string act(const std::wstring& way, HWND control);
