#pragma once

#include "sim/driver/model/model_change.h"

#include <vector>

// The tables of a sample model, each with its end row if it has one.
namespace sim
{
std::vector<StatusCodeRow> StatusCodeTable();
std::vector<OldStatusCodeRow> OldStatusCodeTable();
std::vector<StatusInfoEntry> StatusInfoTable(const ModelValues& model);
std::vector<PrinterBmpRow> PrinterBmpTable();
std::vector<MonitorSettingRow> MonitorSettingTable();

std::vector<CsicCheckRow> CsicCheckTable(const ModelValues& model);
std::vector<ColorNotifyRow> ColorNotifyTable(const ModelValues& model);
std::vector<InkConditionRow> InkConditionTable(const ModelValues& model);
std::vector<InkReportRow> InkErrorTable(const ModelValues& model);
std::vector<InkReportRow> InkWarningTable(const ModelValues& model);
// The texts of the inks follow `firstTextId` in ink order.
std::vector<InkCartRow> CartridgeTable(const ModelValues& model, int firstTextId);
std::vector<InkStatusRow> InkStatusTable(const ModelValues& model);
std::vector<CartColorRow> CartColorTable(const ModelValues& model);

int InkGrayOutCode(const ModelValues& model);
} // namespace sim
