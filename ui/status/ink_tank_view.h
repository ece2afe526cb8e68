#pragma once

#include "core/config/ink_info.h"
#include "ui/status/meter_sender.h"
#include "ui/status/status_view_base.h"

#include <bitset>
#include <span>

// A meter for each ink, with its name and cartridge code. The model's tables say which meter shows what, and how.
class CInkTankView : public CStatusViewBase
{
public:
    // Registers the meter classes for the resource module: the view is built before the window and outlives it.
    CInkTankView();
    ~CInkTankView() override;

    bool Initialize(HWND window, HMODULE module) override;
    SIZE GetSize() const override;
    void SetViewStatus(const CPrinterStatus& status, const CProgressInfo& progress) override;

    // Shows the cartridge codes of the printer's "ia" reply.
    void ChangeDispTcode(const CString& reply) const;

    // For WM_CTLCOLORSTATIC: a white background, and red for the text about cartridges that are not genuine.
    HBRUSH OnCtlColor(HDC dc, HWND control) const;

    static std::span<const InkConditionRow> GetpInkConditionIDTable();
    static std::span<const InkReportRow> GetpInkErrReportIDTable();
    static std::span<const InkReportRow> GetpInkWrnReportIDTable();

private:
    using InkSet = std::bitset<MAX_INKS>;

    enum class Report
    {
        Warning,
        Error,
    };

    void EnableControls(bool enable) override;
    void ShowControls(bool show) override;
    void MoveControls(SIZE offset) override;

    // The frame round the meters; the detail mode has its own.
    CWndObject Group() const;
    void EnableCaptions(bool enable) const;
    void EnableInfoButton(const CPrinterStatus& status) const;

    void FindSelectableInks();
    void SetInkKinds();
    void SetInkNames() const;
    void FollowCartridges(const CStatusBuff& record);
    void FollowSelectedInk(uint8_t selected);
    void SetInkNonGenuineStr(const CPrinterStatus& status);
    void ShowNonGenuineText(bool show) const;
    bool FillNonGenuineText(UINT textId) const;

    void ShowNoLevels(const CPrinterStatus& status);
    void GrayOutMeters();
    InkSet TakeLevels(const CStatusBuff& record);
    void DrawLevels(InkSet inks);
    void MarkMeters(Report report, uint64_t mask);
    void DisableUnUsedTank(int ink);
    bool IsSelectable(int ink) const;
    bool IsUnused(int ink) const;
    bool IsUnusedMeter(std::span<const InkReportRow> table, int meterId) const;

    const HMODULE m_hClassModule;
    const int m_nInkColorNum;
    MeterSender m_meters;
    int m_iDetailHeight = 0;
    bool m_bMetersActive = false;
    bool m_bDetailCsicGrp = true; // the text about cartridges has something to say
    bool m_bInfoButton = true;
    InkCodes m_inkCodes = {};
    std::array<uint8_t, MAX_INKS> m_inkSizes = UnreportedBytes<MAX_INKS>();
    std::span<const InkConditionRow> m_conditions;
    std::span<const InkReportRow> m_errorReports;
    std::span<const InkReportRow> m_warningReports;

    // Two inks may share a row of nozzles; the one that is not selected is greyed.
    bool m_bSelectableInks = false;
    int m_nSelFirst = 0;
    int m_nSelSecond = 0;
    uint8_t m_bySelectedInk = 0;
};

// Whether the model's kind of cartridges has a word for genuine ink below the meters, in every form.
bool AlwaysRecommendsGenuineInk();
