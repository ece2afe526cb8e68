#pragma once

#include "core/base/handles.h"

#include <windows.h>

// On a double-byte system, gives a dialog whose template font lacks those characters the system's dialog font.
// Returns that font, which must outlive the window, or null when the dialog keeps its own.
UniqueFont FixDbcsDialogFont(HWND dialog);

// Gives the font to every control of the dialog.
void SetChildFont(HWND dialog, HFONT font);
