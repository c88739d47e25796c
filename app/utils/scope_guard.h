#pragma once

#include <utility>

// Runs its action when the scope ends, however it ends (return, co_return, any throw). Busy flags
// ("isSaving") are reset through one of these so a failure of any kind can never leave them set.
template <typename F>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(F action) : _action(std::move(action)) {}
    ~ScopeGuard()
    {
        if (_armed)
            _action();
    }
    ScopeGuard(const ScopeGuard &) = delete;
    ScopeGuard &operator=(const ScopeGuard &) = delete;

    void dismiss() { _armed = false; }

private:
    F _action;
    bool _armed = true;
};
