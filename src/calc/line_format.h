#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "library/number_format.h"

namespace zarvell {

// A result-line format (the directives of FormatLine) read once and then printed many
// times, giving exactly the text FormatLine gives. Searches print hundreds of thousands
// of lines, so numbers are rounded with integer arithmetic instead of long decimal
// expansions; the rare number too large for that is left to FormatLine.
class LineFormat {
public:
    // Throws std::logic_error for a directive FormatLine does not know.
    explicit LineFormat(std::string_view format);

    // Appends the line to out. Throws std::logic_error when there are fewer arguments
    // than directives.
    void Append(std::string& out, std::initializer_list<double> args, const NumberSeparators& separators) const;

private:
public:
    // Literal text up to this long is also kept in a fixed block, which copies in one move.
    static constexpr std::size_t ShortText = 16;

private:
    struct Piece {
        std::string Text;  // literal text, or the directive itself
        std::array<char, ShortText> Short{};
        bool Number = false;
        bool Thousands = false;
        int Width = 0;
        int Decimals = 0;
    };

    std::vector<Piece> pieces_;
    std::size_t directives_ = 0;
};

}  // namespace zarvell
