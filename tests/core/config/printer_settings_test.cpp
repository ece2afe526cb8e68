// What is kept under a printer's per-user key: the communication state, notifications and promotion.

#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/app/monitoring_targets.h"
#include "core/base/library_loader.h"
#include "core/base/registry_key.h"
#include "core/config/com_status.h"
#include "core/config/notify_settings.h"
#include "core/config/ordering_settings.h"
#include "sim/driver/model/sample_statuses.h"
#include "tests/support/driver_fixture.h"

namespace
{
using sim::INKJET_400;

class PrinterSettings : public test::DriverTest
{
protected:
    PrinterSettings()
    {
        GetApp().m_BaseInfo.SetPrinterInformation(INKJET_400.name, INKJET_400.driver, INKJET_400.port,
                                                  INKJET_400.model);
        m_path = SetRegDefaultValue(INKJET_400.name, INKJET_400.port, INKJET_400.model).key;
    }

    CRegistryKey Key(LPCWSTR subkey = L"") const { return {HKEY_CURRENT_USER, m_path + subkey, OPEN_OR_CREATE_KEY}; }

    CString m_path;
};

TEST_F(PrinterSettings, EachCommunicationStateHasItsOwnValue)
{
    EXPECT_EQ(GetComStatus(INKJET_400.name, nullptr), 2u);
    SetComStatus(INKJET_400.name, nullptr, 4);
    SetComStatus2(INKJET_400.name, nullptr, 5);
    SetComStatus3(INKJET_400.name, nullptr, 0);
    EXPECT_EQ(Key().QueryDWORD(L"ComStatus2"), 5u);
    EXPECT_EQ(GetComStatus(INKJET_400.name, nullptr), 4u);
    EXPECT_EQ(GetComStatus2(INKJET_400.name, nullptr), 5u);
    EXPECT_EQ(GetComStatus3(INKJET_400.name, nullptr), 0u);
}

TEST_F(PrinterSettings, PortFindsTheKeyOnlyForAPrinterWithoutAName)
{
    CString path;
    ASSERT_EQ(AddMonitoringTarget(L"IP_7", true, path), TARGET_OK);
    SetComStatus(L"", L"IP_7", 3);
    EXPECT_EQ(CRegistryKey(HKEY_CURRENT_USER, path).QueryDWORD(L"ComStatus"), 3u);

    SetComStatus(L"Unknown", L"IP_7", 4);
    EXPECT_EQ(GetComStatus(nullptr, L"IP_7"), 3u);
    EXPECT_EQ(GetComStatus(L"Unknown", L"IP_7"), 1u);
    EXPECT_EQ(SetStatusChannel(L"Unknown", L"IP_7", AsBytes("reply"), 4), StoreStatusResult::NoKey);
    CRegistryKey root;
    ASSERT_TRUE(root.OpenRoot(HKEY_CURRENT_USER));
    EXPECT_EQ(root.QueryDWORD(L"ComStatus"), CRegistryKey::NO_VALUE);
}

TEST_F(PrinterSettings, SoundComesOnlyWithAPopUp)
{
    const auto setting = [](int item, LPCWSTR printer = INKJET_400.name) {
        const NotifySetting found = GetNotifySoundSetting(printer, nullptr, item);
        return std::tuple(found.sound, found.popup, found.found);
    };
    Key().SetDWORD(L"SoundNotifyEnable", 1);
    EXPECT_EQ(setting(sim::NOTIFY_ITEM_QUESTION, L"Unknown"), std::tuple(0u, 0u, false));
    EXPECT_EQ(setting(sim::NOTIFY_ITEM_QUESTION), std::tuple(1u, 1u, true));
    EXPECT_EQ(setting(9), std::tuple(1u, 0u, false)) << "there is no Notify key yet";

    for (const auto& [popup, sound] : {std::pair(0u, 0u), {1u, 1u}, {2u, 0u}})
    {
        Key(L"\\Notify").SetDWORD(L"009", popup);
        EXPECT_EQ(setting(9), std::tuple(sound, popup, true));
    }
}

TEST_F(PrinterSettings, NotificationItemsAreListedWithoutThoseThatAlwaysPopUp)
{
    const UniqueModule resources = LoadDriverLibrary(sim::DriverFile(sim::RESOURCE_LIBRARY).c_str());
    std::vector<int> items;
    int index = 0;
    while (const std::optional<NotifyItemText> entry = EnumResourceStringList(resources.get(), index))
    {
        EXPECT_FALSE(entry->label.IsEmpty());
        items.push_back(entry->item);
    }
    EXPECT_EQ(items, (std::vector{12, 11, 9, 501, 15, 16, 13}));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(EnumResourceStringList(resources.get(), index = -1));
}

TEST_F(PrinterSettings, PromotionIsDecidedOnlyByBothValues)
{
    constexpr DWORD MISSING = 0xFFFFFFFF;
    const struct
    {
        DWORD getBanner;
        DWORD showDialog;
        int expected;
    } cases[] = {{MISSING, MISSING, 2}, {1, 0, 1}, {1, 1, 1}, {1, MISSING, 2}, {0, 0, 0}, {0, 5, 0}, {0, 1, 2},
                 {0, MISSING, 2},       {2, 0, 2}};
    for (const auto& c : cases)
    {
        for (const auto& [name, value] :
             {std::pair(L"SO_GetBanner", c.getBanner), {L"SO_ShowPromotionDlg", c.showDialog}})
            value == MISSING ? Key().DeleteValue(name) : Key().SetDWORD(name, value);
        EXPECT_EQ(static_cast<int>(GetPromotionSetting(INKJET_400.name)), c.expected) << &c - cases;
    }
    EXPECT_EQ(GetPromotionSetting(L"Unknown"), PromotionSetting::Declined);
}

TEST_F(PrinterSettings, PackagePopUpKeyIsCopiedFromTheMachineOnce)
{
    EXPECT_FALSE(CheckIniFlagIC_JP(L"Driver"));
    CRegistryKey machine(HKEY_LOCAL_MACHINE, L"Software\\KOLVE\\Driver IC_JP", OPEN_OR_CREATE_KEY);
    machine.SetDWORD(L"Initialize", 1);
    machine.SetDWORD(L"Disable", 3);

    EXPECT_FALSE(CheckIniFlagIC_JP(L"Driver").value().existed);
    EXPECT_EQ(Key(L"\\IC_JP").QueryDWORD(L"Initialize"), 0u);
    EXPECT_EQ(Key(L"\\IC_JP").QueryDWORD(L"Disable"), 3u);
    EXPECT_EQ(Key(L"\\IC_JP").QueryDWORD(L"EnvCheck"), 1u);

    Key(L"\\IC_JP").SetDWORD(L"EnvCheck", 0);
    const IcJpFlag second = CheckIniFlagIC_JP(L"Driver").value();
    EXPECT_TRUE(second.existed);
    EXPECT_EQ(second.envCheck, 0u);
}
} // namespace
