#pragma once

#include "core/base/string.h"

#include <initializer_list>

// The one way in which the library starts a program; it never waits for it. The program is taken from its trusted
// locations (see paths.h) and named to Windows apart from the command line, which is its path, quoted when it holds a
// blank, then a blank and the arguments exactly as given. False when nothing was started.
bool ExecuteProgram(LPCWSTR program, LPCWSTR arguments = nullptr);

// For a program that may need to be elevated, which only the shell can ask the user for; `owner` is the question's.
bool ExecuteProgramThroughShell(HWND owner, LPCWSTR program, LPCWSTR arguments);

// The command line of ExecuteProgram, for one that is stored and run later.
CString BuildCommandLine(const CString& program, LPCWSTR arguments);

// Whether one of the texts would break out of the double quotes that it is about to be put between.
bool HoldsQuote(std::initializer_list<LPCWSTR> texts);
