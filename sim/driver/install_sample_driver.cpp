// Installs the sample drivers and their printers through the spooler, from the folder "driver" beside this program's.

#include "sim/driver/driver_folder.h"
#include "sim/driver/sample_driver.h"

#include <windows.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <winspool.h>

namespace sim
{
namespace
{

constexpr DWORD USER_MODE_DRIVER = 3;

// The spooler's records take writable texts, and write to none.
LPWSTR Text(const wchar_t* text)
{
    return const_cast<LPWSTR>(text);
}

bool AddDriver(const SamplePrinter& printer)
{
    const std::wstring library = BuildPath(L"driver\\") + DRIVER_LIBRARY;
    const std::wstring infoFile = BuildPath(L"driver\\") + printer.infoFile;
    const std::wstring helpFile = BuildPath(L"driver\\") + HELP_FILE;

    DRIVER_INFO_3W driver{};
    driver.cVersion = USER_MODE_DRIVER;
    driver.pName = Text(printer.driver);
    driver.pDriverPath = driver.pConfigFile = Text(library.c_str());
    driver.pDataFile = Text(infoFile.c_str());
    driver.pHelpFile = Text(helpFile.c_str());
    driver.pDefaultDataType = Text(L"RAW");
    return AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver),
                               APD_COPY_ALL_FILES | APD_COPY_FROM_DIRECTORY);
}

bool AddQueue(const SamplePrinter& printer)
{
    PRINTER_INFO_2W queue{};
    queue.pPrinterName = Text(printer.name);
    queue.pDriverName = Text(printer.driver);
    queue.pPortName = Text(printer.port);
    queue.pPrintProcessor = Text(L"WinPrint");
    queue.pDatatype = Text(L"RAW");
    queue.Attributes = PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_ENABLE_BIDI;

    const HANDLE added = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&queue));
    return added ? ClosePrinter(added) : GetLastError() == ERROR_PRINTER_ALREADY_EXISTS;
}

int Fail(const wchar_t* what)
{
    std::fprintf(stderr, "Cannot install %ls: error %lu\n", what, GetLastError());
    return EXIT_FAILURE;
}

int Install()
{
    for (const SamplePrinter& printer : SAMPLE_PRINTERS)
    {
        if (!AddDriver(printer))
            return Fail(printer.driver);
    }
    if (const std::wstring file = SyncDriverFolder(); !file.empty())
        return Fail(file.c_str());
    std::filesystem::create_directories(ServiceFolder());
    for (const SamplePrinter& printer : SAMPLE_PRINTERS)
    {
        if (!AddQueue(printer))
            return Fail(printer.name);
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace sim

int wmain()
{
    return sim::Install();
}
