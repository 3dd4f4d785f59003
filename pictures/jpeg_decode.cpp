#include "jpeg_decode.h"

#include "area_shrink.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace lp {

namespace {

// libjpeg reports errors by calling error_exit, which must not return; jump back out of
// the decoder instead of letting it end the process.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

[[noreturn]] void leaveDecoder(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

void quiet(j_common_ptr, int) {}

} // namespace

QImage decodeJpeg(const uchar* data, qsizetype size, int side) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = leaveDecoder;
    errors.base.emit_message = quiet;
    // Everything the jump may cross is declared before it.
    std::optional<RowShrinker> shrinker;
    std::vector<uchar> row;
    if (setjmp(errors.escape) != 0) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX; // the byte order of QImage::Format_RGB32
    info.dct_method = JDCT_ISLOW;
    // Chroma is upsampled by the cheap merged method: the picture is shrunk after
    // decoding anyway, which hides the difference.
    info.do_fancy_upsampling = FALSE;
    // The largest reduction (1/8, 1/4, 1/2) that still leaves both sides at least the
    // target, so that only a shrink of less than two remains.
    unsigned denominator = 8;
    while (denominator > 1 && (info.image_width / denominator < unsigned(side) ||
                               info.image_height / denominator < unsigned(side)))
        denominator /= 2;
    info.scale_num = 1;
    info.scale_denom = denominator;
    jpeg_start_decompress(&info);
    shrinker.emplace(int(info.output_width), int(info.output_height), side);
    row.resize(std::size_t(info.output_width) * 4);
    while (info.output_scanline < info.output_height) {
        const int y = int(info.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        shrinker->add(y, row.data());
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return shrinker->result();
}

} // namespace lp
