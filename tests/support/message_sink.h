#pragma once

#include "core/base/handles.h"
#include "tests/support/wait.h"

#include <optional>
#include <ostream>

namespace test
{

struct Posted
{
    UINT message = 0;
    int wParam = 0;
    int lParam = 0;

    bool operator==(const Posted&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Posted& posted)
    {
        return out << std::hex << "0x" << posted.message << std::dec << "(" << posted.wParam << ", " << posted.lParam
                   << ")";
    }
};

// A window for workers to post to. Its private messages wait in the queue until the test takes them.
class MessageSink
{
public:
    HWND Window() const { return m_window.get(); }

    // The oldest message, if one is waiting.
    std::optional<Posted> Take() const
    {
        MSG msg;
        if (!PeekMessageW(&msg, Window(), WM_USER, WM_APP, PM_REMOVE))
            return std::nullopt;
        return Posted{msg.message, static_cast<int>(msg.wParam), static_cast<int>(msg.lParam)};
    }

    // Waits for one; message 0 when none comes.
    Posted Next() const
    {
        std::optional<Posted> posted;
        return WaitUntil([&] { return (posted = Take()).has_value(); }) ? *posted : Posted();
    }

private:
    Unique<HWND, DestroyWindow> m_window{
        CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)};
};

} // namespace test
