#pragma once

#include <string>
#include <string_view>
#include <vector>

// One code for each ink from the printer's reply to the "ia" command, such as "IA:00;T101,NAVL,T103;". The code is
// empty for an ink that the reply leaves out or calls not available.
std::vector<std::wstring> SplitCartridgeCodes(std::wstring_view reply, size_t inkCount);
