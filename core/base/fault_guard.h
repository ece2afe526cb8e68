#pragma once

#include <windows.h>

#include <optional>
#include <type_traits>

// The code of the structured exception that ended the call, or nothing when it returned.
std::optional<DWORD> CatchStructuredException(void (*call)(void*) noexcept, void* context);

// Calls foreign code and survives a fault or an RPC exception inside it:
//
//     const int result = GuardedCall([&] { return kxClose(handle); }).value_or(KXER_EXCEPTION);
//
// Gives the call's result, or nothing after an exception; for a call without a result, whether it returned. The way out
// of a fault runs no destructors, so the lambda holds the bare call and no object that has one.
template <typename Call>
auto GuardedCall(Call call, DWORD* exceptionCode = nullptr)
{
    using Result = std::invoke_result_t<Call&>;
    if constexpr (std::is_void_v<Result>)
    {
        const auto invoke = [](void* context) noexcept { (*static_cast<Call*>(context))(); };
        const std::optional<DWORD> code = CatchStructuredException(invoke, &call);
        if (code && exceptionCode)
            *exceptionCode = *code;
        return !code;
    }
    else
    {
        std::optional<Result> result;
        GuardedCall([&] { result = call(); }, exceptionCode);
        return result;
    }
}
