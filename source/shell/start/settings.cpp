/*
 * Passes the INI file and section names to the host for each setting, and reads the preferences
 * with the current screen width as a default.
 */
#include "shell/start/settings.h"

#include "host/host.h"
#include "host/ini.h"
#include "model/preferences.h"

namespace qor {

int read_setting(std::string_view key)
{
    return host::read_ini_int(ini_file, program_name, key, 0);
}

void write_setting(std::string_view key, std::string_view value)
{
    host::write_ini(ini_file, program_name, key, value);
}

void load_preferences()
{
    read_preferences({.screen_width = host::screen_size().width});
}

} // namespace qor
