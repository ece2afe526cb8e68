#pragma once

// The names of what the sample driver installs. All its files lie in the spooler's driver folder.
namespace sim
{

struct SamplePrinter
{
    const wchar_t* name;
    const wchar_t* driver;
    const wchar_t* port;
    const wchar_t* model;
    const wchar_t* infoFile;       // the driver information file, made from driver_info.ini.in
    const wchar_t* definitionFile; // the install-definition file, made from install_definition.dat.in
    const wchar_t* modelLibrary;
};

// Four inks.
inline constexpr SamplePrinter INKJET_400 = {
    .name = L"Sample Inkjet 400",
    .driver = L"Sample Inkjet 400 Series",
    .port = L"LPT1:",
    .model = L"SI-400",
    .infoFile = L"SI400_INFO.INI",
    .definitionFile = L"SI400_INSTALL.DAT",
    .modelLibrary = L"SI400_MODEL.DLL",
};

// Six inks and maintenance boxes.
inline constexpr SamplePrinter INKJET_600 = {
    .name = L"Sample Inkjet 600",
    .driver = L"Sample Inkjet 600 Series",
    .port = L"LPT2:",
    .model = L"SI-600",
    .infoFile = L"SI600_INFO.INI",
    .definitionFile = L"SI600_INSTALL.DAT",
    .modelLibrary = L"SI600_MODEL.DLL",
};

inline constexpr SamplePrinter SAMPLE_PRINTERS[] = {INKJET_400, INKJET_600};

// The files that both drivers share.
inline constexpr wchar_t DRIVER_LIBRARY[] = L"SAMPLE_DRV.DLL"; // the driver file and its configuration module
inline constexpr wchar_t PROFILE_FILE[] = L"SAMPLE_PROFILE.INI";
inline constexpr wchar_t HELP_FILE[] = L"SAMPLE_HELP.CHM";
inline constexpr wchar_t RESOURCE_LIBRARY[] = L"SAMPLE_RES.DLL";
inline constexpr wchar_t COMMUNICATION_LIBRARY[] = L"SAMPLE_KX.DLL";
inline constexpr wchar_t USAGE_INFO_LIBRARY[] = L"K_JUSG01.DLL";
inline constexpr wchar_t USAGE_LOG_LIBRARY[] = L"SAMPLE_USAGE_LOG.DLL";
inline constexpr wchar_t LANGUAGE_MODULE[] = L"SAMPLE_LANGUAGE.DLL";
inline constexpr wchar_t INFORMATION_MODULE[] = L"SAMPLE_INFORMATION.DLL";
inline constexpr wchar_t SMART_ORDERING_LIBRARY[] = L"SAMPLE_ORDERING.DLL";
inline constexpr wchar_t URL_REDIRECT_MODULE[] = L"SAMPLE_URL.DLL";

// The two services, and their programs.
inline constexpr wchar_t STATUS_AGENT_SERVICE[] = L"KOLVE_PM_RPCV2_01";
inline constexpr wchar_t STATUS_AGENT_PROGRAM[] = L"K_WAGT01.EXE";
inline constexpr wchar_t COMMUNICATION_SERVICE[] = L"KOLVE_KX_RPCV4_01";
inline constexpr wchar_t COMMUNICATION_PROGRAM[] = L"SAMPLE_KXSERVICE.EXE";

// The programs that the driver names but does not ship; see sim/programs/recorder_log.h.
inline constexpr wchar_t TRAY_ICON_PROGRAM[] = L"K_WICO02.EXE";
inline constexpr wchar_t RUNNER_PROGRAM[] = L"K_WRUN02.EXE"; // the settings program too
inline constexpr wchar_t RECEIVER_PROGRAM[] = L"SAMPLE_RECEIVER.EXE";
inline constexpr wchar_t ORDERING_PROGRAM[] = L"SAMPLE_MONITOR.EXE";
inline constexpr wchar_t INK_MONITOR_PROGRAM[] = L"SAMPLE_INKMONITOR.EXE";
inline constexpr wchar_t INK_CHANGE_PROGRAM[] = L"SAMPLE_INKCHANGE.EXE";

} // namespace sim
