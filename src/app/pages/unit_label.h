#pragma once

#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

namespace zarvell {

class NumericField;

// The bold unit beside a numeric field: "R" for ohms, "%", "V", "uA".
[[nodiscard]] QLabel* MakeUnitLabel(const QString& unit, QWidget* parent);

// One row of a group: "label:" on the left, the field, and its unit when there is one.
void AddFieldRow(QGridLayout* grid, int row, const QString& label, NumericField* field, const QString& unit = {});

}  // namespace zarvell
