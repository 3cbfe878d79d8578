// Loading pictures into ports, beside the GIF loaders that GRPort has as members.
//
// A loader resizes the port to the picture, adds `first` to every pixel (modulo 256) and, given a palette, sets up to
// `count` of its entries from `first` on to the picture's colours. A missing resource or a malformed picture raises
// the fatal report and answers false.
#pragma once

#include "base/bytes.h"

#include <string_view>

namespace qor {

class CTable;
class GRPort;

/// The library's compact form: a GIF's colours and compressed data behind a six-byte header.
bool QXLoadCvPcResource(GRPort& port, int number, int first, int count, CTable* palette);
/// An IFF picture, planar ("ILBM") or chunky ("PBM ").
bool QXLoadLBMResource(GRPort& port, int number, int first, int count, CTable* palette);
bool QXLoadPCXResource(GRPort& port, int number, int first, int count, CTable* palette);

/// Answers 0 when the file was written. Reports nothing.
int QXConvertGIFToCvPc(std::string_view gif_name, std::string_view cvpc_name);

// The decoders behind the loaders, for pictures already in memory. They raise no report of their own.

struct PictureColors {
    int first = 0;
    int count = 0;
    CTable* palette = nullptr;
};

enum class PictureResult {
    Loaded,       ///< Also when damaged pixel data cut the picture short.
    NoBitmap,     ///< The port refused the size, or the picture has none.
    NotThisKind,  ///< A wrong signature or a truncated header.
    NoColorTable, ///< GIF only.
    WrongForm,    ///< IFF only: neither of the two picture forms.
    TooDeep,      ///< More bits to a pixel than a port holds.
    NoImage,
};

PictureResult decode_gif(GRPort& port, ByteSpan data, const PictureColors& colors);
PictureResult decode_cvpc(GRPort& port, ByteSpan data, const PictureColors& colors);
PictureResult decode_iff(GRPort& port, ByteSpan data, const PictureColors& colors);
PictureResult decode_pcx(GRPort& port, ByteSpan data, const PictureColors& colors);

} // namespace qor
