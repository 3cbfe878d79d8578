// From a file or resource to a decoder, and from a decoder's result to the fatal report.
#include "base/files.h"
#include "klomb/drawing/port.h"
#include "klomb/drawing/port_report.h"
#include "klomb/pictures/pictures.h"
#include "klomb/pictures/resource_tags.h"
#include "qx/pc/resources.h"

namespace qor {
namespace {

using Decoder = PictureResult (*)(GRPort&, ByteSpan, const PictureColors&);

/// The line numbers by which a loader's reports are known.
struct ReportSites {
    int missing = 0;
    int not_this_kind = 0;
    int no_color_table = 0;
    int wrong_form = 0;
    int too_deep = 0;
    int no_image = 0;
};

// Only results that the decoder can give need a number. `missing` stays 0 here because an
// unreadable file is not reported.
constexpr ReportSites gif_file_sites{.not_this_kind = 524, .no_color_table = 533, .no_image = 562};
constexpr ReportSites gif_sites{.missing = 624, .not_this_kind = 635, .no_color_table = 644, .no_image = 671};
constexpr ReportSites cvpc_sites{.missing = 724, .not_this_kind = 735};
constexpr ReportSites iff_sites{
    .missing = 154, .not_this_kind = 164, .wrong_form = 177, .too_deep = 202, .no_image = 220};
constexpr ReportSites pcx_sites{.missing = 404, .not_this_kind = 417, .too_deep = 426};

// `NoBitmap` is the one failure that passes without a report; the caller just gets false.
bool conclude(PictureResult result, const ReportSites& sites)
{
    switch (result) {
    case PictureResult::Loaded: return true;
    case PictureResult::NoBitmap: break;
    case PictureResult::NotThisKind: report_bad_picture(sites.not_this_kind); break;
    case PictureResult::NoColorTable: report_bad_picture(sites.no_color_table); break;
    case PictureResult::WrongForm: report_bad_picture(sites.wrong_form); break;
    case PictureResult::TooDeep: report_bad_picture(sites.too_deep); break;
    case PictureResult::NoImage: report_bad_picture(sites.no_image); break;
    }
    return false;
}

// The shared path of the resource loaders, which differ only in tag, decoder and report numbers.
// `resource` is held until decoding is over, since the decoder works on its bytes.
bool load_resource(GRPort& port, std::string_view tag, int number, const PictureColors& colors, Decoder decode,
                   const ReportSites& sites)
{
    const LoadedResource resource(tag, number);
    if (!resource.Found()) {
        report_missing_resource(sites.missing);
        return false;
    }
    return conclude(decode(port, resource.Bytes(), colors), sites);
}

} // namespace

// An unreadable file answers false without a report, whereas a missing resource is reported.
bool GRPort::LoadGIFFile(std::string_view file_name, int first, int count, CTable* palette)
{
    const auto data = read_file(file_name);
    return data && conclude(decode_gif(*this, *data, {first, count, palette}), gif_file_sites);
}

// `first` serves twice: it is where the picture's colours start in the palette and what the
// decoder adds to the pixels, so with 16 a stored pixel 3 becomes 19. With a null palette the
// pixels are still shifted, but no colours are loaded.
bool GRPort::LoadGIFResource(int number, int first, int count, CTable* palette)
{
    return load_resource(*this, ResourceTag::Gif, number, {first, count, palette}, decode_gif, gif_sites);
}

bool GRPort::LoadCvPcResource(int number, int first, int count, CTable* palette)
{
    // Comes before the lookup, so the port's former size is given up even when the resource is
    // missing. Calling `QXLoadCvPcResource` directly skips this step.
    SetSize(0, 0);
    return QXLoadCvPcResource(*this, number, first, count, palette);
}

bool QXLoadCvPcResource(GRPort& port, int number, int first, int count, CTable* palette)
{
    return load_resource(port, ResourceTag::CvPc, number, {first, count, palette}, decode_cvpc, cvpc_sites);
}

// Accepts both chunky and planar forms, as `decode_iff` tells them apart by the form's type.
bool QXLoadLBMResource(GRPort& port, int number, int first, int count, CTable* palette)
{
    return load_resource(port, ResourceTag::Iff, number, {first, count, palette}, decode_iff, iff_sites);
}

bool QXLoadPCXResource(GRPort& port, int number, int first, int count, CTable* palette)
{
    return load_resource(port, ResourceTag::Pcx, number, {first, count, palette}, decode_pcx, pcx_sites);
}

} // namespace qor
