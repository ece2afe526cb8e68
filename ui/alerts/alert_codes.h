#pragma once

// An alert ends with IDOK to let the job go on, with IDCANCEL to stop it, or with this: what it was about is over.
constexpr int IDSTCHANGE = 16;

// Where the text of an alert names the cartridges.
constexpr wchar_t INK_PLACEHOLDER[] = L"%ink%";
