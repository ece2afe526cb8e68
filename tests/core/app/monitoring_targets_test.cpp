#include "core/app/monitoring_targets.h"

#include "core/base/registry_key.h"
#include "core/config/disable_wmx_func.h"
#include "core/driver/ini_file.h"
#include "core/printer/printer_handle.h"
#include "sim/windows/import_redirect.h"
#include "tests/support/driver_fixture.h"

#include <map>

namespace
{

using MonitoringTargets = test::DriverTest;
using Values = std::map<std::wstring, DWORD>;

constexpr sim::SamplePrinter PRINTER = sim::INKJET_400;

CString LocalKey(int number)
{
    return FormatString(L"Software\\KOLVE\\WMX3\\WMXData\\KOLTarget\\P000000000000000%d", number);
}

CString NetworkKey(int number)
{
    return FormatString(L"Software\\KOLVE\\WMX3\\WMXData\\KONTarget\\P000000000000000%d", number);
}

CRegistryKey Create(const CString& path)
{
    return CRegistryKey(HKEY_CURRENT_USER, path, OPEN_OR_CREATE_KEY);
}

bool Exists(const CString& path)
{
    return CRegistryKey(HKEY_CURRENT_USER, path).IsOpen();
}

Values ReadValues(const CString& path)
{
    const CRegistryKey key(HKEY_CURRENT_USER, path);
    Values values;
    for (CString name; !(name = key.EnumValue(values.size())).IsEmpty();)
        values[name.GetString()] = key.QueryDWORD(name);
    return values;
}

TEST_F(MonitoringTargets, NewPrinterTakesTheLowestFreeNumberOnce)
{
    Create(LocalKey(0)).SetString(L"Name", sim::INKJET_600.name);
    Create(LocalKey(2)).SetString(L"Name", sim::INKJET_600.name);

    bool created = false;
    const MonitoringTarget target = SetRegDefaultValue(PRINTER.name, PRINTER.port, PRINTER.model, &created);
    EXPECT_EQ(target.result, 0);
    EXPECT_EQ(target.key, LocalKey(1));
    EXPECT_TRUE(created);
    EXPECT_EQ(Create(target.key).QueryDWORD(L"Setting"), 0u);
    EXPECT_EQ(Create(target.key).QueryDWORD(L"Timer"), 10u);
    EXPECT_EQ(ReadIniString(L"SampleDriver", L"LastDefaults", sim::DriverFile(sim::PROFILE_FILE).c_str()),
              L"Sample Inkjet 400|Sample Inkjet 400 Series|LPT1:|SI-400");

    created = false;
    EXPECT_EQ(SetRegDefaultValue(L"SAMPLE inkjet 400", PRINTER.port, PRINTER.model, &created).key, LocalKey(1));
    EXPECT_FALSE(created);
}

TEST_F(MonitoringTargets, PortWithoutPrinterGoesToTheNetworkList)
{
    CString key;
    EXPECT_EQ(GetTargetPrnKey(L"IP_1", true, key), 4);

    const MonitoringTarget target = SetRegDefaultValue(L"", L"IP_1", PRINTER.model);
    EXPECT_TRUE(target.network);
    EXPECT_EQ(target.key, NetworkKey(0));
    EXPECT_EQ(FindTargetKey(nullptr, L"ip_1"), NetworkKey(0));
    EXPECT_EQ(GetTargetPrnKey(L"IP_2", true, key), 1);
}

// Two processes that register one printer at once leave two entries; all must then agree on the first.
TEST_F(MonitoringTargets, LookUpTakesTheFirstEntryWithTheName)
{
    Create(LocalKey(0));
    Create(LocalKey(1)).SetString(L"Name", L"");
    Create(LocalKey(2)).SetString(L"Name", sim::INKJET_600.name);
    Create(LocalKey(3)).SetString(L"Name", L"SAMPLE INKJET 400");
    Create(LocalKey(4)).SetString(L"Name", PRINTER.name);

    CString key;
    EXPECT_EQ(GetTargetPrnKey(PRINTER.name, false, key), TARGET_OK);
    EXPECT_EQ(key, L"Software\\KOLVE\\WMX3\\WMXData\\KOLTarget\\P0000000000000003");
    EXPECT_EQ(GetTargetPrnKey(L"", false, key), TARGET_NOT_FOUND);
    EXPECT_EQ(key, L"");
    EXPECT_EQ(GetTargetPrnKey(PRINTER.name, true, key), TARGET_NO_LIST);
}

TEST_F(MonitoringTargets, KeyStaysWhenTheDriverLibraryFails)
{
    const std::pair<LPCWSTR, int> cases[] = {{L"MISSING.DLL", 4}, {sim::LANGUAGE_MODULE, 5}};
    for (const auto& [library, result] : cases)
    {
        test::SetProfileValue(PRINTER.model, L"PrnDll", library);
        bool created = true;
        const MonitoringTarget target = SetRegDefaultValue(PRINTER.name, PRINTER.port, PRINTER.model, &created);
        EXPECT_EQ(target.result, result);
        EXPECT_FALSE(created);
        EXPECT_TRUE(DeleteRegKeyTree(target.key));
    }
}

TEST_F(MonitoringTargets, CleaningRemovesRunsOfStaleEntries)
{
    Create(LocalKey(0)).SetString(L"Name", L"Deleted Printer");
    Create(LocalKey(0) + L"\\IC_JP\\PopupInk");
    Create(LocalKey(1));
    Create(LocalKey(2)).SetString(L"Name", PRINTER.name);
    Create(NetworkKey(0));
    Create(NetworkKey(1)).SetString(L"Name", L"");
    Create(NetworkKey(2)).SetString(L"Name", L"IP_1");

    EXPECT_TRUE(CleanMonitoringTargets());
    for (int number = 0; number <= 2; ++number)
    {
        EXPECT_EQ(Exists(LocalKey(number)), number == 2);
        EXPECT_EQ(Exists(NetworkKey(number)), number == 2);
    }
}

TEST_F(MonitoringTargets, CleaningKeepsSettingsWhileNoPrinterCanBeOpened)
{
    Create(LocalKey(0)).SetString(L"Name", PRINTER.name);
    {
        const UniqueHandle installer(CreateMutexW(nullptr, FALSE, INSTALLER_MUTEX_NAME));
        CleanMonitoringTargets();
    }
    {
        // An object of another type under that name keeps the mutex from being made.
        const UniqueHandle squatter(CreateEventW(nullptr, FALSE, FALSE, PRINTER_IN_USE_MUTEX_NAME));
        ASSERT_FALSE(CPrinterHandle(PRINTER.name));
        CleanMonitoringTargets();
    }
    EXPECT_TRUE(Exists(LocalKey(0)));
}

LONG WINAPI DeleteAllButLocked(HKEY parent, LPCWSTR name)
{
    return wcscmp(name, L"Locked") == 0 ? ERROR_ACCESS_DENIED : RegDeleteTreeW(parent, name);
}

TEST_F(MonitoringTargets, CleaningGoesOnAfterAKeyThatCannotBeDeleted)
{
    Create(LocalKey(0) + L"\\Locked");
    Create(LocalKey(1));
    const sim::ImportRedirect locked(nullptr, "RegDeleteKeyW", &DeleteAllButLocked);

    EXPECT_FALSE(DeleteRegKeyTree(LocalKey(0)));
    CleanMonitoringTargets();
    EXPECT_EQ(ReadValues(LocalKey(0)), (Values{{L"Setting", 255}}));
    EXPECT_FALSE(Exists(LocalKey(1)));
}

TEST_F(MonitoringTargets, EmptyNameDeletesNothing)
{
    Create(LocalKey(0));
    for (const CString& path : {CString(), CString(LOCAL_TARGET_LIST) + L"\\", LocalKey(1)})
        EXPECT_FALSE(DeleteRegKeyTree(path));
    EXPECT_TRUE(Exists(LocalKey(0)));
}

TEST_F(MonitoringTargets, AKeyRightBelowTheRootIsDeletedToo)
{
    Create(L"WmxTarget\\Child");
    EXPECT_TRUE(DeleteRegKeyTree(L"WmxTarget"));
    EXPECT_FALSE(Exists(L"WmxTarget"));
}

TEST_F(MonitoringTargets, NotifyDefaultsFillOnlyGapsUpToTheirCount)
{
    test::WriteDriverFile(L"ITEMS.INI", "[M]\nITEMNUM=3\nITEM009=1\nITEM01=1\nITEM0111=1\nITEM011=0\nITEM012=25\n"
                                        "ITEM013=1\n[None]\nITEM009=1\n");
    const std::wstring profile = sim::DriverFile(L"ITEMS.INI");
    const CString notify = LocalKey(0) + L"\\Notify";
    Create(notify).SetDWORD(L"011", 7);

    bool written = false;
    EXPECT_FALSE(CreateNotifyDefaults(LocalKey(0), L"None", profile.c_str(), written));
    EXPECT_TRUE(CreateNotifyDefaults(LocalKey(0), L"M", profile.c_str(), written));
    EXPECT_TRUE(written);
    EXPECT_EQ(ReadValues(notify), (Values{{L"009", 1}, {L"011", 7}, {L"012", 25}}));

    written = false;
    EXPECT_TRUE(CreateNotifyDefaults(LocalKey(0), L"M", profile.c_str(), written));
    EXPECT_FALSE(written);
}

class InstallerSwitches : public test::DriverTest
{
protected:
    InstallerSwitches() { Create(m_notify); }

