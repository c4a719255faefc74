#pragma once

#include <QString>

#include "library/number_format.h"
#include "calculators/stored_property.h"

class QCheckBox;
class QWidget;

// Controls made from their rows in the table of stored controls, which gives their object
// names and their numeric rules.
namespace zarvell {

class NumericField;

[[nodiscard]] QString ObjectName(const StoredProperty& property);

[[nodiscard]] NumericField* MakeStoredField(const StoredProperty& property, double initial, const NumberSeparators& separators,
                                        QWidget* parent);

// A field holding a resistance, which takes shorthand ("4k7") as well.
[[nodiscard]] NumericField* MakeResistanceField(const StoredProperty& property, double initial,
                                            const NumberSeparators& separators, QWidget* parent);

[[nodiscard]] QCheckBox* MakeStoredCheckBox(const StoredProperty& property, const QString& caption, bool initial,
                                            QWidget* parent);

}  // namespace zarvell
