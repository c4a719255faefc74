/*
 * Generates the bash completion script by putting word lists, taken from the command-line tables
 * and the known devices, in place of a placeholder line in a template. BashCompletionWords writes
 * the lists as shell assignments, and BashCompletionScript splices them in.
 */
#include "cli/bash_completion.h"

#include <sstream>
#include <vector>

#include "calc/known_devices.h"
#include "cli/cli_options.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

// Single quotes keep every character but the single quote itself, which closes the
// quote, is written escaped and opens it again.
std::string Quoted(std::string_view word)
{
    // For example, it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Words are parted by single spaces, so a word that itself holds a space could not be told apart
// afterwards.
template <class Words>
std::string Joined(const Words& words)
{
    std::string joined;
    for (const auto& word : words)
        joined += (joined.empty() ? "" : " ") + std::string(word);
    return joined;
}

}  // namespace

std::string BashCompletionWords()
{
    std::ostringstream out;
    std::vector<std::string_view> commands;
    std::ostringstream options, flags, arrangements, operands;
    std::vector<std::string_view> fileOperands;
    // One pass fills all four maps, so each has an entry for every command, an empty one ('')
    // where it has no words. The names stand unquoted as keys and must be plain shell words.
    for (const CliCommandWords& command : CliWords()) {
        commands.push_back(command.Name);
        options << " [" << command.Name << "]=" << Quoted(Joined(command.Options));
        flags << " [" << command.Name << "]=" << Quoted(Joined(command.Flags));
        arrangements << " [" << command.Name << "]=" << Quoted(Joined(command.Arrangements));
        operands << " [" << command.Name << "]=" << Quoted(Joined(command.Operands));
        if (command.FileOperand)
            fileOperands.push_back(command.Name);
    }
    out << "_zarvell_cli_commands=" << Quoted(Joined(commands)) << '\n';
    out << "_zarvell_cli_general_options=" << Quoted(Joined(CliGeneralOptions())) << '\n';
    // With -g the maps are global even when the script is sourced inside a function, where declare
    // would otherwise make them local.
    out << "declare -gA _zarvell_cli_options=(" << options.str() << " )\n";
    out << "declare -gA _zarvell_cli_flags=(" << flags.str() << " )\n";
    out << "declare -gA _zarvell_cli_arrangements=(" << arrangements.str() << " )\n";
    out << "declare -gA _zarvell_cli_operands=(" << operands.str() << " )\n";
    out << "_zarvell_cli_file_operands=" << Quoted(Joined(fileOperands)) << '\n';
    // An array with each name quoted on its own, so a device name containing spaces stays one
    // element.
    out << "_zarvell_cli_devices=(";
    for (const KnownDevice& device : KnownDevices)
        out << ' ' << Quoted(device.Name);
    out << " )\n";
    return out.str();
}

std::string BashCompletionScript(std::string_view scriptTemplate)
{
    const std::size_t at = scriptTemplate.find(BashCompletionPlaceholder);
    if (at == std::string_view::npos)
        throw ZarvellError("The completion template has no line " + std::string(BashCompletionPlaceholder));
    std::string script(scriptTemplate.substr(0, at));
    script += BashCompletionWords();
    // The rest of the placeholder's line is dropped, as the generated words end with their own
    // newline. If the placeholder is on an unterminated last line, nothing follows the words.
    const std::size_t lineEnd = scriptTemplate.find('\n', at);
    if (lineEnd != std::string_view::npos)
        script += scriptTemplate.substr(lineEnd + 1);
    return script;
}

}  // namespace zarvell
