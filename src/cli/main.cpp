/*
 * Parses the command line, adds the thread count from the environment and runs the command,
 * turning parse and settings errors into exit statuses.
 */
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_run.h"
#include "cli/locale_separators.h"
#include "cli/search_threads.h"

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    zarvell::CliCommand command;
    try {
        // The first pass finds the settings file; the second starts from that file's inputs, so
        // options on the command line override them.
        command = zarvell::ParseCliOptions(args);
        if (command.SettingsFile)
            command = zarvell::ParseCliOptions(args, zarvell::ReadSettingsInputs(*command.SettingsFile));
        // Set after the second parse, which replaces the whole command.
        command.SearchThreads = zarvell::SearchThreadsFrom(std::getenv(zarvell::SearchThreadsVariable)).value_or(0);
    } catch (const zarvell::UsageError& error) {
        std::cerr << zarvell::UsageErrorText(error.what());
        return zarvell::ExitUsage;
    } catch (const zarvell::ZarvellError& error) {
        std::cerr << zarvell::WithFullStop(error.what()) << '\n';
        return zarvell::ExitError;
    }
    return zarvell::RunCli(command, zarvell::SeparatorsFromEnvironment(), std::cout, std::cerr);
}
