/*
 * Asks the user for a file name with the host's file chooser. The open and save functions only
 * fill in what their callers leave out, such as the extension or the owner window, and all end in
 * `QXChooseFile`. The name goes in and comes out through the same string, and the result tells
 * whether the user chose one.
 */
#include "qx/pc/file_dialogs.h"

#include "host/dialogs/file_chooser.h"

namespace qor {

bool QXChooseFile(std::string& file_name, std::string_view filter, std::string_view default_extension, bool must_exist,
                  FileDialog dialog, WindowRef owner)
{
    // The incoming `file_name` is handed to the chooser as its name, so set or clear it before the
    // call.
    const std::optional<std::string> chosen = host::choose_file({.title = "Select a File",
                                                                 .name = file_name,
                                                                 .filters = host::parse_file_filters(filter),
                                                                 .default_extension = std::string(default_extension),
                                                                 .save = dialog == FileDialog::Save,
                                                                 .must_exist = must_exist,
                                                                 .owner = owner.hwnd()});
    // Without a choice the caller's name stays as it was.
    if (chosen)
        file_name = *chosen;
    return chosen.has_value();
}

bool QXGetOpenFileName(std::string& file_name, std::string_view filter, bool must_exist)
{
    return QXGetOpenFileNameExt(file_name, filter, {}, must_exist);
}

bool QXGetOpenFileNameExt(std::string& file_name, std::string_view filter, std::string_view extension, bool must_exist)
{
    return QXChooseFile(file_name, filter, extension, must_exist, FileDialog::Open, nullptr);
}

// Passes a null owner, so the chooser is tied to no window; `QXGetSaveFileNameFor` takes one.
bool QXGetSaveFileName(std::string& file_name, std::string_view filter, std::string_view extension, bool must_exist)
{
    return QXGetSaveFileNameFor(file_name, filter, extension, must_exist, nullptr);
}

bool QXGetSaveFileNameFor(std::string& file_name, std::string_view filter, std::string_view extension, bool must_exist,
                          WindowRef owner)
{
    return QXChooseFile(file_name, filter, extension, must_exist, FileDialog::Save, owner);
}

} // namespace qor
