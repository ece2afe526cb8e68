#pragma once

// The rules that classify a status record with the rows of a model's status-code table.

#include "comm/status/status_record.h"

// The InkStateBits of the first `inkCount` positions, whatever the record's own counts are.
uint64_t GetInkStateMask(const CStatusBuff& record, int inkCount);

// Fills the record's ink state mask and warning mask.
void ComputeStatusMasks(CStatusBuff& record, int inkCount);

// The most urgent warning that the table knows (any, without a table), else the first; 0 when there is none.
uint8_t SelectWarning(std::span<const uint8_t> warnings, std::span<const StatusCodeRow> table);

// Whether a row describes a record, and by which kind of condition.
enum class RowMatch
{
    None,
    Plain,
    PaperSource,
    TankAbsent,
    TankSpent,
};

// `warning` is the record's selected one.
RowMatch MatchStatusCode(const StatusCodeRow& row, const CStatusBuff& record, uint8_t warning, uint64_t inkStateMask);
