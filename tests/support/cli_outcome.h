#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

namespace zarvell::testing {

// What a zarvell-cli run printed, and its exit status.
struct CliOutcome {
    int Status;
    std::string Out;
    std::string Err;
};

inline std::string FileBytes(const std::string& path)
{
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

#ifdef ZARVELL_CLI
// Runs the built zarvell-cli under the C locale, with the arguments split as a shell
// splits them; its output goes through the files outputStem.out and outputStem.err. A run
// ended by a signal has the status a shell gives it, 128 plus the signal.
inline CliOutcome RunCliBinary(const std::string& args, const std::string& outputStem)
{
    const std::string out = outputStem + ".out", err = outputStem + ".err";
    const int raw = std::system(("LC_ALL=C " ZARVELL_CLI " " + args + " >" + out + " 2>" + err).c_str());
    const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return {status, FileBytes(out), FileBytes(err)};
}
#endif

}  // namespace zarvell::testing
