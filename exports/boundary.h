#pragma once

#include <utility>

// Runs an export's body. No exception may reach a caller written in C, so one (in practice: no memory) becomes the
// export's own failure result.
template <typename Body>
auto GuardExport(decltype(std::declval<Body&>()()) failureResult, Body body) noexcept
{
    try
    {
        return body();
    }
    catch (...)
    {
        return failureResult;
    }
}

// Sets the outputs that the caller asked for to zero or null, so that every failure leaves them defined.
template <typename... Outputs>
void ClearOutputs(Outputs*... outputs) noexcept
{
    ((outputs ? void(*outputs = {}) : void()), ...);
}

// For an export without a result.
template <typename Body>
void GuardExport(Body body) noexcept
{
    try
    {
        body();
    }
    catch (...)
    {
    }
}
