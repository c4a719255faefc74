#include "calc/line_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "library/scaled_magnitude.h"

namespace zarvell {
namespace {

// Below QuickLimit the product |x| × 10^decimals in doubles is off by less than 2^-13,
// so, unless its fraction lies within QuickMargin of one half, it rounds the same way as
// the exact product.
constexpr double QuickLimit = 0x1p40;
constexpr double QuickMargin = 0x1p-10;

std::optional<std::uint64_t> ScaledMagnitude(double x, int decimals)
{
    const double product = std::fabs(x) * static_cast<double>(PowersOfTen[static_cast<std::size_t>(decimals)]);
    if (product < QuickLimit) {
        const auto whole = static_cast<std::int64_t>(product);
        const double fraction = product - static_cast<double>(whole);
        if (std::fabs(fraction - 0.5) > QuickMargin)
            return static_cast<std::uint64_t>(whole + (fraction > 0.5 ? 1 : 0));
    }
    return ExactScaledMagnitude(x, decimals);
}

std::size_t CodePoints(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The separators with their widths in characters, worked out once per line.
struct SeparatorWidths {
    const std::string& Point;
    const std::string& Comma;
    std::size_t PointWidth;
    std::size_t CommaWidth;
};

constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The decimal digits of n, at least minDigits of them with leading zeros, written so they
// end where `end` points; returns where they start.
char* WriteDigits(std::uint64_t n, char* end, int minDigits)
{
    char* p = end;
    while (n >= 100) {
        p -= 2;
        std::memcpy(p, DigitPairs + 2 * (n % 100), 2);
        n /= 100;
    }
    if (n >= 10) {
        p -= 2;
        std::memcpy(p, DigitPairs + 2 * n, 2);
    } else {
        *--p = static_cast<char>('0' + n);
    }
    while (end - p < minDigits)
        *--p = '0';
    return p;
}

// Separators longer than this many bytes leave numbers to FormatLine, so that a number's
// text always fits a LineBuffer.
constexpr std::size_t MaxQuickSeparator = 8;

// Collects a line on the stack and hands it to the output string in a few large pieces:
// appending each short piece to the string costs more than making it.
class LineBuffer {
public:
    explicit LineBuffer(std::string& out) : out_(out) {}

    void Append(std::string_view text)
    {
        if (text.size() > Free())
            Flush();
        if (text.size() > Free()) {
            out_ += text;
            return;
        }
        end_ = std::copy(text.begin(), text.end(), end_);
    }

    // Text of up to LineFormat::ShortText bytes, given in a block of that size.
    void AppendShort(const std::array<char, LineFormat::ShortText>& block, std::size_t size)
    {
        if (Free() < block.size())
            Flush();
        std::memcpy(end_, block.data(), block.size());
        end_ += size;
    }

    void Blanks(std::size_t count)
    {
        static constexpr std::array<char, LineFormat::ShortText> Spaces = [] {
            std::array<char, LineFormat::ShortText> spaces{};
            spaces.fill(' ');
            return spaces;
        }();
        if (count <= Spaces.size()) {
            AppendShort(Spaces, count);
            return;
        }
        for (; count > 0; count -= std::min(count, Capacity)) {
            if (Free() < std::min(count, Capacity))
                Flush();
            end_ = std::fill_n(end_, std::min(count, Capacity), ' ');
        }
    }

    // Room for up to MaxNumberBytes to be written at the returned position.
    char* Room()
    {
        if (Free() < MaxNumberBytes)
            Flush();
        return end_;
    }

    void Advance(char* to) { end_ = to; }

    void Flush()
    {
        out_.append(data_.data(), static_cast<std::size_t>(end_ - data_.data()));
        end_ = data_.data();
    }

    static constexpr std::size_t MaxNumberBytes = 1 + 20 + 6 * MaxQuickSeparator + MaxQuickSeparator;

private:
    static constexpr std::size_t Capacity = 512;

    std::size_t Free() const { return static_cast<std::size_t>(data_.data() + Capacity - end_); }

    std::string& out_;
    std::array<char, Capacity> data_;
    char* end_ = data_.data();
};

char* Put(char* p, const std::string& text)
{
    if (text.size() == 1) {
        *p = text[0];
        return p + 1;
    }
    return std::copy(text.begin(), text.end(), p);
}

// Writes scaled / 10^decimals with its sign, thousands separators, decimal separator and
// leading blanks, as FormatLine lays out a number.
void WriteScaled(LineBuffer& line, std::uint64_t scaled, bool minus, int width, int decimals, bool thousands,
                 const SeparatorWidths& separators)
{
    std::array<char, 24> digitBuffer;
    char* const digitsEnd = digitBuffer.data() + digitBuffer.size();
    const char* digits = WriteDigits(scaled, digitsEnd, decimals + 1);
    const auto wholeDigits = static_cast<std::size_t>(digitsEnd - digits - decimals);
    const std::size_t groups = thousands ? (wholeDigits - 1) / 3 : 0;
    const auto fraction = static_cast<std::size_t>(decimals);
    const std::size_t length = (minus ? 1 : 0) + wholeDigits + groups * separators.CommaWidth +
                               (fraction > 0 ? separators.PointWidth + fraction : 0);
    if (length < static_cast<std::size_t>(width))
        line.Blanks(static_cast<std::size_t>(width) - length);
    char* p = line.Room();
    if (minus)
        *p++ = '-';
    const std::size_t lead = wholeDigits - 3 * groups;
    for (std::size_t i = 0; i < lead; ++i)
        *p++ = digits[i];
    for (std::size_t i = lead; i < wholeDigits; i += 3) {
        p = Put(p, separators.Comma);
        p[0] = digits[i];
        p[1] = digits[i + 1];
        p[2] = digits[i + 2];
        p += 3;
    }
    if (fraction > 0) {
        p = Put(p, separators.Point);
        for (std::size_t i = 0; i < fraction; ++i)
            *p++ = digits[wholeDigits + i];
    }
    line.Advance(p);
}

}  // namespace

LineFormat::LineFormat(std::string_view format)
{
    std::size_t pos = 0;
    const auto literal = [&](char c) {
        if (pieces_.empty() || pieces_.back().Number)
            pieces_.emplace_back();
        pieces_.back().Text += c;
    };
    while (pos < format.size()) {
        const std::size_t start = pos;
        const char c = format[pos++];
        if (c != '%') {
            literal(c);
            continue;
        }
        if (pos < format.size() && format[pos] == '%') {
            literal('%');
            ++pos;
            continue;
        }
        Piece piece;
        piece.Number = true;
        piece.Width = ReadCount(format, pos);
        piece.Decimals = 2;
        if (pos < format.size() && format[pos] == '.') {
            ++pos;
            piece.Decimals = ReadCount(format, pos);
        }
        if (pos >= format.size() || (format[pos] != 'f' && format[pos] != 'n'))
            throw std::logic_error("bad format directive in \"" + std::string(format) + "\"");
        piece.Thousands = format[pos++] == 'n';
        piece.Text = format.substr(start, pos - start);
        pieces_.push_back(std::move(piece));
        ++directives_;
    }
    for (Piece& piece : pieces_)
        std::copy_n(piece.Text.begin(), std::min(piece.Text.size(), ShortText), piece.Short.begin());
}

void LineFormat::Append(std::string& out, std::initializer_list<double> args, const NumberSeparators& separators) const
{
    if (args.size() < directives_)
        throw std::logic_error("too few numbers for a result line");
    const SeparatorWidths widths{separators.Decimal, separators.Thousands, CodePoints(separators.Decimal),
                                  CodePoints(separators.Thousands)};
    const bool quick =
        separators.Decimal.size() <= MaxQuickSeparator && separators.Thousands.size() <= MaxQuickSeparator;
    LineBuffer line(out);
    auto next = args.begin();
    for (const Piece& piece : pieces_) {
        if (!piece.Number) {
            if (piece.Text.size() <= ShortText)
                line.AppendShort(piece.Short, piece.Text.size());
            else
                line.Append(piece.Text);
            continue;
        }
        const double x = *next++;
        const auto scaled = quick && std::isfinite(x) && piece.Decimals <= MaxExactDecimals
                                ? ScaledMagnitude(x, piece.Decimals)
                                : std::nullopt;
        if (scaled)
            WriteScaled(line, *scaled, x < 0 && *scaled != 0, piece.Width, piece.Decimals, piece.Thousands, widths);
        else
            line.Append(FormatLine(piece.Text, {x}, separators));
    }
    line.Flush();
}

}  // namespace zarvell
