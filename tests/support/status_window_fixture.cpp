/*
 * Drives the status window from the test's thread while PrStartView blocks on a thread of its own.
 * Open keeps that call and the window it finds, and the waiting, sending and closing methods work
 * on these two, so a window has to be opened before they are used. Driver settings are written
 * before that. Results come back as the headline, the return value of the call, the registry key
 * and the usage file.
 */
#include "tests/support/status_window_fixture.h"

#include "core/app/monitoring_targets.h"
#include "sim/driver/modules/usage_file.h"
#include "sim/driver/start_view.h"

namespace test
{

StatusWindowTest::StatusWindowTest(const sim::SamplePrinter& sample) : m_sample(sample), m_printer(sample.name)
{
    UsePrinter(sample);
    // Usage is counted only for a printer whose serial number is known.
    SetProfileValue(L"SampleDriver", L"CachedSerial", L"AB12");
}

StatusWindowTest::~StatusWindowTest()
{
    // The window waits for its threads, and so for a call that the case has left held.
    sim::library::Heal();
}

void StatusWindowTest::UsePrinter(const sim::SamplePrinter& sample)
{
    m_sample = sample;
    m_printer = sim::Printer(sample.name);
    SetDriverText(L"LocalMonitoringTimer", L"1", sample);
    SetDriverText(L"NetworkMonitoringTimer", L"1", sample);
}

int StatusWindowTest::StartView(int type, const Bytes& request) const
{
    return sim::StartView(EXPORTED(PrStartView), m_sample, type, request);
}

std::optional<int> StatusWindowTest::StartViewElsewhere(int type, const std::optional<sim::PrintJob>& job)
{
    // Type 1 with job 7 gives the arguments "1 7", and without a job just "1".
    return RunProgram(L"start_view.exe", std::to_wstring(type) + (job ? L" " + std::to_wstring(job->Id()) : L""));
}

bool StatusWindowTest::Open(int type, const Bytes& request)
{
    // An earlier call is ended before the new one starts. The type and the request are captured by
    // value, because the thread goes on after Open has returned.
    m_call.emplace([=, this] { return StartView(type, request); });
    m_window = WaitForStatusWindow(*m_call);
    // If the call returned instead, there is no window, and this passes at once.
    Settle();
    return static_cast<bool>(m_window);
}

bool StatusWindowTest::OpenReady()
{
    return Open() && WaitForStatus(L"Ready to print");
}

bool StatusWindowTest::OpenForJob(const sim::PrintJob& job)
{
    return Open(WMX_VIEW_PROGRESS, sim::MakeJobRequest(job)) && WaitUntil([&] { return job.IsFollowed(); });
}

testing::AssertionResult StatusWindowTest::WaitForStatus(LPCWSTR headline) const
{
    if (!WaitUntil([&] { return GetHeadline(m_window).Find(headline) >= 0; }))
        return testing::AssertionFailure() << "the window shows \"" << ToAnsi(GetHeadline(m_window)) << '"';
    // The handler that set the text goes on to the meters and the buttons.
    m_window.Send(WM_NULL);
    return testing::AssertionSuccess();
}

void StatusWindowTest::Settle() const
{
    // A sent message would overtake the posted ones, so a hook watches for a posted one to be fetched.
    constexpr WPARAM MARK = 0x5E771E;
    // Static, because a hook procedure is a plain function and can capture nothing.
    static std::atomic<bool> fetched;
    const HOOKPROC watch = [](int code, WPARAM removal, LPARAM message) CALLBACK -> LRESULT {
        const MSG& seen = *reinterpret_cast<const MSG*>(message);
        // PM_REMOVE leaves out a message that is only peeked at and stays in the queue.
        if (code == HC_ACTION && removal == PM_REMOVE && seen.message == WM_NULL && seen.wParam == MARK)
            fetched = true;
        return CallNextHookEx(nullptr, code, removal, message);
    };

    fetched = false;
    // Set before the mark is posted, or the window could fetch it unseen.
    const Unique<HHOOK, UnhookWindowsHookEx> hook(SetWindowsHookExW(WH_GETMESSAGE, watch, nullptr, m_call->ThreadId()));
    m_window.Post(WM_NULL, MARK);
    // A window that closes meanwhile counts as settled too, as it will not fetch the mark.
    EXPECT_TRUE(WaitUntil([this] { return fetched || !m_window; })) << "The window takes no messages";
}

void StatusWindowTest::SendRequest(const Bytes& request) const
{
    // WM_COPYDATA has to be sent, not posted, as the data must stay valid while the window handles
    // it.
    const COPYDATASTRUCT copy = {.cbData = request.size(), .lpData = const_cast<uint8_t*>(request.data())};
    m_window.Send(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
}

std::optional<int> StatusWindowTest::Close() const
{
    m_window.Close();
    return Result();
}

CRegistryKey StatusWindowTest::PrinterKey(LPCWSTR subkey) const
{
    if (FindTargetKey(m_sample.name).IsEmpty())
        EXPORTED(PrSetRegDefaultValue)(m_sample.name, m_sample.driver, m_sample.port, m_sample.model, nullptr);
    // The key is looked up again, since the registration above may just have made it.
    return {HKEY_CURRENT_USER, FindTargetKey(m_sample.name) + subkey, OPEN_OR_CREATE_KEY, KEY_ALL_ACCESS};
}

DWORD StatusWindowTest::Usage(size_t counter) const
{
    const auto file = sim::ReadUsageFile(m_sample.model, sim::DETAIL_USAGE_FILE);
    return file ? file->counters.at(counter) : 0;
}

} // namespace test
