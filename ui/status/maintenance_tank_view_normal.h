#pragma once

#include "ui/status/maintenance_tank_view.h"

// Shows each maintenance box with a percentage, and with a sign on its picture when it needs attention.
class CMaintenanceTankViewNormal : public CMaintenanceTankView
{
public:
    CMaintenanceTankViewNormal();

    // The percentage of a box that is nearly full is red.
    HBRUSH OnCtlColor(HDC dc, HWND control) const override;

private:
    void InitializeBox(int box) override;
    void UpdateBox(int box, const CStatusBuff& record) override;
    void EnableGauge(int box, bool enable) override;

    std::array<bool, MAX_BOXES> m_bNearFull = {};
};
