/*
 * Builds a column of radio buttons and keeps each one paired with its arrangement in buttons_,
 * which the other methods search in display order. Qt's auto-exclusion among buttons of one parent
 * keeps the selection single, so the checked state lives in the buttons and is not stored here.
 */
#include "app/pages/arrangement_buttons.h"

#include <QRadioButton>
#include <QVBoxLayout>

#include "app/fields/stored_widgets.h"

namespace zarvell {

ArrangementButtons::ArrangementButtons(std::span<const StoredProperty> buttons, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    for (const StoredProperty& stored : buttons) {
        const std::string_view caption = ArrangementCaption(stored.Arrangement);
        auto* button = new QRadioButton(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), this);
        button->setObjectName(ObjectName(stored));
        column->addWidget(button);
        buttons_.emplace_back(stored.Arrangement, button);
    }
    column->addStretch();
    // Needs at least one button. It is checked before the signals are connected, so the starting
    // selection is not announced.
    buttons_.front().second->setChecked(true);
    for (const auto& [arrangement, button] : buttons_)
        connect(button, &QRadioButton::toggled, this, &ArrangementButtons::ButtonToggled);
}

std::optional<ArrangementKind> ArrangementButtons::Selected() const
{
    for (const auto& [arrangement, button] : buttons_)
        if (button->isChecked())
            return arrangement;
    return std::nullopt;
}

// An arrangement without a button in this column counts as not selected.
bool ArrangementButtons::IsSelected(ArrangementKind arrangement) const
{
    for (const auto& [candidate, button] : buttons_)
        if (candidate == arrangement)
            return button->isChecked();
    return false;
}

std::vector<QWidget*> ArrangementButtons::TabChain() const
{
    std::vector<QWidget*> chain;
    for (const auto& [arrangement, button] : buttons_)
        chain.push_back(button);
    return chain;
}

// An exclusive radio button cannot be cleared on its own; for a moment it is not exclusive.
void ArrangementButtons::Select(std::optional<ArrangementKind> arrangement)
{
    for (const auto& [candidate, button] : buttons_) {
        // An empty optional equals no candidate, so clearing goes to the branch below. An
        // arrangement that has no button here changes nothing.
        if (candidate == arrangement) {
            button->setChecked(true);
        } else if (!arrangement && button->isChecked()) {
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
    }
}

void ArrangementButtons::ButtonToggled(bool checked)
{
    // Moving from one button to another toggles both; only the one switched on is passed on, so
    // listeners hear of the change once.
    if (checked)
        Q_EMIT ArrangementSelected();
}

}  // namespace zarvell
