#pragma once

#include "core/base/string.h"
#include "ui/preferences/preference_target.h"

#include <windows.h>

// The two services that go with the monitoring of a shared printer.
enum class SharedService
{
    StatusAgent,
    Communication,
};

enum class ServiceState
{
    NoManager = -2,
    NotInstalled = -1,
    Unknown = 0,
    Installed = 1, // but not running
    Running = 2,
};

enum class ServiceResult
{
    SourceNotOpened = -3,
    SourceNotReadable = -2,
    Failed = -1,
    UpToDate = 0,
    Done = 1,
    Outdated = 1,
};

// One of those services and its program. The service runs from a copy of the driver's program, so that the driver's
// folder stays free to be replaced; the copy installs and removes the service itself. For the communication service
// the operations are traced as ChkKxSrp and SetKxSrp.
class CServiceProgram
{
public:
    CServiceProgram(SharedService service, const PreferenceTarget& target);

    ServiceState ChkSRP() const;

    // Starts the program that installs or removes the service, and does not wait for it.
    ServiceResult SetSRP(bool on) const;

    // Whether the copy is Outdated or UpToDate.
    ServiceResult CheckServiceProgramCopy() const;

    // Removes the service and installs it from a new copy, when the copy is outdated.
    ServiceResult UpdateServiceProgram() const;

private:
    struct Kind;

    CString GetSourcePath() const;
    CString GetDestinationPath(const CString& source) const;

    const Kind* m_pKind;
    PreferenceTarget m_target;
    CString m_csServiceName; // as the driver defines it, so it may be empty
};
