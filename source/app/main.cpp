#include "app/run_program.h"
#include "base/files.h"
#include "base/paths.h"
#include "host/ini.h"
#include "host/single_instance.h"
#include "host/system/folders.h"
#include "shell/start/settings.h"

#include <cstdlib>

int main()
{
    using namespace qor;

    host::InstanceLock lock("qor2");
    if (!lock.is_first())
        return EXIT_SUCCESS;

    // The game folder is the current one, but a desktop starts a program anywhere.
    if (!is_file("LABELS.TXT"))
        set_current_folder(host::program_folder());

    const host::Options options{host::BackendKind::Sdl, std::string(program_name),
                                host::configured_screen_size(ini_file)};
    return run_program(options, [&lock] { lock.answer_later_copies(); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
