#pragma once

#include "core/base/handles.h"

#include <windows.h>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace sim
{

// Holds the lock on the one `State` that all processes have in common under `State::NAME`. It starts as zero bytes and
// lasts as long as any module that has touched it.
template <class State>
class SharedState
{
    static_assert(std::is_trivially_copyable_v<State>);

public:
    SharedState() { WaitForSingleObject(GetMemory().mutex.get(), INFINITE); }
    ~SharedState() { ReleaseMutex(GetMemory().mutex.get()); }
    SharedState(const SharedState&) = delete;
    SharedState& operator=(const SharedState&) = delete;

    State* operator->() const { return static_cast<State*>(GetMemory().view.get()); }
    State& operator*() const { return *operator->(); }

private:
    struct Memory
    {
        UniqueHandle mutex{CreateMutexW(nullptr, FALSE, (std::wstring(State::NAME) + L"Lock").c_str())};
        UniqueHandle mapping{
            CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(State), State::NAME)};
        UniqueMappedView view{MapViewOfFile(mapping.get(), FILE_MAP_WRITE, 0, 0, sizeof(State))};
    };

    static const Memory& GetMemory()
    {
        static const Memory memory;
        if (!memory.mutex || !memory.view)
            throw std::runtime_error("A stand-in's common memory cannot be mapped");
        return memory;
    }
};

} // namespace sim
