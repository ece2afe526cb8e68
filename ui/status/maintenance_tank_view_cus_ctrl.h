#pragma once

#include "ui/status/maintenance_tank_view.h"
#include "ui/status/meter_sender.h"

// Shows each maintenance box with a meter, under the name that the profile gives it.
class CMaintenanceTankViewCusCtrl : public CMaintenanceTankView
{
public:
    CMaintenanceTankViewCusCtrl();

private:
    void InitializeBox(int box) override;
    void UpdateBox(int box, const CStatusBuff& record) override;
    void ShowNoLevels() override;
    void EnableGauge(int box, bool enable) override;

    void SetupMeters(int box);

    MeterSender m_meters;
};
