/*
 * Converts between a field's number and its text, and judges text while it is being typed. For
 * showing, a number becomes plain digits with a point, loses its trailing zeros, and then gets the
 * locale's separators. For typing, one left-to-right scan names the first fault in a plain number,
 * and the resistance rules build on that scan to admit multiplier letters. The yes-or-no checks
 * and the fault finders share their logic, so they cannot disagree. A compile-time check ties each
 * rule's field spec to a field kind.
 */
#include "app/fields/field_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "library/resistance_text.h"

namespace zarvell {
namespace {

// FixedDigits' text without trailing zeros after the point, nor a bare point.
std::string TrimmedDigits(double value, int decimals)
{
    std::string digits = FixedDigits(value, decimals);
    // Whole numbers must leave here, or the trimming below would turn "100" into "1".
    if (digits.find('.') == std::string::npos)
        return digits;
    // "4.700" becomes "4.7", while "5.00" becomes "5." and then loses its point as well.
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.')
        digits.pop_back();
    return digits;
}

// Puts a separator before a digit when the digits left, itself included, are a multiple of three:
// in "1234567" that is at 6 and 3 left, giving "1,234,567" with a comma. The i > 0 test keeps
// "123" from starting with one. Expects digits only, without a sign.
std::string Grouped(const std::string& integerDigits, const std::string& thousands)
{
    std::string out;
    const std::size_t count = integerDigits.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0)
            out += thousands;
        out += integerDigits[i];
    }
    return out;
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype SkipDigits(const QString& text, qsizetype pos)
{
    while (pos < text.size() && IsAsciiDigit(text[pos]))
        ++pos;
    return pos;
}

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsMultiplier(QChar c)
{
    // Characters beyond ASCII are turned away before toLatin1 narrows them to a single char.
    return c.unicode() < 0x80 && IsResistanceMultiplier(c.toLatin1());
}

// An "e" right after a digit, as in "1e6".
bool IsExponentAt(const QString& text, qsizetype pos)
{
    return (text[pos] == u'e' || text[pos] == u'E') && pos > 0 && IsAsciiDigit(text[pos - 1]);
}

bool HasExponent(const QString& text)
{
    for (qsizetype pos = 0; pos < text.size(); ++pos)
        if (IsExponentAt(text, pos))
            return true;
    return false;
}

// Where the range starts at 0 and goes up, no number typed may be negative.
bool SignAllowed(const FieldSpec& spec)
{
    // A spec with both limits at 0 does not count as starting at 0 and going up, so it still
    // allows the sign.
    return !(spec.MinValue == 0.0 && spec.MaxValue > 0.0);
}

// What the character at pos, where a number cannot go on, breaks.
TypingFault FaultAt(const QString& text, qsizetype pos, const FieldSpec& spec, const QString& decimalSeparator)
{
    const QChar c = text[pos];
    if (c == u'-')
        return SignAllowed(spec) ? TypingFault::MinusNotFirst : TypingFault::NegativeNumber;
    // The field's own separator is tested before the point and comma, so that only the other
    // convention's mark is reported as OtherSeparator. TypingFaultOf's first call comes here only
    // when no separator stands at pos, so this fault arises only after a fraction.
    if (QStringView(text).sliced(pos).startsWith(decimalSeparator))
        return TypingFault::SecondDecimalSeparator;
    if (c == u'.' || c == u',')
        return TypingFault::OtherSeparator;
    if (IsExponentAt(text, pos))
        return TypingFault::Exponent;
    return TypingFault::NotANumberCharacter;
}

// Expects digits with "." as the point, whatever the locale. The sign comes off before grouping,
// which would otherwise count it as a digit and make "-123456" into "-,123,456".
QString Localised(const std::string& digits, const NumberSeparators& separators, bool grouped)
{
    const bool negative = !digits.empty() && digits.front() == '-';
    const std::string unsignedDigits = negative ? digits.substr(1) : digits;
    const std::size_t point = unsignedDigits.find('.');
    const std::string integer = unsignedDigits.substr(0, point);
    std::string out = negative ? "-" : "";
    out += grouped ? Grouped(integer, separators.Thousands) : integer;
    if (point != std::string::npos)
        out += separators.Decimal + unsignedDigits.substr(point + 1);
    return QString::fromStdString(out);
}

// The window's field kinds; a rule's kind is the one that holds the rule's field spec.
constexpr std::array<const NumericFieldKind*, 7> EditKinds{&PlainEdit,       &RatioEdit,       &VoltageEdit,
                                                           &FixedTolEdit,    &NonNegativeEdit, &NonNegativeFineEdit,
                                                           &TemperatureEdit};

constexpr const NumericFieldKind* KindHolding(const FieldSpec& spec)
{
    for (const NumericFieldKind* kind : EditKinds)
        if (kind->Field == spec)
            return kind;
    return nullptr;
}

// EditKindOf dereferences KindHolding's result without a null check, so a rule spec that no kind
// holds has to stop the build here.
static_assert(std::all_of(RuleSpecs.begin(), RuleSpecs.end(),
                          [](const FieldSpec& spec) { return KindHolding(spec) != nullptr; }),
              "every rule's field spec has a field kind");

}  // namespace

