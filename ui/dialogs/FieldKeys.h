#pragma once

#include <functional>

class QDialog;
class QLineEdit;
class QPushButton;

// Enter arrives as virtual key 13 in the key-down handlers.
inline constexpr int VirtualKeyReturn = 13;
// What a key-down handler receives for the keys no dialog tells apart.
inline constexpr int VirtualKeyNone = 0;

using KeyDownHandler = std::function<void(int virtualKey)>;
using KeyPressHandler = std::function<void(char32_t &character)>;

// Hands each key pressed in a field to its handlers: keyDown with the key's virtual-key
// code, then keyPress with each character the key typed; a character the handler sets to
// 0 is discarded. Enter never reaches the field (so no default button sees it), and Tab
// and Backtab stay the window's focus keys. The field's context menu names no shortcuts,
// as its shortcut keys arrive at keyPress as characters.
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
