#include "app/fields/field_text.h"

#include <algorithm>
#include <string>

#include "library/resistance_text.h"

namespace zarvell {
namespace {

// FixedDigits' text without trailing zeros after the point, nor a bare point.
std::string TrimmedDigits(double value, int decimals)
{
    std::string digits = FixedDigits(value, decimals);
    if (digits.find('.') == std::string::npos)
        return digits;
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.')
        digits.pop_back();
    return digits;
}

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

}  // namespace

QString DisplayText(double value, int decimals, const NumberSeparators& separators)
{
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

bool IsTypableText(const QString& text, const FieldSpec& spec, const QString& decimalSeparator)
{
    const bool signAllowed = !(spec.MinValue == 0.0 && spec.MaxValue > 0.0);
    qsizetype pos = 0;
    if (text.startsWith(QLatin1Char('-'))) {
        if (!signAllowed)
            return false;
        ++pos;
    }
    pos = SkipDigits(text, pos);
    if (pos == text.size())
        return true;
    if (spec.Decimals == 0 || !QStringView(text).sliced(pos).startsWith(decimalSeparator))
        return false;
    const qsizetype fractionStart = pos + decimalSeparator.size();
    const qsizetype fractionEnd = SkipDigits(text, fractionStart);
    return fractionEnd == text.size() && fractionEnd - fractionStart <= spec.Decimals;
}

bool IsTypableResistanceText(const QString& text, const FieldSpec& spec, const QString& decimalSeparator)
{
    if (IsTypableText(text, spec, decimalSeparator))
        return true;
    const auto letter = std::find_if(text.begin(), text.end(),
                                     [](QChar c) { return c.unicode() < 0x80 && IsResistanceMultiplier(c.toLatin1()); });
    if (letter == text.end())
        return false;
    const qsizetype at = letter - text.begin();
    const QString before = text.first(at);
    const QString after = text.sliced(at + 1);
    if (at == 0 || SkipDigits(after, 0) != after.size())
        return false;
    if (!after.isEmpty())
        return SkipDigits(before, 0) == before.size();
    return !before.startsWith(QLatin1Char('-')) && std::any_of(before.begin(), before.end(), IsAsciiDigit) &&
           IsTypableText(before, spec, decimalSeparator);
}

const NumericFieldKind& EditKindOf(NumericRule rule)
{
    switch (rule) {
    case NumericRule::Ratio:
        return RatioEdit;
    case NumericRule::Voltage:
        return VoltageEdit;
    case NumericRule::FixedTol:
        return FixedTolEdit;
    case NumericRule::Plain:
        break;
    }
    return PlainEdit;
}

}  // namespace zarvell
