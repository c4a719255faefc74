#include "app/pages/calculator_pages.h"

#include "app/pages/divider_page.h"
#include "app/pages/psu_page.h"
#include "app/pages/value_page.h"

namespace zarvell {

std::vector<CalculatorPage*> MakeCalculatorPages(const NumberSeparators& separators, QWidget* parent)
{
    return {new DividerPage(separators, parent), new PsuPage(separators, parent), new ValuePage(separators, parent)};
}

std::vector<QPushButton*> CalculateButtonsOf(const std::vector<CalculatorPage*>& pages)
{
    std::vector<QPushButton*> buttons;
    for (const CalculatorPage* page : pages)
        buttons.push_back(page->CalculateButton());
    return buttons;
}

}  // namespace zarvell
