#pragma once

#include <utility>

// Runs an action on every way out of a scope:  const ScopeExit restore([&] { SetCursor(previous); });
template <typename Action>
class [[nodiscard]] ScopeExit
{
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_action(); }

private:
    Action m_action;
};
