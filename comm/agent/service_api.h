#pragma once

// The programs of the status agent service and the communication service.

inline constexpr wchar_t SERVICE_INSTALL_OPTION[] = L"/IS";
inline constexpr wchar_t SERVICE_REMOVE_OPTION[] = L"/R";

// Where they run from, below the common program files. The driver's installer makes the folder.
inline constexpr wchar_t SERVICE_PROGRAM_FOLDER[] = L"KOLVE\\KOW!3 SSRP";

// The communication service's name, for a driver that defines none.
inline constexpr wchar_t KXAPI_DEFAULT_SERVICE[] = L"KOLVE_KX_RPCV4_01";
