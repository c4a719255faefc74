#pragma once

class QPushButton;
class QWidget;

namespace zarvell {

// Makes the keyboard press a calculator tab's Calculate button: Enter (Return or the
// keypad's) in any of the tab's controls, or Alt+C anywhere on the tab. A field reads
// its text before the key reaches the tab, so the search gets what was typed. The
// button's tooltip names both keys.
void AddCalculateKeys(QWidget* page, QPushButton* button);

}  // namespace zarvell
