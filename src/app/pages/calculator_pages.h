#pragma once

#include <vector>

#include "library/number_format.h"

class QPushButton;
class QWidget;

namespace zarvell {

class CalculatorPage;

// Every calculator tab, in the order the window shows them.
[[nodiscard]] std::vector<CalculatorPage*> MakeCalculatorPages(const NumberSeparators& separators, QWidget* parent);

// The tab a first start shows: the Resistor Value tab.
[[nodiscard]] CalculatorPage* FirstStartPage(const std::vector<CalculatorPage*>& pages);

[[nodiscard]] std::vector<QPushButton*> CalculateButtonsOf(const std::vector<CalculatorPage*>& pages);

}  // namespace zarvell
