/*
 * Folds one restored radio button into its column's selection; an empty selection stays empty when
 * the button is unchecked.
 */
#include "calculators/stored_inputs.h"

namespace zarvell {

std::optional<ArrangementKind> RestoredSelection(std::optional<ArrangementKind> current, ArrangementKind button, bool checked)
{
    if (checked)
        return button;
    return current == button ? std::nullopt : current;
}

}  // namespace zarvell