int ShownDecimals(double value, const NumericFieldKind& kind, int decimals)
{
    constexpr int SignificantDigits = 4;
    constexpr int MostDecimals = 15;
    // Zero must return here, because its logarithm is minus infinity and has no int value.
    if (!kind.Field.FullPrecision || value == 0.0 || std::abs(value) >= 1.0)
        return decimals;
    // Gives the position of the first nonzero decimal: for 0.012346 the logarithm is about -1.9,
    // its floor -2, so the result is 2. The next line then makes 2 + 4 - 1 = 5 decimals, showing
    // 0.01235. The caller's decimals are the lower bound and must not exceed MostDecimals, as
    // std::clamp requires.
    const int leadingZeros = -static_cast<int>(std::floor(std::log10(std::abs(value))));
    return std::clamp(leadingZeros + SignificantDigits - 1, decimals, MostDecimals);
}

QString DisplayText(double value, int decimals, const NumberSeparators& separators)
{
    // The test is on the number, not its text: a tiny value that rounds away at these decimals
    // still gives digits.
    if (value == 0.0)
        return {};
    return Localised(TrimmedDigits(value, decimals), separators, true);
}

QString EditText(double value, int decimals, const NumberSeparators& separators)
{
    if (value == 0.0)
        return {};
    return Localised(TrimmedDigits(value, decimals), separators, false);
}

TypingFault TypingFaultOf(const QString& text, const FieldSpec& spec, const QString& decimalSeparator)
{
    qsizetype pos = 0;
    if (text.startsWith(QLatin1Char('-'))) {
        if (!SignAllowed(spec))
            return TypingFault::NegativeNumber;
        ++pos;
    }
    pos = SkipDigits(text, pos);
    // Nothing, a lone minus sign or a whole number ends here, which lets the user type on from an
    // unfinished start.
    if (pos == text.size())
        return TypingFault::None;
    if (!QStringView(text).sliced(pos).startsWith(decimalSeparator))
        return FaultAt(text, pos, spec, decimalSeparator);
    if (spec.Decimals == 0)
        return TypingFault::DecimalSeparatorInWholeNumber;
    // The separator is a string, so its own length is skipped. With two decimals allowed, "1.234"
    // has its fraction from 2 to 5, and 3 digits are too many.
    const qsizetype fractionStart = pos + decimalSeparator.size();
    const qsizetype fractionEnd = SkipDigits(text, fractionStart);
    if (fractionEnd != text.size())
        return FaultAt(text, fractionEnd, spec, decimalSeparator);
    return fractionEnd - fractionStart <= spec.Decimals ? TypingFault::None : TypingFault::TooManyDecimals;
}

bool IsTypableText(const QString& text, const FieldSpec& spec, const QString& decimalSeparator)
{
    return TypingFaultOf(text, spec, decimalSeparator) == TypingFault::None;
}

bool IsTypableResistanceText(const QString& text, const FieldSpec& spec, const QString& decimalSeparator)
{
    if (IsTypableText(text, spec, decimalSeparator))
        return true;
    const auto letter = std::find_if(text.begin(), text.end(), IsMultiplier);
    if (letter == text.end())
        return false;
    const qsizetype at = letter - text.begin();
    const QString before = text.first(at);
    const QString after = text.sliced(at + 1);
    // The letter needs something before it and only digits after it, which also rules out a second
    // letter or a separator in the rest.
    if (at == 0 || SkipDigits(after, 0) != after.size())
        return false;
    // Digits after the letter make it the decimal mark, so no other mark may come before it: "4k7"
    // passes, "4.7k7" does not.
    if (!after.isEmpty())
        return SkipDigits(before, 0) == before.size();
    // With the letter at the end, the part before it must be an unsigned typable number with at
    // least one digit, so a separator alone before "k" fails.
    return !before.startsWith(QLatin1Char('-')) && std::any_of(before.begin(), before.end(), IsAsciiDigit) &&
           IsTypableText(before, spec, decimalSeparator);
}

TypingFault ResistanceTypingFaultOf(const QString& text, const FieldSpec& spec, const QString& decimalSeparator)
{
    if (IsTypableResistanceText(text, spec, decimalSeparator))
        return TypingFault::None;
    // Tested before the letters, since the "e" of "1e6" would otherwise be reported as a wrong
    // multiplier.
    if (HasExponent(text))
        return TypingFault::Exponent;
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return IsAsciiLetter(c) && !IsMultiplier(c); }))
        return TypingFault::NotAMultiplier;
    const auto multipliers = std::count_if(text.begin(), text.end(), IsMultiplier);
    // The plain rules have already failed within IsTypableResistanceText, so they are certain to
    // name a fault here.
    if (multipliers == 0)
        return TypingFaultOf(text, spec, decimalSeparator);
    if (multipliers > 1)
        return TypingFault::SecondMultiplier;
    // One multiplier remains: "-4k7" fails for its sign, "4.7k7" for its form.
    return text.contains(QLatin1Char('-')) ? TypingFault::MinusWithMultiplier : TypingFault::NotAResistance;
}

const NumericFieldKind& EditKindOf(NumericRule rule)
{
    return *KindHolding(FieldSpecOf(rule));
}

}  // namespace zarvell
