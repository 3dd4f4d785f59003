#include "picture_decoder.h"

#include "picture_set.h"

#include <QPainter>
#include <QResource>
#include <QThread>
#include <QThreadPool>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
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
    // target, so the final scale only ever shrinks, and by less than half: bilinear
    // filtering then loses nothing to aliasing.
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
    QImage shown(side, side, QImage::Format_RGB32);
    QPainter painter(&shown);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(shown.rect(), decoded);
    return shown;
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
