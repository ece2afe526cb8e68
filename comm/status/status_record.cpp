#include "comm/status/status_record.h"

#include <algorithm>

int CByteList::Add(uint8_t value)
{
    m_Values.push_back(value);
    return GetCount() - 1;
}

void CByteList::RemoveRange(size_t start, size_t count)
{
    if (start >= m_Values.size())
        return;
    const auto first = m_Values.begin() + start;
    m_Values.erase(first, first + std::min(count, m_Values.size() - start));
}

std::span<const uint8_t> CStatusBuff::Warnings() const
{
    return m_WarningList.Values().first(std::min<int>(m_byWarningNum, m_WarningList.GetCount()));
}

std::span<const uint16_t> CStatusBuff::ReportedInkCodes() const
{
    return std::span(m_wInkCode).first(std::min<int>(std::max(m_byInkCodeNum, m_byInkRemainNum), MAX_INKS));
}

int CStatusBuff::MaintenanceBoxCount() const
{
    if (m_byMainteBoxLen == 0 || m_byMainteBoxEntrySize == 0)
        return 0;
    return std::min((m_byMainteBoxLen - 1) / m_byMainteBoxEntrySize, MAX_MAINTENANCE_BOXES);
}

uint8_t CStatusBuff::InkState(int ink) const
{
    if (ink < 0 || ink >= MASKED_INKS)
        return 0;
    return static_cast<uint8_t>(m_qwInkStateMask >> ink * INK_STATE_BITS);
}

uint8_t CStatusBuff::InkWarnings(int ink) const
{
    if (ink < 0 || ink >= MASKED_INKS)
        return 0;
    return m_qwWarningMask >> ink * INK_WARNING_BITS & ((1 << INK_WARNING_BITS) - 1);
}
