/*
 * Works out a radio column's selection after one button is restored; clearing an unselected button
 * changes nothing.
 */
#include "settings/stored_inputs.h"

namespace zarvell {

std::optional<TArrangement> RestoredSelection(std::optional<TArrangement> current, TArrangement button, bool checked)
{
    if (checked)
        return button;
    return current == button ? std::nullopt : current;
}

}  // namespace zarvell
