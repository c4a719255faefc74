#pragma once

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include <QWidget>

#include "engine/arrangement.h"

class QRadioButton;

namespace zarvell {

// A calculator tab's column of arrangement radio buttons, captioned "2R", "3R S P", ...
// At most one is selected; arrangementSelected is emitted whenever one becomes selected,
// by the user or by the program, and not when one is cleared.
class ArrangementButtons final : public QWidget {
    Q_OBJECT

public:
    struct TButtonDef {
        TArrangement Arrangement;
        const char* Name;
    };

    // The first button starts selected.
    ArrangementButtons(std::initializer_list<TButtonDef> buttons, QWidget* parent = nullptr);

    // The first selected button's arrangement in the column's order, or nothing.
    [[nodiscard]] std::optional<TArrangement> Selected() const;
    [[nodiscard]] bool IsSelected(TArrangement arrangement) const;

Q_SIGNALS:
    void arrangementSelected();

private:
    void ButtonToggled(bool checked);

    std::vector<std::pair<TArrangement, QRadioButton*>> buttons_;
};

}  // namespace zarvell
