/*
 * Builds a column of radio buttons from a list of arrangements and reports which one is on. The
 * pairs in buttons_ keep the column's order and tie each arrangement to its button, and the
 * lookups read the checked state from the buttons themselves, so no separate selection has to be
 * kept in step.
 */
#include "app/arrangement_buttons.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace zarvell {

ArrangementButtons::ArrangementButtons(std::initializer_list<TButtonDef> buttons, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    for (const TButtonDef& def : buttons) {
        const std::string_view caption = ArrangementCaption(def.Arrangement);
        auto* button = new QRadioButton(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), this);
        button->setObjectName(QString::fromLatin1(def.Name));
        column->addWidget(button);
        buttons_.emplace_back(def.Arrangement, button);
    }
    column->addStretch();
    // Checked before the signals are connected, so building the column emits no
    // arrangementSelected. front() needs at least one button in the list.
    buttons_.front().second->setChecked(true);
    for (const auto& [arrangement, button] : buttons_)
        connect(button, &QRadioButton::toggled, this, &ArrangementButtons::ButtonToggled);
}

std::optional<TArrangement> ArrangementButtons::Selected() const
{
    for (const auto& [arrangement, button] : buttons_)
        if (button->isChecked())
            return arrangement;
    return std::nullopt;
}

bool ArrangementButtons::IsSelected(TArrangement arrangement) const
{
    for (const auto& [candidate, button] : buttons_)
        if (candidate == arrangement)
            return button->isChecked();
    return false;
}

void ArrangementButtons::ButtonToggled(bool checked)
{
    // Moving the selection toggles two buttons, one off and one on; passing on only the latter
    // gives one signal per change.
    if (checked)
        Q_EMIT arrangementSelected();
}

}  // namespace zarvell
