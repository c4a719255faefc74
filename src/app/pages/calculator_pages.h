#pragma once

#include <vector>

#include "library/number_format.h"

class QPushButton;
class QWidget;

namespace zarvell {

class CalculatorPage;

// Every calculator tab, in the order the window shows them.
[[nodiscard]] std::vector<CalculatorPage*> MakeCalculatorPages(const NumberSeparators& separators, QWidget* parent);

[[nodiscard]] std::vector<QPushButton*> CalculateButtonsOf(const std::vector<CalculatorPage*>& pages);

}  // namespace zarvell
