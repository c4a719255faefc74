// Build step: writes zarvell-cli's bash completion from its template and the parser's words.
#include <iostream>
#include <string>

#include "cli/bash_completion.h"
#include "library/file_io.h"
#include "library/zarvell_error.h"

// Returns 2 for a wrong number of arguments and 1 when a ZarvellError stops the work, so that the
// build step fails.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_bash_completion TEMPLATE OUTPUT\n";
        return 2;
    }
    try {
        const auto scriptTemplate = zarvell::ReadWholeFile(argv[1]);
        // An unreadable template comes back as an empty result, and is thrown here to share the
        // error exit below.
        if (!scriptTemplate)
            throw zarvell::ZarvellError(std::string("Cannot open file ") + argv[1]);
        zarvell::WriteFileAtomically(argv[2], zarvell::BashCompletionScript(*scriptTemplate));
    } catch (const zarvell::ZarvellError& error) {
        std::cerr << "make_bash_completion: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
