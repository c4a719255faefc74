#include "app/pages/calculator_pages.h"

#include <algorithm>

#include "app/pages/described_page.h"
#include "app/pages/divider_page.h"
#include "app/pages/psu_page.h"
#include "app/pages/value_page.h"
#include "calculators/calculator_registry.h"

namespace zarvell {

// The tabs laid out by hand come first, in the window's order; every other calculator of
// the registry gets a tab made from its description, in the registry's order.
std::vector<CalculatorPage*> MakeCalculatorPages(const NumberSeparators& separators, QWidget* parent)
{
    std::vector<CalculatorPage*> pages{new DividerPage(separators, parent), new PsuPage(separators, parent),
                                       new ValuePage(separators, parent)};
    for (const CalculatorDescription* calculator : Calculators()) {
        const bool laidOut = std::any_of(pages.begin(), pages.end(), [calculator](const CalculatorPage* page) {
            return &page->Description() == calculator;
        });
        if (!laidOut)
            pages.push_back(new DescribedPage(*calculator, separators, parent));
    }
    return pages;
}

CalculatorPage* FirstStartPage(const std::vector<CalculatorPage*>& pages)
{
    for (CalculatorPage* page : pages)
        if (qobject_cast<ValuePage*>(page) != nullptr)
            return page;
    return pages.front();
}

std::vector<QPushButton*> CalculateButtonsOf(const std::vector<CalculatorPage*>& pages)
{
    std::vector<QPushButton*> buttons;
    for (const CalculatorPage* page : pages)
        buttons.push_back(page->CalculateButton());
    return buttons;
}

}  // namespace zarvell
