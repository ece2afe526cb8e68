#include "core/config/promo_window.h"

#include "core/base/handles.h"
#include "core/base/window_functions.h"

#include <gtest/gtest.h>

namespace
{

using UniqueWindow = Unique<HWND, DestroyWindow>;

// A string that the program lacks, so the captions begin with the separator.
constexpr UINT NO_TITLE = 17617;

UniqueWindow MakeDialog(LPCWSTR property, LPCWSTR caption)
{
    UniqueWindow window(
        CreateWindowW(L"STATIC", caption, WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr));
    WrapSetProp(window.get(), property);
    return window;
}

TEST(PromoWindow, RaisesThePrintersOwnDialog)
{
    const UniqueWindow first = MakeDialog(L"KOSO_PROMODLG_REZ", L" : A");
    const UniqueWindow second = MakeDialog(L"KOSO_PROMODLG_WW", L" : B");
    const UniqueWindow other = MakeDialog(L"KOSO_PROMODLG_WW", L" : A");

    ActivatePromoDlg(NO_TITLE, NO_TITLE, L"A");
    EXPECT_EQ(GetActiveWindow(), first.get());
    ActivatePromoDlg(NO_TITLE, NO_TITLE, L"B");
    EXPECT_EQ(GetActiveWindow(), second.get());
    ActivatePromoDlg(NO_TITLE, NO_TITLE, L"C");
    EXPECT_EQ(GetActiveWindow(), second.get());
}

} // namespace
