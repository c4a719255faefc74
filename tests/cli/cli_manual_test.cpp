/*
 * Checks the manual page's groff source against the tables the command line program works from. A
 * command, option, arrangement or device that is missing from the page fails a test, as does a
 * missing section or exit status or a different version.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "calc/known_devices.h"
#include "cli/cli_options.h"
#include "library/version.h"
#include "support/cli_outcome.h"

namespace zarvell {
namespace {

// The manual page as groff source, with the escaped minus "\-" read as "-".
std::string Manual()
{
    std::string text = testing::FileBytes(ZARVELL_MAN_PAGE);
    // Only the backslash is erased, so the search goes on from the minus that moved into its
    // place. "\-\-fix" becomes "--fix" in two steps.
    for (std::size_t at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at))
        text.erase(at, 1);
    return text;
}

// A word set in bold (.B, .BR, .BI) at the start of a line, as options are.
bool InBold(const std::string& manual, std::string_view word)
{
    std::istringstream lines(manual);
    for (std::string line; std::getline(lines, line);) {
        // The blank at the end of each macro keeps ".B " from matching a line that starts with
        // ".BR ".
        for (const std::string_view macro : {".B ", ".BR ", ".BI "}) {
            if (!line.starts_with(macro))
                continue;
            std::string_view rest = std::string_view(line).substr(macro.size());
            if (rest.starts_with('"'))
                rest.remove_prefix(1);
            // The word must end at the line's end, a blank or a quote. Otherwise a longer option
            // that starts with the same letters would count as the shorter one.
            if (rest.starts_with(word) &&
                (rest.size() == word.size() || rest[word.size()] == ' ' || rest[word.size()] == '"'))
                return true;
        }
    }
    return false;
}

TEST(CliManual, SetsEveryCommandOptionAndArrangementInBold)
{
    const std::string manual = Manual();
    // An empty page stops the test here, before it reports every single word as missing.
    ASSERT_FALSE(manual.empty());
    for (const std::string_view option : CliGeneralOptions())
        EXPECT_TRUE(InBold(manual, option)) << option;
    for (const CliCommandWords& command : CliWords()) {
        EXPECT_TRUE(InBold(manual, command.Name)) << command.Name;
        for (const std::string_view option : command.Options)
            EXPECT_TRUE(InBold(manual, option)) << command.Name << " " << option;
        for (const std::string& arrangement : command.Arrangements)
            EXPECT_TRUE(InBold(manual, arrangement)) << command.Name << " " << arrangement;
    }
}

TEST(CliManual, ListsEveryKnownDeviceWithItsIndex)
{
    const std::string manual = Manual();
    // The first entry also sets the indent, ".IP 0 3", which later ones such as ".IP 1" take over.
    // The name must fill the whole next line.
    for (std::size_t i = 0; i < KnownDevices.size(); ++i)
        EXPECT_NE(manual.find(".IP " + std::to_string(i) + (i == 0 ? " 3" : "") + "\n" +
                              std::string(KnownDevices[i].Name) + "\n"),
                  std::string::npos)
            << KnownDevices[i].Name;
}

TEST(CliManual, HasTheSectionsOfAManualPageAndEveryExitStatus)
{
    const std::string manual = Manual();
    // A title of two words is quoted in the source because the macro would otherwise take it as
    // two arguments.
    for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "\"LIST FORMAT\"", "\"EXIT STATUS\"",
                                "EXAMPLES"})
        EXPECT_NE(manual.find(std::string("\n.SH ") + section + "\n"), std::string::npos) << section;
    for (const int status : {0, 1, 2})
        EXPECT_NE(manual.find(".TP\n.B " + std::to_string(status) + "\n"), std::string::npos) << status;
}

TEST(CliManual, ShowsTheProjectVersion)
{
    // The title macro has to be the very first text of the page, so a comment line above it would
    // fail this check.
    EXPECT_TRUE(Manual().starts_with(".TH ZARVELL-CLI 1 ")) << Manual().substr(0, 60);
    EXPECT_NE(Manual().find("\"Zarvell " + std::string(ZarvellVersion) + "\""), std::string::npos);
}

}  // namespace
}  // namespace zarvell
