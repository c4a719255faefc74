#pragma once

#include <QString>

#include "library/number_format.h"
#include "settings/stored_properties.h"

class QCheckBox;
class QWidget;

// Controls made from their rows in the table of stored controls, which gives their object
// names and their numeric rules.
namespace zarvell {

class CalcEdit;

[[nodiscard]] QString ObjectName(const TStoredProperty& property);

[[nodiscard]] CalcEdit* MakeStoredField(const TStoredProperty& property, double initial, const TSeparators& separators,
                                        QWidget* parent);

[[nodiscard]] QCheckBox* MakeStoredCheckBox(const TStoredProperty& property, const QString& caption, bool initial,
                                            QWidget* parent);

}  // namespace zarvell
