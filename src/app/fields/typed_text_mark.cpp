/*
 * Words and draws the mark on a field whose text or number is not what was typed. The functions
 * keep no state: the caller passes the texts and numbers in and holds the resulting note itself.
 */
#include "app/fields/typed_text_mark.h"

#include <algorithm>

#include <QCoreApplication>
#include <QPainter>
#include <QPen>

namespace zarvell {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("TypedTextMark", text); }

QString HeldText(double held, const NumericFieldKind& kind, const NumberSeparators& separators)
{
    return held == 0.0 ? QStringLiteral("0") : EditText(held, kind.Field.Decimals, separators);
}

constexpr int MarkWidth = 2;

}  // namespace

QString RefusedPartNote(const QString& why)
{
    return Tr("Part of what was typed is not in the field: %1").arg(why);
}

QString HeldNumberNote(const QString& typedText, double typed, double held, const NumericFieldKind& kind,
                       const NumberSeparators& separators)
{
    if (typed == held)
        return {};
    const QString heldText = HeldText(held, kind, separators);
    const FieldSpec& spec = kind.Field;
    // The range is checked before the decimals, so in a 0..100 field 150.123 is reported as too
    // large, not as too precise. A difference that passes both range checks is put down to
    // rounding.
    if (spec.HasRange() && typed > spec.MaxValue)
        return Tr("%1 is more than this field takes: it holds %2").arg(typedText, heldText);
    if (spec.HasRange() && typed < spec.MinValue)
        return Tr("%1 is less than this field takes: it holds %2").arg(typedText, heldText);
    return Tr("%1 has more decimals than this field keeps (%2): it holds %3")
        .arg(typedText)
        .arg(spec.Decimals)
        .arg(heldText);
}

bool RemovesCharacters(const QString& before, const QString& after)
{
    // Matches the common start and then the common end; whatever is left of the old text was taken
    // out. From "1234" to "124" they cover 2 + 1 of 4 characters, a removal; from "124" to "1234"
    // they cover all 3, an insertion.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    // The end may not reuse characters the start has matched: from "11" to "1" both would count
    // the same 1 and the removal would be missed.
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return prefix + suffix < before.size();
}

void PaintTypedTextMark(QPainter& painter, const QRect& fieldRect)
{
    QPen pen(TypedTextMarkColour(), MarkWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A pen draws half its width on each side of the line, so the frame moves in by that half to
    // stay inside the field.
    const int inset = MarkWidth / 2;
    painter.drawRect(fieldRect.adjusted(inset, inset, -inset, -inset));
}

QColor TypedTextMarkColour() { return {0xd9, 0x6c, 0x00}; }

}  // namespace zarvell
