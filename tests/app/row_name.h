#pragma once

#include <cctype>
#include <string>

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

}  // namespace zarvell::testing
