#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <QWidget>

#include "engine/arrangement.h"
#include "calculators/stored_properties.h"

class QRadioButton;

namespace zarvell {

// A calculator tab's column of arrangement radio buttons, captioned "2R", "3R S P", ...
// At most one is selected; ArrangementSelected is emitted whenever one becomes selected,
// by the user or by the program, and not when one is cleared.
class ArrangementButtons final : public QWidget {
    Q_OBJECT

public:
    // One button per stored radio button, in order; the first starts selected.
    explicit ArrangementButtons(std::span<const StoredProperty> buttons, QWidget* parent = nullptr);

    // The first selected button's arrangement in the column's order, or nothing.
    [[nodiscard]] std::optional<ArrangementKind> Selected() const;
    [[nodiscard]] bool IsSelected(ArrangementKind arrangement) const;

    // The buttons, top to bottom.
    [[nodiscard]] std::vector<QWidget*> TabChain() const;

    // Selects the arrangement's button, or clears the column for nothing.
    void Select(std::optional<ArrangementKind> arrangement);

Q_SIGNALS:
    void ArrangementSelected();

private:
    void ButtonToggled(bool checked);

    std::vector<std::pair<ArrangementKind, QRadioButton*>> buttons_;
};

}  // namespace zarvell
