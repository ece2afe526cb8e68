#include "core/base/handles.h"

#include <gtest/gtest.h>

namespace
{
// A caller's own failure, which it examines after its owners have gone.
constexpr DWORD CALLERS_ERROR = ERROR_PRINTER_NOT_FOUND;

// An event that refuses to be closed, so that every close of its owner fails and sets an error of its own.
class UnclosableEvent
{
public:
    UnclosableEvent()
    {
        SetHandleInformation(m_handle, HANDLE_FLAG_PROTECT_FROM_CLOSE, HANDLE_FLAG_PROTECT_FROM_CLOSE);
    }
    ~UnclosableEvent()
    {
        SetHandleInformation(m_handle, HANDLE_FLAG_PROTECT_FROM_CLOSE, 0);
        CloseHandle(m_handle);
    }
    HANDLE get() const { return m_handle; }

private:
    const HANDLE m_handle = CreateEventW(nullptr, TRUE, FALSE, nullptr);
};

TEST(Unique, EveryWayOfClosingKeepsTheLastError)
{
    const UnclosableEvent event, other;
    ASSERT_FALSE(CloseHandle(event.get()));
    ASSERT_EQ(GetLastError(), DWORD{ERROR_INVALID_HANDLE}) << "the close fails and says so";

    using Close = void (*)(HANDLE, HANDLE);
    const std::pair<const char*, Close> closes[] = {
        {"reset",
         [](HANDLE handle, HANDLE) {
             UniqueHandle owner(handle);
             SetLastError(CALLERS_ERROR);
             owner.reset();
         }},
        {"reset to another handle, which the destructor closes",
         [](HANDLE handle, HANDLE another) {
             UniqueHandle owner(handle);
             SetLastError(CALLERS_ERROR);
             owner.reset(another);
         }},
        {"assignment",
         [](HANDLE handle, HANDLE) {
             UniqueHandle owner(handle);
             SetLastError(CALLERS_ERROR);
             owner = UniqueHandle();
         }},
        {"destructor",
         [](HANDLE handle, HANDLE) {
             const UniqueHandle owner(handle);
             SetLastError(CALLERS_ERROR);
         }},
        {"put",
         [](HANDLE handle, HANDLE) {
             UniqueHandle owner(handle);
             SetLastError(CALLERS_ERROR);
             owner.put();
         }},
    };
    for (const auto& [way, close] : closes)
    {
        close(event.get(), other.get());
        EXPECT_EQ(GetLastError(), CALLERS_ERROR) << way;
    }
}
} // namespace
