/*
 * Decides from one printer status whether the ordering program should start. WatchInkOrderLevels
 * compares the reported levels with those kept in the registry through CInkOrder, resets the order
 * levels after a refill, tests whether a pop-up is due and stores the levels last. The order is
 * essential: levels stored earlier would hide the refill. OfferInvitation works apart from this
 * and leaves the decision to the smart-ordering library.
 */
#include "ui/ordering/ink_order_watch.h"

#include "comm/status/printer_status.h"
#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/log/trace.h"
#include "ui/ordering/ink_order.h"

#include <algorithm>

namespace
{
// Whether the level is to be compared with earlier and later ones.
bool IsTrackedLevel(uint8_t level, const CStatusBuff& record)
{
    // An unrecognized level counts only while the printer is idle. The three codes below never
    // count, as they tell of a cartridge's state and not of an amount.
    if (level == INK_LEVEL_UNRECOGNIZED)
        return record.GetCurrentStatus() == ST_IDLE;
    return level != INK_LEVEL_END && level != INK_LEVEL_NOT_GENUINE && level != INK_LEVEL_FAULTY;
}

bool IsRefilled(const CInkOrder& order, LPCWSTR key, const CStatusBuff& record, int inkCount)
{
    for (int ink = 0; ink < inkCount; ++ink)
    {
        const uint8_t level = record.m_byInkRemain[ink];
        // One ink that rose is enough. From 40 to 70 is a refill; 40 again, or 30, is not.
        if (IsTrackedLevel(level, record) && level > order.ReadRegDword(key, GetLastLevelValueName(ink)))
            return true;
    }
    return false;
}

void RememberLevels(const CInkOrder& order, LPCWSTR key, const CStatusBuff& record, int inkCount)
{
    for (int ink = 0; ink < inkCount; ++ink)
    {
        // An ink that is not tracked now keeps its older value, so its next usable level is
        // compared with the last usable one.
        if (IsTrackedLevel(record.m_byInkRemain[ink], record))
            order.WriteRegDword(key, GetLastLevelValueName(ink), record.m_byInkRemain[ink]);
    }
}

bool IsHeldBack(const CInkOrder& order, LPCWSTR key, LPCWSTR printerName)
{
    // Only the value 1 holds the pop-up back. The search for an open pop-up comes last and is
    // skipped when a flag already decides.
    return order.GetAlreadyPurchased(key) == TRUE || order.GetDisableState(key) == TRUE ||
           CInkOrder::CheckPopupState(printerName);
}

bool HasLowOrEmptyInk(const CPrinterStatus& status)
{
    auto conditions = UnreportedBytes<MAX_INKS>();
    status.GetInkStatus(INK_STATUS_CONDITIONS, conditions);
    return std::ranges::any_of(
        conditions, [](uint8_t condition) { return condition == CARTRIDGE_LOW || condition == CARTRIDGE_EMPTY; });
}
} // namespace

void WatchInkOrderLevels(CInkOrder& order, const CPrinterStatus& status, LPCWSTR key, LPCWSTR printerName,
                         const CTraceScope& trace)
{
    const CStatusBuff* record = status.GetStatusBuff();
    // Limited by what the printer reports, what the model can hold and how many inks have order
    // levels. The return on 0 is needed, as the minimum below must not be taken of an empty range.
    const int inkCount = record ? std::min<int>({record->m_byInkRemainNum, GetInkCountMax(), MAX_ORDERED_INKS}) : 0;
    if (inkCount == 0)
        return;

    const DWORD lowest = std::ranges::min(std::span(record->m_byInkRemain).first(inkCount));
    // Has to come before GetMinInkOrderLevel, so that the test below sees the new order levels.
    // Clearing the purchase flag lets pop-ups appear again for the new cartridge.
    if (IsRefilled(order, key, *record, inkCount))
    {
        order.SetInkOrderLevels(key, lowest);
        order.SetAlreadyPurchased(key, FALSE);
        order.SetInkReplaced(key, TRUE);
    }

    const DWORD orderLevel = order.GetMinInkOrderLevel(key);
    trace.Write(L"dwLevels = %d.\n", orderLevel);
    // With an order level of 30, a lowest level of 20 is due and one of 30 is not. An ink at 0 is
    // due even without any order level.
    const bool due = lowest == 0 || (orderLevel != CInkOrder::NO_ORDER_LEVEL && orderLevel > lowest);
    if (due && !IsHeldBack(order, key, printerName))
        order.CallInkOrder(status, lowest == 0 ? 0 : order.GetBorderLineBand(lowest));

    RememberLevels(order, key, *record, inkCount);
}

void OfferInvitation(const CInkOrder& order, const CPrinterStatus& status, const CTraceScope& trace)
{
    const CStatusBuff* record = status.GetStatusBuff();
    if (!record)
        return;
    const CBaseInfo& base = GetApp().m_BaseInfo;
    const LONG level = CInkOrder::IsPopupInvitation(base.m_csPrinterName, base.m_csDriverName, base.m_csModelID,
                                                    HasLowOrEmptyInk(status), record->m_bRankField);
    trace.Write(L"PopupLevel is %ld.\n", level);
    if (level != 0)
        order.CallInvitation(status, level);
}
