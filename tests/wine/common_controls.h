#pragma once
// Another program's tab strips, list views and list boxes, read with their own messages, as JSON members.

#include <windows.h>

#include <string>

namespace inspect {

// ,"selected":N,"tabs":[{"text","rect"}...]
std::string tabsOf(HWND h);
// ,"columns":[{"text","width","right","text_width"}...],"rows":[[cells]...],"cell_widths",
// "selected_row","list_exstyle"
std::string listOf(HWND h);
// ,"items":[...],"item_rects":[...],"selected":N,"item_height":N
std::string listBoxOf(HWND h);

} // namespace inspect
