#include "app/plug_ins.h"
#include "shell/commands/command_table.h"

namespace qor {

void plug_in_commands()
{
    // Kingdom

    // Palace

    // Council

    // Advisors' reports

    // World reports

    // News pictures

    // Cheats

    // Rules editors

    // Picture editors

    // Events editor
}

} // namespace qor
