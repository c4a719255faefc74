#pragma once

#include <functional>

class QPushButton;
class QWidget;

namespace zarvell {

// Makes Enter (Return or the keypad's) in any of a calculator tab's controls press its
// Calculate button. A field reads its text before the key reaches the tab, so the search
// gets what was typed. The button's tooltip names Enter and Alt+C.
void AddCalculateKeys(QWidget* page, QPushButton* button);

// Makes Alt+C anywhere in the window, the results views included, press the Calculate
// button of the calculator tab shown (currentButton gives it, or null on a tab without
// one). The shortcut takes the key first, so it never reaches a text as a typed "c".
void AddCalculateShortcut(QWidget* window, std::function<QPushButton*()> currentButton);

}  // namespace zarvell
