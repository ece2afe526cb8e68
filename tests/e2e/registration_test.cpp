// Loading the DLL, and what the first export that names a printer does for it.

#include "core/base/registry_key.h"
#include "tests/support/loaded_dll.h"

#include <filesystem>

namespace
{

constexpr sim::SamplePrinter PRINTER = sim::INKJET_600;

CRegistryKey Target(LPCWSTR subkey, KeyMode mode = OPEN_EXISTING_KEY)
{
    return CRegistryKey(HKEY_CURRENT_USER, CString(L"Software\\KOLVE\\WMX3\\WMXData\\KOLTarget\\") + subkey, mode);
}

class Registration : public test::DllTest
{
protected:
    static int NamePrinter()
    {
        return EXPORTED(PrReleaseRegistry)(PRINTER.name, PRINTER.driver, PRINTER.port, PRINTER.model);
    }
};

TEST_F(Registration, NewPrinterReplacesAStaleOneAndGetsItsDefaults)
{
    Target(L"P0000000000000000", OPEN_OR_CREATE_KEY).SetString(L"Name", L"Deleted Printer");
    Target(L"P0000000000000000\\Notify", OPEN_OR_CREATE_KEY).SetDWORD(L"012", 0);

    EXPECT_EQ(NamePrinter(), 0);
    EXPECT_EQ(Target(L"P0000000000000000").GetString(L"Name"), PRINTER.name);
    EXPECT_EQ(Target(L"P0000000000000000\\Notify").QueryDWORD(L"012"), 1u);
}

// The base information stays incomplete, so the driver library's call back fills it a second time from within.
TEST_F(Registration, DriverWithoutResourcesIsRegisteredOnce)
{
    test::RemoveDriverFile(sim::RESOURCE_LIBRARY);

    EXPECT_EQ(NamePrinter(), 0);
    EXPECT_EQ(Target(L"P0000000000000000\\Notify").QueryDWORD(L"012"), 1u);
    EXPECT_FALSE(Target(L"P0000000000000001").IsOpen());
}

TEST_F(Registration, UnloadingFreesTheDriversLibrariesAndEndsTheTrace)
{
    const std::filesystem::path log = m_dll.ReloadTracing();

    NamePrinter();
    EXPORTED(GetPrinterTypeID)();
    EXPECT_TRUE(GetModuleHandleW(sim::USAGE_INFO_LIBRARY));
    EXPECT_TRUE(GetModuleHandleW(PRINTER.modelLibrary));
    m_dll.Unload();
    EXPECT_FALSE(GetModuleHandleW(sim::USAGE_INFO_LIBRARY));
    EXPECT_FALSE(GetModuleHandleW(PRINTER.modelLibrary));

    const std::string bytes = test::ReadFileBytes(log);
    const std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
    EXPECT_NE(text.find(L"★★★CK_SPxxxxApp::CK_SPxxxxApp()"), text.npos);
    EXPECT_NE(text.find(L"DeleteCriticalSection G_KxapiSection"), text.npos);
}

} // namespace
