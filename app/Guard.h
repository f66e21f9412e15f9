#pragma once

#include <functional>

// Runs a handler where Qt calls into the program. A failure escaping it is shown
// in the error box; anything else, or a failure while showing it, is reported on
// stderr. Nothing goes further: Qt must never see an exception.
void RunGuarded(const std::function<void()> &handler) noexcept;

// A slot for connect(): calls window->*handler through the guard.
template <class Window, class... Args>
auto Guarded(Window *window, void (Window::*handler)(Args...))
{
    return [window, handler](Args... args) { RunGuarded([&] { (window->*handler)(args...); }); };
}
