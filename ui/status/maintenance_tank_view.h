#pragma once

#include "ui/status/status_view_base.h"

#include <array>
#include <memory>

// The one or two boxes that collect waste ink. For a model without any, the band takes no room.
class CMaintenanceTankView : public CStatusViewBase
{
public:
    bool Initialize(HWND window, HMODULE module) override;
    void SetViewStatus(const CPrinterStatus& status, const CProgressInfo& progress) override;

    // For WM_CTLCOLORSTATIC; null for a control that the view does not colour.
    virtual HBRUSH OnCtlColor(HDC /*dc*/, HWND /*control*/) const { return nullptr; }

protected:
    static constexpr int MAX_BOXES = 2;
    using BoxIds = std::array<int, MAX_BOXES>;

    enum class BoxState
    {
        Level, // a percentage
        Full,
        Absent,
        Unknown,
    };

    // `gaugeIds` are the controls that show the levels.
    explicit CMaintenanceTankView(BoxIds gaugeIds);

    virtual void InitializeBox(int box) = 0;
    virtual void UpdateBox(int box, const CStatusBuff& record) = 0;
    // The status does not tell of the model's boxes.
    virtual void ShowNoLevels() {}
    virtual void EnableGauge(int box, bool enable) = 0;

    void SetPicture(int box, SIZE size, UINT bitmapId);
    CWndObject Name(int box) const;
    CWndObject Gauge(int box) const { return Item(m_gaugeIds[box]); }
    int ShownBoxes() const;
    static BoxState StateOf(uint8_t level);
    // Whether the record holds that warning, unless the box has a worse state to show.
    static bool WarnsOf(const CStatusBuff& record, int box, uint8_t warning);

    const int m_nBoxCount;
    const BoxIds m_gaugeIds;
    std::array<CAnimatedPicture, MAX_BOXES> m_Pictures;
    bool m_bValid = false; // the printer has reported the boxes

private:
    void EnableControls(bool enable) override;
    void ShowControls(bool show) override;
    void MoveControls(SIZE offset) override;

    bool HasBoxes() const;
    template <class Action>
    void ForEachControl(Action action) const;
};

// The kind of view that the model asks for.
std::unique_ptr<CMaintenanceTankView> CreateMaintenanceTankView();
