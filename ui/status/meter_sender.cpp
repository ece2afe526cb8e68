/*
 * Sends codes to the meters of a window, with the sender itself as the parameter block. The
 * methods that set parameters write them into the block and leave them there, so later sends carry
 * them too.
 */
#include "ui/status/meter_sender.h"

#include "core/app/model_info.h"

#include <algorithm>

namespace
{
// A block of its own, so that setting the background does not disturb the values of the view's
// block.
constexpr InkMeterParam WHITE_BACKGROUND = {.values = {RGB(255, 255, 255)}};

void SendCode(HWND window, int meterId, uint32_t code, const InkMeterParam* block)
{
    SendDlgItemMessageW(window, meterId, WM_INK_METER, code, reinterpret_cast<LPARAM>(block));
}
} // namespace

void MeterSender::Send(int meterId, uint32_t code) const
{
    SendCode(window, meterId, code, this);
}

void MeterSender::SendWithoutBlock(int meterId, uint32_t code) const
{
    SendCode(window, meterId, code, nullptr);
}

void MeterSender::SendWithParams(int meterId, uint32_t code, int32_t newParamA, int32_t newParamB)
{
    paramA = newParamA;
    paramB = newParamB;
    Send(meterId, code);
}

void MeterSender::SendGrayOut(int meterId) const
{
    Send(meterId, GetPrinterDependInfoManager().GetInkGrayOut());
}

void MeterSender::GrayOutPlain(int meterId)
{
    paramA = FALSE;
    SendGrayOut(meterId);
}

void MeterSender::GrayOutWithIcon(int meterId, bool showIcon, bool iconIsError)
{
    paramA = showIcon;
    paramB = iconIsError;
    SendGrayOut(meterId);
}

void MeterSender::PrepareSetup(int meterId, int32_t kind, int32_t newEntry, int32_t newHeightPercent)
{
    // This replaces a count in values[0], which stays lost until a caller writes it again.
    values[0] = kind;
    entry = newEntry;
    heightPercent = newHeightPercent;
    paramA = FALSE;
    paramB = METER_NO_COMMAND;
    SendCode(window, meterId, METER_SET_BACKGROUND, &WHITE_BACKGROUND);
}

void MeterSender::ResetValues(int32_t count)
{
    // Clearing comes first, as it also wipes values[0].
    std::ranges::fill(values, 0);
    values[0] = count;
}
