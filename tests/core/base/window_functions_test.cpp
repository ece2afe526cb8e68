#include "core/base/handles.h"
#include "core/base/text_checks.h"
#include "core/base/window_functions.h"
#include "sim/windows/import_redirect.h"

#include <gtest/gtest.h>

namespace
{

TEST(TextChecks, HelpFileIsKnownByItsLastExtension)
{
    for (LPCWSTR name : {L"HELP.CHM", L"a.b.chm", L"help.chm>main"})
        EXPECT_TRUE(IsChmFile(name)) << name;
    for (LPCWSTR name : {L"chm", L"help.ch", L"help.chm.hlp", L"", LPCWSTR{}})
        EXPECT_FALSE(IsChmFile(name)) << name;
}

TEST(TextChecks, CountedComparisonFoldsCaseAndStopsAtTheCount)
{
    EXPECT_EQ(CompareNoCaseN("KOLVE x", "kolve y", 6), 0);
    EXPECT_EQ(CompareNoCaseN("KOLVE X", "kolve z", 7), -2);
    EXPECT_EQ(CompareNoCaseN("abC", "ab", 9), 'c');
}

int WINAPI GiveStyleBack(HWND, LPCWSTR, LPCWSTR, UINT type)
{
    return type;
}

TEST(WindowFunctions, OneRightToLeftLetterTurnsTheMessageBox)
{
    const sim::ImportRedirect box(nullptr, "MessageBoxW", &GiveStyleBack);
    EXPECT_EQ(MessageBoxRtl(nullptr, L"ink", nullptr, MB_YESNO), MB_YESNO);
    EXPECT_EQ(MessageBoxRtl(nullptr, L"ink \x05D0 low", L"", MB_YESNO), 0x180004);
    EXPECT_EQ(MessageBoxRtl(nullptr, L"ink", L"\x0627", MB_YESNO), 0x180004);
}

TEST(WindowFunctions, SearchNeedsThePropertyAndTheExactCaption)
{
    const auto create = [](LPCWSTR caption) {
        return Unique<HWND, DestroyWindow>(
            CreateWindowW(L"STATIC", caption, WS_POPUP, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr));
    };
    const auto first = create(L"First"), second = create(L"Second"), unmarked = create(L"Third");
    WrapSetProp(first.get(), L"Mark");
    EXPECT_EQ(FindWindowByProp(L"Mark", nullptr), first.get());

    WrapSetProp(second.get(), L"Mark");
    EXPECT_EQ(FindWindowByProp(L"Mark", L"First"), first.get());
    EXPECT_EQ(FindWindowByProp(L"Mark", L"Second"), second.get());
    EXPECT_EQ(FindWindowByProp(L"Mark", L"second"), nullptr);
    EXPECT_EQ(FindWindowByProp(L"Mark", L"Third"), nullptr);
}

} // namespace
