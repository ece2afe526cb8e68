// The driver's smart-ordering library. In place of showing a window, each function adds a run to the recorder's log:
// its own name as the program, and its arguments, joined by "|", as the command line. The ink pop-ups log their inks
// as the parameter file, one to a line: "code level colour condition <what to order>".

#include "sim/driver/ordering/ordering_control.h"
#include "sim/programs/recorder_log.h"
#include "ui/ordering/smart_ordering_api.h"

#include <span>
#include <type_traits>

namespace sim
{
namespace
{
using std::to_wstring;

std::wstring DescribeInks(const IoSmrtInfo& info)
{
    std::wstring lines;
    for (const IoIcInfo& ink : std::span(info.pInks, info.dwInkCount))
    {
        for (const BYTE field : {ink.nM1, ink.nRem, ink.nNotyfyColor, ink.byCondition})
            lines += to_wstring(field) + L' ';
        lines += L'<' + std::wstring(ink.lpTCode) + L">\n";
    }
    return lines;
}

// A reply comes without its size, so only the start of its header is logged.
std::wstring DescribeStatus(const BYTE* status)
{
    constexpr size_t LOGGED_BYTES = 7;
    return status ? std::wstring(status, status + LOGGED_BYTES) : L"null";
}
} // namespace

extern "C" LONG WINAPI FY08DunekaIsAllowInvitationW(LPCWSTR printer, LPCWSTR driver, LPCWSTR model, BOOL lowInk,
                                                    BOOL hasRank, DWORD reserved)
{
    RecordCall(L"FY08DunekaIsAllowInvitationW",
               {printer, driver, model, to_wstring(lowInk), to_wstring(hasRank), to_wstring(reserved)});
    return GetInvitationLevel();
}

extern "C" int WINAPI FY07DunekaPopupW(LPCWSTR printer, LPCWSTR bitmaps, LPCWSTR resources, const IoSmrtInfo* info)
{
    RecordCall(L"FY07DunekaPopupW", {printer, bitmaps, resources, info->lpMode, to_wstring(info->dwFormat)},
               DescribeInks(*info));
    return AwaitOrderingAnswer();
}

extern "C" int WINAPI FY09DunekaPopupW(LPCWSTR printer, LPCWSTR bitmaps, LPCWSTR resources, const IoSmrtInfo* info,
                                       const BYTE* status, DWORD genuine)
{
    RecordCall(L"FY09DunekaPopupW",
               {printer, bitmaps, resources, info->lpMode, to_wstring(info->dwFormat), DescribeStatus(status),
                to_wstring(genuine)},
               DescribeInks(*info));
    return AwaitOrderingAnswer();
}

extern "C" int WINAPI FY09DunekaMaintenancePopUpW(LPCWSTR printer, LPCWSTR bitmaps, LPCWSTR resources)
{
    RecordCall(L"FY09DunekaMaintenancePopUpW", {printer, bitmaps, resources});
    return AwaitOrderingAnswer();
}

extern "C" int WINAPI FY11DunekaMaintenancePopUpW(LPCWSTR printer, LPCWSTR bitmaps, LPCWSTR resources, DWORD value)
{
    RecordCall(L"FY11DunekaMaintenancePopUpW", {printer, bitmaps, resources, to_wstring(value)});
    return AwaitOrderingAnswer();
}

static_assert(std::is_same_v<decltype(&FY08DunekaIsAllowInvitationW), IsAllowInvitationFn>);
static_assert(std::is_same_v<decltype(&FY07DunekaPopupW), DunekaPopupFY07Fn>);
static_assert(std::is_same_v<decltype(&FY09DunekaPopupW), DunekaPopupFY09Fn>);
static_assert(std::is_same_v<decltype(&FY09DunekaMaintenancePopUpW), MaintenancePopUpFY09Fn>);
static_assert(std::is_same_v<decltype(&FY11DunekaMaintenancePopUpW), MaintenancePopUpFY11Fn>);

} // namespace sim
