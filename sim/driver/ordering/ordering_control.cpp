/*
 * Passes the test's wishes to the ordering library through values in the current user's registry,
 * which is why setter and reader may live in different processes. The pop-up functions wait in
 * AwaitOrderingAnswer while the stay-open value is set, looking again every POLL_MS.
 */
#include "sim/driver/ordering/ordering_control.h"

#include "core/base/handles.h"

#include <string>

namespace sim
{
namespace
{
constexpr wchar_t CONTROL_KEY[] = L"Software\\KOLVE\\SampleOrdering";
constexpr wchar_t ANSWER[] = L"Answer";
constexpr wchar_t INVITATION[] = L"Invitation";
constexpr wchar_t STAY_OPEN[] = L"StayOpen";
constexpr DWORD POLL_MS = 20;

void Write(LPCWSTR name, int value)
{
    RegSetKeyValueW(HKEY_CURRENT_USER, CONTROL_KEY, name, REG_DWORD, &value, sizeof value);
}

// A missing value leaves the 0 in place, so nothing has to be set up beforehand.
int Read(LPCWSTR name)
{
    int value = 0;
    DWORD size = sizeof value;
    RegGetValueW(HKEY_CURRENT_USER, CONTROL_KEY, name, RRF_RT_REG_DWORD, nullptr, &value, &size);
    return value;
}
} // namespace

// Only the key is made, without values. It lies under the local machine, unlike the other
// settings.
void InstallOrderingKey(const SamplePrinter& printer)
{
    UniqueRegKey key;
    RegCreateKeyW(HKEY_LOCAL_MACHINE, (L"Software\\KOLVE\\" + std::wstring(printer.driver) + L" IO_URL").c_str(),
                  key.put());
}

void SetOrderingAnswer(int answer)
{
    Write(ANSWER, answer);
}

void SetInvitationLevel(int level)
{
    Write(INVITATION, level);
}

// The value is a flag, not a count: with two of these objects alive, the end of either lets the
// pop-ups return.
OpenOrderingPopUp::OpenOrderingPopUp()
{
    Write(STAY_OPEN, TRUE);
}

OpenOrderingPopUp::~OpenOrderingPopUp()
{
    Write(STAY_OPEN, FALSE);
}

// The answer is read after the wait, so one that is set while the pop-up is open still counts.
int AwaitOrderingAnswer()
{
    while (Read(STAY_OPEN))
        Sleep(POLL_MS);
    return Read(ANSWER);
}

int GetInvitationLevel()
{
    return Read(INVITATION);
}

} // namespace sim
