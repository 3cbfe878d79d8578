/*
 * Lets code that knows only the `Dialogs` interface open the host's file chooser. The request is
 * passed on field by field with the main window as owner, and the chooser's answer goes back
 * unchanged.
 */
#include "host/dialogs/file_chooser.h"
#include "klomb/windows/event_win.h"
#include "shell/outside/shell_outside.h"
#include "shell/popup/popup_dialogs.h"
#include "shell/window/desktop.h"

namespace qor {
namespace {

class ShellDialogs final : public PopupDialogs {
public:
    std::optional<std::string> run_file_dialog(const GameFileRequest& request) override
    {
        // `must_exist` is the opposite of `save`: a file to load has to be there, while a save may
        // name a new one.
        return host::choose_file({.title = request.title,
                                  .name = request.default_name,
                                  .folder = request.folder,
                                  .filters = {{request.filter_description, request.pattern}},
                                  .default_extension = request.default_extension,
                                  .save = request.save,
                                  .must_exist = !request.save,
                                  .owner = WindowRef(main_window).hwnd()});
    }
};

} // namespace

std::unique_ptr<Dialogs> make_dialogs()
{
    return std::make_unique<ShellDialogs>();
}

} // namespace qor
