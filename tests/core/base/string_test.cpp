#include "core/base/string.h"

#include "tests/support/print_string.h"

#include <gtest/gtest.h>

TEST(String, CopiesShareABlockUntilOneChanges)
{
    const CString original = L" shared ";
    void (*const changes[])(CString&) = {[](CString& s) { s.SetAt(0, L'x'); },
                                         [](CString& s) { s.MakeUpper(); },
                                         [](CString& s) { s.TrimLeft(); },
                                         [](CString& s) { s.TrimRight(); },
                                         [](CString& s) { s += L'!'; },
                                         [](CString& s) { s.Replace(L"a", L"o"); },
                                         [](CString& s) { s = L"new"; },
                                         [](CString& s) { s.ReleaseBuffer(2); },
                                         [](CString& s) { *s.GetBuffer(0) = L'x'; }};
    for (const auto change : changes)
    {
        CString copy = original;
        ASSERT_EQ(copy.GetString(), original.GetString());
        change(copy);
        EXPECT_NE(copy, original);
        EXPECT_EQ(original, L" shared ");
    }
}

TEST(String, TakesItsOwnTextAsAnArgument)
{
    CString text = L"abc";
    text += text;
    EXPECT_EQ(text, L"abcabc");
    text = text.GetString() + 4;
    EXPECT_EQ(text, L"bc");
    text.Format(L"%s-%s", text, text);
    EXPECT_EQ(text, L"bc-bc");
}

TEST(String, PositionsAreCutToTheText)
{
    const CString text = L"abcdef";
    EXPECT_EQ(text.Left(-1), text);
    EXPECT_EQ(text.Right(-1), text);
    EXPECT_EQ(text.Right(2), L"ef");
    EXPECT_EQ(text.Mid(4, 9), L"ef");
    EXPECT_EQ(text.Mid(7).GetString(), CString().GetString());
    EXPECT_EQ(text.Find(L"a", 7), -1);
}

TEST(String, ComparesByCodeUnitAndFoldsOnlyAscii)
{
    EXPECT_EQ(CString(L"a").Compare(L"B"), 1);
    EXPECT_EQ(CString(L"a").CompareNoCase(L"A"), 0);
    EXPECT_EQ(CString(L"ä").CompareNoCase(L"Ä"), 0x20);
    EXPECT_EQ(CString().Compare(nullptr), 0);
}

TEST(String, ReplaceMakesOnePass)
{
    CString text = L"a\nb\n";
    EXPECT_EQ(text.Replace(L"\n", L"\r\n"), 6);
    EXPECT_EQ(text.Replace(L"", L"x"), 0);
    EXPECT_EQ(text.Replace(L"%ink%", L"x"), 0);
    EXPECT_EQ(text, L"a\r\nb\r\n");
}

TEST(String, FormatHasWindowsMeaningAndNoLimit)
{
    EXPECT_EQ(FormatString(L"%s %hs %S %03d", L"wide", "narrow", "too", 7), L"wide narrow too 007");
    EXPECT_EQ(FormatString(L"%3000.1s", L"abc"), CString(L' ', 2999) + L"a");
}

TEST(String, LoadsResourcesOfAnyLength)
{
    EXPECT_EQ(CString(MAKEINTRESOURCEW(1)), L"Ink %d");
    EXPECT_EQ(LoadResourceString(2).GetLength(), 600);

    CString text;
    text.Format(1, 5);
    EXPECT_EQ(text, L"Ink 5");
    EXPECT_FALSE(text.LoadString(3));
    EXPECT_TRUE(text.IsEmpty());
}

TEST(String, ConvertsWithTheAnsiCodePage)
{
    CString text("caf");
    text += '\xE9';
    EXPECT_EQ(text, L"caf\xFFE9");

    char tooSmall[3] = "xx";
    EXPECT_EQ(WideToAnsi(nullptr, L"abc", 0), 4);
    EXPECT_EQ(WideToAnsi(tooSmall, L"abc", sizeof tooSmall), 0);
    EXPECT_STREQ(tooSmall, "");
}
