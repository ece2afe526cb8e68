/*
 * Unpacks a byte block into switches that turn functions off. A byte of 0 turns its function off,
 * while each notification item takes one bit of two shared bytes.
 */
#include "core/driver/function_switches.h"

namespace
{

constexpr uint8_t LATEST_VERSION = 1;

enum SwitchByte : size_t
{
    VERSION_BYTE = 0,
    PROMOTION_BYTE = 3,
    TRAY_ICON_BYTE = 4,
    ORDER_POPUP_BYTE = 5,
    NOTIFY_LOW_BYTE = 6,
    NOTIFY_HIGH_BYTE = 7,
    SUPPORT_LINK_BYTE = 8,
    INK_ORDER_BUTTON_BYTE = 9,
};

struct NotifyBit
{
    int item;
    SwitchByte byte;
    int bit;
};

constexpr NotifyBit NOTIFY_BITS[] = {
    {9, NOTIFY_LOW_BYTE, 2},    {11, NOTIFY_LOW_BYTE, 1},   {12, NOTIFY_LOW_BYTE, 0},  {13, NOTIFY_LOW_BYTE, 6},
    {15, NOTIFY_LOW_BYTE, 4},   {16, NOTIFY_LOW_BYTE, 5},   {501, NOTIFY_LOW_BYTE, 3}, {17, NOTIFY_LOW_BYTE, 7},
    {502, NOTIFY_HIGH_BYTE, 0}, {503, NOTIFY_HIGH_BYTE, 1},
};

} // namespace

std::optional<FunctionSwitches> ParseFunctionSwitches(ByteSpan data)
{
    // Empty data passes this check and yields the defaults, with nothing turned off.
    if (!data.empty() && data[VERSION_BYTE] > LATEST_VERSION)
        return std::nullopt;

    const auto isOff = [&](SwitchByte byte) { return byte < data.size() && data[byte] == 0; };
    FunctionSwitches switches;
    switches.promotionOff = isOff(PROMOTION_BYTE);
    switches.trayIconOff = isOff(TRAY_ICON_BYTE);
    switches.orderPopupOff = isOff(ORDER_POPUP_BYTE);
    switches.supportLinkOff = isOff(SUPPORT_LINK_BYTE);
    switches.inkOrderButtonOff = isOff(INK_ORDER_BUTTON_BYTE);

    // Both notification bytes must be present: 7 bytes of data include the low one, yet no item is
    // turned off.
    if (data.size() <= NOTIFY_HIGH_BYTE)
        return switches;
    for (const NotifyBit& notify : NOTIFY_BITS)
    {
        // A clear bit turns the item off; for item 501 the test is data[6] & 8.
        if ((data[notify.byte] & 1 << notify.bit) == 0)
            switches.notifyItemsOff.push_back(notify.item);
    }
    return switches;
}
