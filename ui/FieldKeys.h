#pragma once

#include <functional>

class QDialog;
class QLineEdit;
class QPushButton;

// The virtual-key code Enter has in the key-down events of the original platform.
inline constexpr int VK_RETURN = 13;
// What a key-down handler receives for the keys no dialog tells apart.
inline constexpr int VK_NONE = 0;

using KeyDownHandler = std::function<void(int virtualKey)>;
using KeyPressHandler = std::function<void(char32_t &character)>;

// Hands a field's keys to its handlers as the original platform did: keyDown with the
// key's virtual-key code, then keyPress with each character the key typed; a character
// the handler sets to 0 is discarded. Enter never reaches the field (so no default
// button sees it), and Tab and Backtab stay the window's focus keys.
void RouteFieldKeys(QLineEdit *field, KeyDownHandler keyDown, KeyPressHandler keyPress);

template <class Window>
void RouteFieldKeys(QLineEdit *field, Window *window, void (Window::*keyDown)(int),
                    void (Window::*keyPress)(char32_t &))
{
    RouteFieldKeys(
        field, [window, keyDown](int key) { (window->*keyDown)(key); },
        [window, keyPress](char32_t &character) { (window->*keyPress)(character); });
}

// Escape does nothing in the dialog (it would close it past the empty test), and
// its OK button is pressed by Enter only without modifiers.
void KeepDialogKeys(QDialog *dialog, QPushButton *ok);
