#pragma once

#include <cctype>
#include <ostream>
#include <string>

// How the tests name the rows of their tables, in test names and in failure reports.
namespace zarvell::testing {

// A table row's sentence as a test name: letters and digits kept, the rest joined by "_".
inline std::string RowName(const std::string& sentence)
{
    std::string name;
    for (const char c : sentence) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

// The name generator of a parameterised suite whose rows carry a Name.
struct ByRowName {
    template <class Info>
    std::string operator()(const Info& info) const
    {
        return RowName(info.param.Name);
    }
};

// Names a table row in test output by its Name field.
template <class Case>
    requires requires(const Case& c) { c.Name; }
void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.Name;
}

}  // namespace zarvell::testing
