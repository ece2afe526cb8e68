#pragma once

#include <windows.h>

// Whether the name's last extension begins with ".chm", in any letter case.
bool IsChmFile(LPCWSTR fileName);

// Compares at most `count` characters of two texts in the ANSI code page, with A-Z folded to a-z. Gives 0, or the
// difference of the first characters that differ.
int CompareNoCaseN(LPCSTR left, LPCSTR right, size_t count);

// Whether any character is written from right to left.
bool IsRtlText(LPCWSTR text);
