/*
 * Checks which web address the driver's exports give for a printer and a page category, and who
 * owns the memory it comes in. The tests plant addresses in the registry and in the language
 * module, then ask through Address, which calls the block form and the buffer form and demands the
 * same answer from both. Redirected builds the text expected when a planted value is GOKOLVE.
 * Order and mail pages also carry the ink levels, so those tests change the state of the simulated
 * printer. Sources planted earlier in a test stay in force for its later steps, so the order of
 * the steps matters.
 */
#include "core/base/registry_key.h"
#include "sim/driver/model/model_change.h"
#include "tests/e2e/device_fixture.h"

#include <cstdlib>

namespace test
{
namespace
{
const sim::SamplePrinter& SAMPLE = sim::INKJET_400;
const std::wstring SUPPORT_KEY = L"software\\KOLVE\\Sample Inkjet 400 Series TS_URL";
const std::wstring ORDERING_KEY = L"software\\KOLVE\\Sample Inkjet 400 Series IO_URL";
// The sample printer's levels as the tests find them: the number of tanks, then a colour and a
// percentage for each.
const std::wstring LEVELS = L"ICNUM=4&IC01=K,80&IC02=C,65&IC03=M,50&IC04=Y,90";

std::wstring Redirected(int category, const std::wstring& query = {})
{
    // The address already has a query, so more is joined with an ampersand. Category 7 with a=1
    // ends in page=7&printer=Sample+Inkjet+400&a=1, and an empty query leaves no trailing
    // ampersand.
    return L"https://support.example/go?page=" + std::to_wstring(category) + L"&printer=Sample+Inkjet+400" +
           (query.empty() ? L"" : L"&" + query);
}

void SetMachineText(const std::wstring& key, LPCWSTR name, const std::wstring& text)
{
    ASSERT_TRUE(CRegistryKey(HKEY_LOCAL_MACHINE, key.c_str(), OPEN_OR_CREATE_KEY).SetString(name, text.c_str()));
}

void SetModuleAddress(const std::wstring& key, const std::wstring& name, LPCWSTR url)
{
    // The entry is named by key and value together. A null url takes it away again, which the
    // tests use between steps.
    SetInfoValue(L"Addresses", (key + L"\\" + name).c_str(), url);
}

int Copy(DWORD category, int* size, void* buffer, LPCWSTR additional = nullptr)
{
    return EXPORTED(PrGetGoKolveUrl)(SAMPLE.name, SAMPLE.driver, SAMPLE.port, SAMPLE.model, category, additional, size,
                                     static_cast<LPWSTR>(buffer));
}

// The address, on which the buffer form and the block form must agree; empty without one.
std::wstring Address(DWORD category, LPCWSTR additional = nullptr)
{
    // An odd start value, so that a call without an address can be seen to leave the size alone.
    int size = -12345;
    LPWSTR block = nullptr;
    const int result = EXPORTED(PrGetGoKolveUrl2)(SAMPLE.name, SAMPLE.driver, SAMPLE.port, SAMPLE.model, category,
                                                  additional, &size, &block);
    // Without an address the export still has to give a block, holding an empty string. A null
    // block becomes a text that is not empty, so it cannot pass for that case. The text is copied
    // before the block is freed.
    const std::wstring url = block ? block : L"no block";
    EXPORTED(PrGoKolveUrlFree)(block);
    EXPECT_EQ(result, url.empty() ? 1 : 0);
    // The size is in bytes and includes the terminator: 20 characters make (20 + 1) * 2 = 42.
    EXPECT_EQ(size, url.empty() ? -12345 : static_cast<int>(url.size() + 1) * 2);

    wchar_t buffer[400] = L"";
    size = sizeof(buffer);
    EXPECT_EQ(Copy(category, &size, buffer, additional), result);
    EXPECT_EQ(buffer, url);
    return url;
}

using SupportUrl = DeviceTest;

TEST_F(SupportUrl, TheSupportPageIsTheLanguageModulesBeforeTheRegistrysAndEnglishFirst)
{
    SetModuleAddress(SUPPORT_KEY + L"\\E", L"TSupportURL", L"https://module.example/e");
    // The module's address does not count while the registry has no key for that language.
    EXPECT_EQ(Address(6), L"") << "without the key";
    SetModuleAddress(SUPPORT_KEY + L"\\E", L"TSupportURL", nullptr);

    SetMachineText(SUPPORT_KEY + L"\\A", L"Other", L"x");
    EXPECT_EQ(Address(6), L"");
    SetMachineText(SUPPORT_KEY + L"\\D", L"TSupportURL", L"https://registry.example/d");
    // A direct support address comes back without the additional query; the redirected one at the
    // end of this test carries it.
    EXPECT_EQ(Address(6, L"CLK=1"), L"https://registry.example/d");
    SetMachineText(SUPPORT_KEY + L"\\E", L"TSupportURL", L"https://registry.example/e");
    EXPECT_EQ(Address(6), L"https://registry.example/e");
    SetModuleAddress(SUPPORT_KEY + L"\\D", L"TSupportURL", L"https://module.example/d");
    // The module's D now beats the registry's E, so the source ranks above the language. The
    // category is taken from the low byte, which makes 0x106 a 6.
    EXPECT_EQ(Address(0x106), L"https://module.example/d");
    SetModuleAddress(SUPPORT_KEY + L"\\E", L"TSupportURL", L"GOKOLVE");
    EXPECT_EQ(Address(6, L"CLK=1"), Redirected(6, L"CLK=1"));
}

TEST_F(SupportUrl, EachOrderingPageHasItsValueAndOthersGoToTheRedirectModule)
{
    const std::pair<int, LPCWSTR> pages[] = {
        {7, L"INK_SmartURL"}, {11, L"INK_IntroURL"}, {29, L"INK_PadURL"}, {65, L"INK_PadURL"}};
    for (const auto& [category, name] : pages)
    {
        SCOPED_TRACE(category);
        // This holds for 65 too, although 29 has left its value under the shared name: 130
        // characters are too long to count as an address.
        EXPECT_EQ(Address(category), L"");
        SetMachineText(ORDERING_KEY, name, L"GOKOLVE");
        EXPECT_EQ(Address(category, L"a=1"), Redirected(category, L"a=1"));
        // The longest value that is accepted has 129 characters. One more and the registry's text
        // is passed over for the module's.
        SetMachineText(ORDERING_KEY, name, std::wstring(129, L'x'));
        EXPECT_EQ(Address(category, L"a=1"), std::wstring(129, L'x'));
        SetMachineText(ORDERING_KEY, name, std::wstring(130, L'x'));
        SetModuleAddress(ORDERING_KEY, name, L"https://module.example");
        EXPECT_EQ(Address(category), L"https://module.example");
        SetModuleAddress(ORDERING_KEY, name, nullptr);
    }

    EXPECT_EQ(Address(0x203, L"a=1"), Redirected(3, L"a=1"));
    EXPECT_EQ(Address(0), L"");
    EXPECT_TRUE(sim::library::Calls().empty());
}

TEST_F(SupportUrl, OrderingAndMailReportTheInkLevels)
{
    CRegistryKey(HKEY_CURRENT_USER, L"Software\\Kolve\\WMX3\\Debug", OPEN_OR_CREATE_KEY)
        .SetString(L"Debug_Nation", L"94");
    SetMachineText(L"software\\KOLVE\\DUNEKA_JP", L"SiteNo", L"77");
    SetMachineText(ORDERING_KEY, L"INK_OrderURL", L"https://shop.example/");
    SetMachineText(ORDERING_KEY, L"INK_MailURL", L"https://mail.example/");
    // The site number planted above stays out, because this model does not ask for it. The mail
    // address below drops the additional query as long as it has levels to report.
    EXPECT_EQ(Address(2, L"CLK=1"), L"https://shop.example/?MODEL=SI400&NATION=94&" + LEVELS + L"&CLK=1");
    EXPECT_EQ(Address(38, L"CLK=1"), L"https://mail.example/?MODEL=SI400&NATION=94&" + LEVELS);

    m_printer.Connect(sim::Connection::Network);
    SetMachineText(ORDERING_KEY, L"INK_OrderURL", L"GOKOLVE");
    SetMachineText(ORDERING_KEY, L"INK_MailURL", L"GOKOLVE");
    EXPECT_EQ(Address(2), Redirected(2, LEVELS));
    EXPECT_EQ(Address(2, L"CLK=1"), Redirected(2, LEVELS + L"&CLK=1"));
    // A query that brings its own ampersand must not end up with two.
    EXPECT_EQ(Address(2, L"&CLK=1"), Redirected(2, LEVELS + L"&CLK=1"));
    EXPECT_EQ(Address(38, L"CLK=1"), Redirected(38, LEVELS));

    m_printer.Set(sim::Condition::Off);
    // A printer that is off gives no levels. The mail address then carries the additional query
    // after all.
    EXPECT_EQ(Address(2, L"CLK=1"), Redirected(2, L"CLK=1"));
    EXPECT_EQ(Address(38, L"CLK=1"), Redirected(38, L"CLK=1"));

    RemoveDriverFile(sim::RESOURCE_LIBRARY);
    EXPECT_EQ(Address(2), L"");
}

TEST_F(SupportUrl, AModelMayAddTheShopsSiteNumberToOrders)
{
    const sim::ScopedModelChange change([](auto& model) { model.switches.siteNumberInUrl = 1; });
    SetProfileValue(SAMPLE.model, L"EnableStUrlHdr", L"0");
    SetMachineText(L"software\\KOLVE\\DUNEKA_JP", L"SiteNo", L"77");
    SetMachineText(ORDERING_KEY, L"INK_OrderURL", L"https://shop.example/?");
    // The model and nation are left out here. A direct address gets the site number only together
    // with a query, as the next line shows, while a redirected order gets it either way.
    EXPECT_EQ(Address(2, L"CLK=1"), L"https://shop.example/?&" + LEVELS + L"&CLK=1&s=77");
    EXPECT_EQ(Address(2), L"https://shop.example/?&" + LEVELS);

    SetMachineText(ORDERING_KEY, L"INK_OrderURL", L"GOKOLVE");
    SetMachineText(ORDERING_KEY, L"INK_MailURL", L"GOKOLVE");
    EXPECT_EQ(Address(2), Redirected(2, LEVELS + L"&s=77"));
    EXPECT_EQ(Address(38), Redirected(38, LEVELS));
}

TEST_F(SupportUrl, ABufferThatIsMissingOrTooSmallGetsOnlyTheSize)
{
    SetMachineText(SUPPORT_KEY + L"\\E", L"TSupportURL", L"https://help.example");
    // The sizes are bytes with the terminator. The help address has 20 characters, so (20 + 1) * 2
    // = 42; the redirected one for category 3 has 59, so (59 + 1) * 2 = 120.
    for (const auto& [category, needed] : {std::pair{6, 42}, {3, 120}})
    {
        SCOPED_TRACE(category);
        int size = 1000;
        EXPECT_EQ(Copy(category, &size, nullptr), 2);
        EXPECT_EQ(size, needed);

        CallerBuffer buffer(needed);
        size = needed - 1;
        EXPECT_EQ(Copy(category, &size, buffer.Data()), 2);
        EXPECT_EQ(size, needed);
        EXPECT_EQ(buffer.Written(), "");
        // The refused call has put the needed size into the variable, so the same buffer now fits
        // exactly.
        EXPECT_EQ(Copy(category, &size, buffer.Data()), 0);
        EXPECT_EQ(std::ssize(buffer.Written()), needed);
    }
}

// A global, because the function that takes the place of free is a plain pointer and cannot
// capture anything.
std::vector<void*> g_freed;

void RecordFree(void* block)
{
    g_freed.push_back(block);
    free(block);
}

TEST_F(SupportUrl, TheDriverFormLooksTheNamesUpAsksThePrinterOnceAndItsBlockIsFreed)
{
    SetMachineText(ORDERING_KEY, L"INK_OrderURL", L"GOKOLVE");
    int size = 0;
    LPWSTR order = nullptr;
    LPWSTR other = nullptr;
    EXPECT_EQ(EXPORTED(PrGetGoKolveUrlForDriver)(Name(), 2, 5, &size, &order), 0);
    EXPECT_STREQ(order, Redirected(2, LEVELS + L"&CLK=5").c_str());
    EXPECT_EQ(sim::library::Calls(sim::Kx::OpenChannel).size(), 1u);
    EXPECT_EQ(EXPORTED(PrGetGoKolveUrlForDriver)(Name(), 3, 5, &size, &other), 0);
    EXPECT_STREQ(other, Redirected(3).c_str());

    EXPORTED(PrGoKolveUrlFreeForDriver)(nullptr);
    // Set up after the null call, so the list holds just the two blocks. Either export may free
    // them, and both have to end in the free that the library imports.
    const sim::ImportRedirect frees(m_dll.Module(), "free", &RecordFree);
    EXPORTED(PrGoKolveUrlFreeForDriver)(order);
    EXPORTED(PrGoKolveUrlFree)(other);
    EXPECT_EQ(g_freed, (std::vector<void*>{order, other}));
}

TEST_F(SupportUrl, AMissingNameOrOutputFailsAndWritesNothing)
{
    // Nine characters and the terminator make 20 bytes, the size that must still stand at the end.
    // The pointer starts at this text so that a write to it would show.
    wchar_t text[] = L"untouched";
    LPWSTR url = text;
    int size = sizeof(text);
    const auto allocate = EXPORTED(PrGetGoKolveUrl2);
    EXPECT_EQ(EXPORTED(PrGetGoKolveUrl)(Name(), SAMPLE.driver, L"", SAMPLE.model, 3, nullptr, &size, text), -1);
    EXPECT_EQ(allocate(nullptr, SAMPLE.driver, SAMPLE.port, SAMPLE.model, 3, nullptr, &size, &url), -1);
    EXPECT_EQ(Copy(3, nullptr, text), -1);
    EXPECT_EQ(allocate(Name(), SAMPLE.driver, SAMPLE.port, SAMPLE.model, 3, nullptr, nullptr, &url), -1);
    EXPECT_EQ(allocate(Name(), SAMPLE.driver, SAMPLE.port, SAMPLE.model, 3, nullptr, &size, nullptr), -1);

    const auto forDriver = EXPORTED(PrGetGoKolveUrlForDriver);
    EXPECT_EQ(forDriver(nullptr, 3, 0, &size, &url), -1);
    EXPECT_EQ(forDriver(L"No Such Printer", 3, 0, &size, &url), -1);
    EXPECT_EQ(forDriver(Name(), 3, 0, &size, nullptr), -1);
    // Comes last because the driver stays without its model from here on.
    RemoveDriverValue(L"ModelID");
    EXPECT_EQ(forDriver(Name(), 3, 0, &size, &url), -1);

    EXPECT_EQ(url, text);
    EXPECT_STREQ(text, L"untouched");
    EXPECT_EQ(size, 20);
}
} // namespace
} // namespace test
