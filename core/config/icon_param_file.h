#pragma once

#include <windows.h>

// Deletes the parameter file that a start-up entry of the tray-icon program names after its "/F" or "/FU".
// Only a file of our own making, whose name begins with "K_W", is deleted. The entry itself stays.
void DelOldIconRegFile(HKEY root, LPCWSTR subKey, LPCWSTR valueName);
