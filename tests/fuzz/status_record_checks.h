#pragma once

#include "comm/status/status_lookup.h"

#include <cstdlib>

// Whatever a decoder accepts, the record's readers must be able to trust its counts and levels.
inline void CheckDecodedRecord(CStatusBuff& record)
{
    if (record.m_byInkRemainNum > MAX_INKS || record.m_byInkCodeNum > MAX_INKS ||
        record.m_byWarningNum > record.m_WarningList.GetCount() || record.m_StatusList.GetCount() == 0)
        abort();
    for (const uint8_t level : record.m_byInkRemain)
    {
        if (level > INK_LEVEL_FULL && level < INK_LEVEL_FAULTY)
            abort();
    }

    ComputeStatusMasks(record, MAX_INKS);
    const StatusCodeRow row = {.error = record.GetCurrentError(), .condition1 = CONDITION_BOX1_SET};
    MatchStatusCode(row, record, SelectWarning(record.Warnings(), {&row, 1}), record.m_qwInkStateMask);
}
