#pragma once

#include "settings/stored_values.h"

class QWidget;

// Reads and sets a stored property on the window's control of the same name.
namespace zarvell {

// Applies a restored value as a user's change would: a check box or radio button whose
// state changes fires its handlers; a radio button follows the same rule as zarvell-cli
// (RestoredSelection). A value the control cannot take is skipped.
void ApplyStoredValue(QWidget& form, const StoredProperty& property, const StoredValue& value);

[[nodiscard]] StoredValue StoredValueOf(const QWidget& form, const StoredProperty& property);

}  // namespace zarvell
