#include "comm/cartridges/csic_check.h"

#include "core/log/trace.h"

void CCsicCheck::Start(HWND window)
{
    m_bInWindow = window != nullptr;
    if (const CsicCheckResult result = OnInitDialog(window); result != CSIC_CHECK_OK)
        End(result);
}

CsicCheckResult CCsicCheck::Run(const CTraceScope& trace, LPCWSTR noWindowLine)
{
    if (!m_pWindowLoop || !m_pWindowLoop(*this))
    {
        trace.Write(m_pWindowLoop ? noWindowLine : L"Not create window\n");
        RunWithoutWindow(trace);
    }

    // A check that has not ended by itself has read nothing that could be trusted.
    End(CSIC_CHECK_INTERRUPTED);
    return m_result;
}

void CCsicCheck::RunWithoutWindow(const CTraceScope& trace)
{
    Start(nullptr);
    if (const HANDLE thread = GetChannelThread())
    {
        trace.Write(L"Before WaitObject\n");
        WaitForSingleObject(thread, INFINITE);
        trace.Write(L"After WaitObject\n");
    }
}

void CCsicCheck::End(CsicCheckResult result)
{
    if (m_bEnded.exchange(true))
        return;
    m_result = result;
    // Without a window this may be the channel's own thread.
    StopChannel(m_bInWindow);
}

ChannelCallback CCsicCheck::MakeCallback()
{
    return [this](UINT message, WPARAM wParam, LPARAM lParam) { OnChannelMessage(message, wParam, lParam); };
}