    static void SetData(LPCWSTR name, Bytes data)
    {
        CPrinterHandle printer;
        printer.OpenWithAccess(PRINTER.name, PRINTER_ALL_ACCESS);
        ASSERT_EQ(SetPrinterDataW(printer.Get(), const_cast<LPWSTR>(name), REG_BINARY, data.data(), data.size()), 0u);
    }

    const CString m_key = LocalKey(0);
    const CString m_notify = m_key + L"\\Notify";
};

TEST_F(InstallerSwitches, TurnSettingsOff)
{
    const struct
    {
        Bytes data;
        Values settings;
        Values items;
    } cases[] = {
        {{1, 1, 1, 1, 1, 1, 0xFE, 0x03}, {}, {{L"012", 0}}},
        {{0, 1, 1, 1, 0, 1, 0x75, 0xFD},
         {{L"TrayIconEnable", 0}},
         {{L"011", 0}, {L"501", 0}, {L"017", 0}, {L"503", 0}}},
        {{1, 1, 1, 1, 1, 0, 0x00}, {{L"IoEnablePopup", 0}}, {}},
        {{2, 0, 0, 0, 0, 0, 0x00, 0x00}, {}, {}},
    };
    for (const auto& [data, settings, items] : cases)
    {
        DeleteRegKeyTree(m_key);
        Create(m_notify);
        SetData(L"KO_DISABLE_WMXFUNC", data);
        CDisableWmxFunc().LoadAndApply(PRINTER.name, m_key);
        EXPECT_EQ(ReadValues(m_key), settings);
        EXPECT_EQ(ReadValues(m_notify), items);
    }
}

TEST_F(InstallerSwitches, LeaveANewKeyEmptyAndTellTheWindowsWhatIsOff)
{
    SetData(L"KO_DISABLE_WMXFUNC", {1, 1, 1, 0, 1, 1, 0x00, 0x00, 0});
    SetData(L"KO_DISABLE_UPDATE", {1, 0, 0, 0});
    CDisableWmxFunc functions;
    EXPECT_FALSE(functions.ApplyNotifyItems(m_key));

    functions.LoadAndApply(PRINTER.name, LocalKey(1));
    EXPECT_EQ(ReadValues(LocalKey(1) + L"\\Notify"), Values());
    EXPECT_TRUE(functions.Switches().promotionOff);
    EXPECT_TRUE(functions.Switches().supportLinkOff);
    EXPECT_FALSE(functions.Switches().inkOrderButtonOff);
    EXPECT_TRUE(functions.IsUpdateDisabled());
}

TEST_F(InstallerSwitches, PrinterThatCannotBeOpenedIsAFailure)
{
    EXPECT_FALSE(CDisableWmxFunc().LoadDisableFunc(L"No Such Printer"));
    EXPECT_FALSE(CDisableWmxFunc().LoadDisableUpdate(L"No Such Printer"));
    EXPECT_EQ(GetWmxSetting(L"No Such Printer"), 1u);

    SetData(L"WMXSetting", {5, 0, 0, 0});
    EXPECT_EQ(GetWmxSetting(PRINTER.name), 5u);
    const UniqueHandle installer(CreateMutexW(nullptr, FALSE, INSTALLER_MUTEX_NAME));
    EXPECT_EQ(GetWmxSetting(PRINTER.name), 0u);
}

} // namespace
