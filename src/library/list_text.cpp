/*
 * Converts raw file bytes to UTF-8 and handles the three kinds of line break. DecodeText steps
 * through the bytes, copying each sequence that Utf8SequenceLength accepts and sending each
 * rejected byte through Cp1252 and AppendUtf8. SplitLines and NormalizeLineBreaks recognise the
 * same breaks, but the first returns views and the second a new string.
 */
#include "library/list_text.h"

#include <array>

namespace zarvell {
namespace {

// Writes at most three bytes, which covers code points up to U+FFFF; the largest that Cp1252
// returns is U+2122. For example, U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Windows-1252 bytes 0x80..0x9F; the five it leaves undefined map to the C1 controls.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t Cp1252(unsigned char byte)
{
    // Outside this block the byte value is the code point itself, such as 0xE9 for U+00E9.
    if (byte >= 0x80 && byte < 0xA0)
        return Cp1252High[byte - 0x80];
    return byte;
}

// Length of the valid UTF-8 sequence starting at pos, or 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t pos)
{
    // Unchecked access: pos must lie inside bytes, and later bytes are read only after the length
    // test below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[pos + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (pos + length > bytes.size())
        return 0;
    // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3 and
    // 4.
    char32_t code = lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // The minimum rejects overlong forms: E0 80 80 decodes to 0, below 0x800.
    return code >= minimum && code <= 0x10FFFF && !surrogate ? length : 0;
}

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// The views point into text, so its buffer must outlive them. "a\r\n\nb" gives "a", an empty line
// and "b".
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c != '\r' && c != '\n') {
            ++pos;
            continue;
        }
        lines.push_back(text.substr(start, pos - start));
        pos += (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
        start = pos;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

std::string NormalizeLineBreaks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (text[pos] != '\r') {
            out += text[pos];
            continue;
        }
        out += '\n';
        // Skips the LF of a CR LF pair, which would otherwise count as a second break.
        if (pos + 1 < text.size() && text[pos + 1] == '\n')
            ++pos;
    }
    return out;
}

std::string DecodeText(std::string_view bytes)
{
    // Notepad starts UTF-8 files with a byte-order mark; left in, it would hide the first
    // line's "begin" and with it a whole range.
    if (bytes.starts_with(Utf8ByteOrderMark))
        bytes.remove_prefix(Utf8ByteOrderMark.size());
    std::string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t length = Utf8SequenceLength(bytes, pos);
        if (length > 0) {
            out.append(bytes.substr(pos, length));
            pos += length;
        } else {
            // Only one byte is consumed, so decoding resumes at the very next one: E9 74 becomes
            // "ét".
            AppendUtf8(out, Cp1252(static_cast<unsigned char>(bytes[pos++])));
        }
    }
    return out;
}

}  // namespace zarvell
