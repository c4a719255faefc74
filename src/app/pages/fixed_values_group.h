#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include <QGroupBox>

#include "engine/search_slots.h"
#include "library/number_format.h"
#include "calculators/stored_properties.h"

class QCheckBox;

namespace zarvell {

class NumericField;

// A calculator tab's "Fixed Values" group: rows R1, R2 and R3, each a value in ohms, a
// tolerance in per cent (0 to 100) and a "Fixed" box, named after the tab's stored rows.
class FixedValuesGroup final : public QGroupBox {
    Q_OBJECT

public:
    FixedValuesGroup(const StoredFixedRows& stored, const NumberSeparators& separators, QWidget* parent = nullptr);

    [[nodiscard]] FixedValues Values() const;

    // Row by row: the value, the tolerance, the "Fixed" box.
    [[nodiscard]] std::vector<QWidget*> TabChain() const;

    // The row's value and tolerance are enabled exactly when its "Fixed" box is checked.
    void EnableRowByFixedBox(std::size_t row);

    // Enables R3's "Fixed" box when enable is set, and its fields when the box is also
    // checked; otherwise disables all three. The box keeps its checked state.
    void EnableR3(bool enable);

Q_SIGNALS:
    // A "Fixed" box's checked state changed, by the user or by the program.
    void FixedToggled();

private:
    struct RowControls {
        NumericField* Value;
        NumericField* Tol;
        QCheckBox* Fixed;
    };

    std::array<RowControls, 3> rows_;
};

}  // namespace zarvell
