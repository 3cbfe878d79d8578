/*
 * Keeps a map from commands to actions. Empty actions are never stored through
 * `set_command_action`, so finding a command in the map is enough to know that it can be run.
 */
#include "shell/commands/command_table.h"

#include "base/resettable.h"

#include <map>
#include <utility>

namespace qor {
namespace {

std::map<Command, CommandAction> actions;
const OnReset reset_actions{[] { actions.clear(); }};

} // namespace

void set_command_action(Command command, CommandAction action)
{
    if (action)
        actions[command] = std::move(action);
    else
        actions.erase(command);
}

bool has_command_action(Command command)
{
    return actions.contains(command);
}

void run_command_action(Command command)
{
    if (const auto found = actions.find(command); found != actions.end()) {
        // A copy, since the action may replace itself.
        const CommandAction action = found->second;
        action();
    }
}

} // namespace qor
