#include "picture_decoder.h"

#include "picture_set.h"

#include <QResource>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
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

// The source pixels that make up each target pixel when `from` pixels shrink to `to`,
// weighted by how much of the target pixel each covers (in 1/256; they sum to 256).
struct Taps {
    std::vector<int> first;  // first source pixel of each target pixel
    std::vector<int> weight; // three weights per target pixel, from `first` on
};

Taps areaTaps(int from, int to) {
    Taps taps{std::vector<int>(static_cast<std::size_t>(to)),
              std::vector<int>(static_cast<std::size_t>(to) * 3, 0)};
    for (int t = 0; t < to; ++t) {
        // The target pixel covers [t, t + 1) * from / to of the source, in 1/256 of a
        // source pixel: at most three source pixels while the shrink is less than 2.
        const int begin = t * from * 256 / to, end = (t + 1) * from * 256 / to;
        const int first = begin / 256;
        taps.first[std::size_t(t)] = first;
        int total = 0;
        for (int k = 0; k < 3 && first + k < from; ++k) {
            const int lo = std::max(begin, (first + k) * 256), hi = std::min(end, (first + k + 1) * 256);
            const int w = hi > lo ? (hi - lo) * 256 / (end - begin) : 0;
            taps.weight[std::size_t(t) * 3 + std::size_t(k)] = w;
            total += w;
        }
        taps.weight[std::size_t(t) * 3] += 256 - total; // rounding goes to the first
    }
    return taps;
}

// Shrinks an RGB32 image to side × side by area averaging (each target pixel the mean
// of the source area it covers), in 8-bit fixed point, for shrinks of less than two.
// Plain code rather than QPainter or QImage::scaled: the decoder runs before the
// application exists, and this is several times cheaper.
QImage shrinkByArea(const QImage& source, int side) {
    const int sw = source.width(), sh = source.height();
    const Taps across = areaTaps(sw, side), down = areaTaps(sh, side);
    // First across each source row, keeping 16 bits a channel, then down the columns.
    std::vector<quint16> rows(static_cast<std::size_t>(sh) * std::size_t(side) * 3);
    for (int y = 0; y < sh; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        quint16* out = &rows[std::size_t(y) * std::size_t(side) * 3];
        for (int x = 0; x < side; ++x) {
            const int first = across.first[std::size_t(x)];
            const int* w = &across.weight[std::size_t(x) * 3];
            int r = 0, g = 0, b = 0;
            for (int k = 0; k < 3 && first + k < sw; ++k) {
                const QRgb p = in[first + k];
                r += qRed(p) * w[k];
                g += qGreen(p) * w[k];
                b += qBlue(p) * w[k];
            }
            out[3 * x] = quint16(r);
            out[3 * x + 1] = quint16(g);
            out[3 * x + 2] = quint16(b);
        }
    }
    QImage target(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        const int first = down.first[std::size_t(y)];
        const int* w = &down.weight[std::size_t(y) * 3];
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < side; ++x) {
            int r = 0, g = 0, b = 0;
            for (int k = 0; k < 3 && first + k < sh; ++k) {
                const quint16* p = &rows[(std::size_t(first + k) * std::size_t(side) + std::size_t(x)) * 3];
                r += p[0] * w[k];
                g += p[1] * w[k];
                b += p[2] * w[k];
            }
            out[x] = qRgb((r + (1 << 15)) >> 16, (g + (1 << 15)) >> 16, (b + (1 << 15)) >> 16);
        }
    }
    return target;
}

} // namespace

QImage PictureDecoder::decode(const uchar* data, qsizetype size, int side) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = leaveDecoder;
    errors.base.emit_message = quiet;
    // Everything the jump may cross is declared before it.
    QImage decoded;
    if (setjmp(errors.escape) != 0) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX; // the byte order of QImage::Format_RGB32
    info.dct_method = JDCT_ISLOW;
    // Chroma is upsampled by the cheap merged method: the picture is scaled down after
    // decoding anyway, which hides the difference.
    info.do_fancy_upsampling = FALSE;
    // The largest reduction (1/8, 1/4, 1/2) that still leaves both sides at least the
    // target, so the final scale only ever shrinks, and by less than half.
    unsigned denominator = 8;
    while (denominator > 1 && (info.image_width / denominator < unsigned(side) ||
                               info.image_height / denominator < unsigned(side)))
        denominator /= 2;
    info.scale_num = 1;
    info.scale_denom = denominator;
    jpeg_start_decompress(&info);
    decoded = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = decoded.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    if (decoded.width() == side && decoded.height() == side)
        return decoded;
    return shrinkByArea(decoded, side);
}

PictureDecoder::PictureDecoder(qreal devicePixelRatio)
    : ratio_(devicePixelRatio), side_(qRound(PictureSet::ShownSize * devicePixelRatio)) {
    // Qt takes the first thread that asks for its thread data as the application's main
    // thread. The decoder starts before the application exists, so this thread asks
    // first, before any worker can; likewise the thread pool that smooth scaling may use
    // is created here, so it belongs to this thread.
    QThread::currentThread();
    QThreadPool::globalInstance();
    for (std::size_t i = 0; i < promises_.size(); ++i)
        futures_[i] = promises_[i].get_future();
    const unsigned cores = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    for (unsigned i = 0; i < cores; ++i)
        workers_.emplace_back([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
    for (std::thread& t : workers_)
        t.join();
}

// Each worker takes the next picture in ascending order, the order the window needs them.
void PictureDecoder::work() {
    for (int i = next_++; i < PictureSet::Count; i = next_++) {
        const int number = i + 1;
        const QResource resource(PictureSet::resourcePath(number));
        const QByteArray bytes = resource.uncompressedData();
        QImage image = decode(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(), side_);
        image.setDevicePixelRatio(ratio_);
        promises_[static_cast<std::size_t>(i)].set_value(std::move(image));
    }
}

QImage PictureDecoder::take(int number) {
    QImage image = futures_[static_cast<std::size_t>(PictureSet::info(number).number - 1)].get();
    if (image.isNull()) {
        std::fprintf(stderr, "light-phenomena: picture %d cannot be decoded\n", number);
        std::_Exit(EXIT_FAILURE);
    }
    return image;
}

qreal expectedDevicePixelRatio() {
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

} // namespace lp
