#pragma once

#include "sim/windows/import_redirect.h"

namespace sim
{

// For its lifetime, the module sees every print queue offline or paused when told so, and can put that right through
// SetPrinterW: Wine keeps neither state. One at a time, and not for the running program.
class QueueState
{
public:
    explicit QueueState(HMODULE module);

    void SetOffline(bool offline) const;
    void SetPaused(bool paused) const;
    bool IsOffline() const;
    bool IsPaused() const;

private:
    ImportRedirect m_get;
    ImportRedirect m_set;
};

} // namespace sim
