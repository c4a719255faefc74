#pragma once

#include <QColor>
#include <QString>

#include "app/fields/field_text.h"

class QPainter;
class QRect;

namespace zarvell {

// How a numeric field shows that its text is not what was typed: a key or a paste it
// refused, or a number it could not hold as typed (beyond its range, or with more
// decimals than it keeps). The field draws a coloured frame and puts the reason first in
// its tooltip, so a fast typist who never saw the refusal's note still finds it.

// The reason for the mark after a refusal, the refusal's own words inside.
[[nodiscard]] QString RefusedPartNote(const QString& why);

// The reason for the mark when the field takes typed text whose number it holds
// differently: typed is the number the text stands for, held the one the field keeps.
// Empty when the two are the same.
[[nodiscard]] QString HeldNumberNote(const QString& typedText, double typed, double held, const NumericFieldKind& kind,
                                     const NumberSeparators& separators);

// Whether an edit from before to after took characters out (deleted, cut or typed over
// them), rather than only adding some: what the user does to put right a refused part.
[[nodiscard]] bool RemovesCharacters(const QString& before, const QString& after);

// Draws the mark's frame just inside the field's rectangle.
void PaintTypedTextMark(QPainter& painter, const QRect& fieldRect);

// The colour of the mark's frame.
[[nodiscard]] QColor TypedTextMarkColour();

}  // namespace zarvell
