/*
 * Checks the bash completion script made by putting the generated word lists into a template. The
 * expected words come from the same device and command tables the program uses, so a new command
 * or device is covered without a change here, while a few literal entries pin the exact text.
 */
#include <gtest/gtest.h>

#include <string>

#include "calc/known_devices.h"
#include "cli/bash_completion.h"
#include "cli/cli_options.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

TEST(BashCompletion, WordsTakeThePlaceholdersLineAndKeepTheRest)
{
    const std::string script = BashCompletionScript("# head\n@ZARVELL_CLI_WORDS@\ncomplete -F f zarvell-cli\n");
    EXPECT_EQ(script, "# head\n" + BashCompletionWords() + "complete -F f zarvell-cli\n");
}

TEST(BashCompletion, TemplateWithoutThePlaceholderIsRefused)
{
    EXPECT_THROW((void)BashCompletionScript("complete -F f zarvell-cli\n"), ZarvellError);
}

TEST(BashCompletion, EachDeviceNameIsOneQuotedWord)
{
    const std::string words = BashCompletionWords();
    // The leading blank and the quotes are part of the search, so a name with blanks in it must
    // still be one word to the shell.
    for (const KnownDevice& device : KnownDevices)
        EXPECT_NE(words.find(" '" + std::string(device.Name) + "'"), std::string::npos) << device.Name;
}

// "[command]='word word'", one entry of a bash associative array.
template <class Words>
std::string Entry(std::string_view command, const Words& words)
{
    std::string entry = "[" + std::string(command) + "]='";
    // The blank goes before every word but the first. An empty list gives "[command]=''", so a
    // command without words of some kind still needs its entry.
    for (std::size_t i = 0; i < words.size(); ++i)
        entry += (i ? " " : "") + std::string(words[i]);
    return entry + "'";
}

TEST(BashCompletion, OptionsFlagsArrangementsAndOperandsAreKeyedByCommand)
{
    const std::string words = BashCompletionWords();
    for (const CliCommandWords& command : CliWords()) {
        EXPECT_NE(words.find(Entry(command.Name, command.Options)), std::string::npos) << command.Name;
        EXPECT_NE(words.find(Entry(command.Name, command.Flags)), std::string::npos) << command.Name;
        EXPECT_NE(words.find(Entry(command.Name, command.Arrangements)), std::string::npos) << command.Name;
        EXPECT_NE(words.find(Entry(command.Name, command.Operands)), std::string::npos) << command.Name;
    }
    EXPECT_NE(words.find("[series]='E3 E6 E12 E24 E48 E96 E192'"), std::string::npos) << words;
    EXPECT_NE(words.find("[value]='2RP 2RS 3RP'"), std::string::npos) << words;
    EXPECT_NE(words.find("[builtin-list]=''"), std::string::npos) << words;
}

}  // namespace
}  // namespace zarvell
