// The library's dialogs for choosing a file. `file_name` is the name offered, and on success the path chosen; the
// filter is as `host::parse_file_filters` reads it. The current folder never changes.
#pragma once

#include "qx/pc/windows/window.h"

#include <string>
#include <string_view>

namespace qor {

enum class FileDialog { Open, Save };

/// False when the player cancels.
bool QXChooseFile(std::string& file_name, std::string_view filter, std::string_view default_extension, bool must_exist,
                  FileDialog dialog, WindowRef owner);

bool QXGetOpenFileName(std::string& file_name, std::string_view filter, bool must_exist);
bool QXGetOpenFileNameExt(std::string& file_name, std::string_view filter, std::string_view extension, bool must_exist);
bool QXGetSaveFileName(std::string& file_name, std::string_view filter, std::string_view extension, bool must_exist);
bool QXGetSaveFileNameFor(std::string& file_name, std::string_view filter, std::string_view extension, bool must_exist,
                          WindowRef owner);

} // namespace qor
