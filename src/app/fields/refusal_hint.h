#pragma once

#include <QLabel>

#include "app/fields/field_text.h"

namespace zarvell {

// A note in the tooltip's colours under a numeric field's cursor, saying why the field
// refused a key. A QToolTip hides at the refused key's own release, before it can be read;
// this note stays until the field hides it, at the next edit it takes or when the focus
// moves.
class RefusalHint final : public QLabel {
    Q_OBJECT

public:
    explicit RefusalHint(QWidget* field);

    // The words for a fault, naming the field's decimals and decimal separator.
    [[nodiscard]] static QString TextFor(TypingFault fault, const FieldSpec& spec, const QString& decimalSeparator);

    // Shows the note with its top left corner at a point on the screen, moved left or up
    // as far as it needs to stay on the screen.
    void ShowAt(const QPoint& globalPos, const QString& text);
};

}  // namespace zarvell
