#pragma once

#include "sim/driver/sample_driver.h"

// Steers the smart-ordering library, from any process. What is set here lies under the maker's registry keys, which
// test::DriverTest clears.
namespace sim
{

// Makes the driver's ordering key, as an installer does in the regions that have a shop.
void InstallOrderingKey(const SamplePrinter& printer = INKJET_400);

// What the pop-ups return, and the level of the invitation. Both are 0 at first.
void SetOrderingAnswer(int answer);
void SetInvitationLevel(int level);

// While it lives, a pop-up stays open: its call is logged and does not return.
class OpenOrderingPopUp
{
public:
    OpenOrderingPopUp();
    ~OpenOrderingPopUp();
};

// For the library itself. The first waits for the end of an OpenOrderingPopUp.
int AwaitOrderingAnswer();
int GetInvitationLevel();

} // namespace sim
