// The fatal reports of ports and picture loaders, which all name one module. Each returns once its box is closed.
#pragma once

#include "qx/pc/error_daemon.h"

namespace qor {

inline constexpr std::string_view port_module = R"(..\SOURCE\KLOMB\PORT)";

/// `site` is shown as the line number and tells the reports of one kind apart.
inline void report_missing_resource(int site)
{
    qx_error_daemon.Fatal(Severity::ResourceNotFound, ERR_RESOURCENOTFOUND, port_module, site);
}

inline void report_bad_picture(int site)
{
    qx_error_daemon.Fatal(Severity::BadPicFormat, ERR_BADPICFORMAT, port_module, site);
}

} // namespace qor
