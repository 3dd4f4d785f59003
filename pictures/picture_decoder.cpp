#include "picture_decoder.h"

#include "picture_set.h"

#include "base/fatal.h"
#include "platform/platform.h"

#include <QResource>
#include <QThread>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdint>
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

// How `from` pixels shrink to `to` (by less than two): each target pixel is the mean of
// the source area it covers, so it takes up to three neighbouring source pixels, each
// weighted by the share of the target pixel it covers (in 1/256; they sum to 256).
// Unused taps have weight 0 and stay inside the source.
struct AreaTaps {
    std::vector<int> first;
    std::vector<std::array<int, 3>> weight;

    AreaTaps(int from, int to)
        : first(static_cast<std::size_t>(to)), weight(static_cast<std::size_t>(to)) {
        for (int t = 0; t < to; ++t) {
            // The target pixel covers [t, t + 1) * from / to of the source, in 1/256ths.
            const qint64 begin = qint64(t) * from * 256 / to, end = qint64(t + 1) * from * 256 / to;
            const int start = std::min(int(begin / 256), std::max(0, from - 3));
            first[std::size_t(t)] = start;
            int total = 0;
            int heaviest = 0;
            for (int k = 0; k < 3; ++k) {
                const qint64 lo = std::max(begin, qint64(start + k) * 256);
                const qint64 hi = std::min(end, qint64(start + k + 1) * 256);
                const int w = hi > lo ? int((hi - lo) * 256 / (end - begin)) : 0;
                weight[std::size_t(t)][std::size_t(k)] = w;
                total += w;
                if (w > weight[std::size_t(t)][std::size_t(heaviest)])
                    heaviest = k;
            }
            weight[std::size_t(t)][std::size_t(heaviest)] += 256 - total; // rounding
        }
    }
};

// Area-averages rows of RGB32 pixels, fed one source row at a time as the decoder
// yields them, into a side × side image, so no whole intermediate picture is ever held.
// Down first, over whole rows of bytes at once (which the compiler turns into vector
// instructions), then across each finished row. 16-bit fixed point: a byte times
// weights that sum to 256 fits, and each step rounds back to a byte.
class RowShrinker {
public:
    RowShrinker(int sourceWidth, int sourceHeight, int side)
        : across_(sourceWidth, side), down_(sourceHeight, side), side_(side),
          target_(side, side, QImage::Format_RGB32), sums_{std::vector<quint16>(
                                                               std::size_t(sourceWidth) * 4),
                                                           std::vector<quint16>(
                                                               std::size_t(sourceWidth) * 4)},
          row_(std::size_t(sourceWidth) * 4) {}

    // Source row `y` (B, G, R, X bytes), in order from 0.
    void add(int y, const uchar* bytes) {
        // The row adds to the target rows it overlaps (two at most, one still open from
        // the row before); a target row whose last source row this is, is finished.
        for (int t = next_; t < side_ && down_.first[std::size_t(t)] <= y; ++t) {
            const int k = y - down_.first[std::size_t(t)];
            const quint16 w = quint16(k < 3 ? down_.weight[std::size_t(t)][std::size_t(k)] : 0);
            quint16* __restrict sum = sums_[std::size_t(t) & 1].data();
            const std::size_t n = row_.size();
            if (k == 0)
                for (std::size_t i = 0; i < n; ++i)
                    sum[i] = quint16(bytes[i] * w);
            else if (w != 0)
                for (std::size_t i = 0; i < n; ++i)
                    sum[i] = quint16(sum[i] + bytes[i] * w);
            if (y == lastRow(t))
                finish(t, sum);
        }
    }

    QImage result() { return std::move(target_); }

private:
    int lastRow(int t) const {
        const auto& w = down_.weight[std::size_t(t)];
        return down_.first[std::size_t(t)] + (w[2] != 0 ? 2 : w[1] != 0 ? 1 : 0);
    }
    void finish(int t, const quint16* __restrict sum) {
        // Bytes alias everything: sizes and pointers are taken out of the loops first.
        uchar* __restrict row = row_.data();
        const std::size_t n = row_.size();
        for (std::size_t i = 0; i < n; ++i)
            row[i] = uchar((sum[i] + 128) >> 8);
        uchar* __restrict out = target_.scanLine(t); // B, G, R, X
        const int* first = across_.first.data();
        const std::array<int, 3>* weight = across_.weight.data();
        for (int x = 0; x < side_; ++x) {
            const uchar* p = row + 4 * first[x];
            const int w0 = weight[x][0], w1 = weight[x][1], w2 = weight[x][2];
            out[4 * x] = uchar((p[0] * w0 + p[4] * w1 + p[8] * w2 + 128) >> 8);
            out[4 * x + 1] = uchar((p[1] * w0 + p[5] * w1 + p[9] * w2 + 128) >> 8);
            out[4 * x + 2] = uchar((p[2] * w0 + p[6] * w1 + p[10] * w2 + 128) >> 8);
            out[4 * x + 3] = 0xFF;
        }
        next_ = t + 1;
    }

    AreaTaps across_, down_;
    int side_;
    int next_ = 0; // the first target row not finished
    QImage target_;
    std::array<std::vector<quint16>, 2> sums_; // for the two target rows open at once
    std::vector<uchar> row_;                   // a finished row, before it is shrunk across
};

} // namespace

QImage PictureDecoder::decode(const uchar* data, qsizetype size, int side) {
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

PictureDecoder::PictureDecoder(qreal devicePixelRatio)
    : ratio_(devicePixelRatio), side_(qRound(PictureSet::ShownSize * devicePixelRatio)) {
    // Qt takes the first thread that asks for its thread data as the application's main
    // thread: a decoder made before the application exists asks here, before any worker.
    QThread::currentThread();
    // One worker a core but one: the starting thread has the toolkit to start.
    const unsigned cores = std::max(2u, std::min(8u, std::thread::hardware_concurrency()));
    for (unsigned i = 1; i < cores; ++i)
        workers_.emplace_back([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& t : workers_)
        t.join();
}

qreal PictureDecoder::devicePixelRatio() const {
    const std::lock_guard lock(mutex_);
    return ratio_;
}

int PictureDecoder::decodeCount() const {
    const std::lock_guard lock(mutex_);
    return decodes_;
}

QImage PictureDecoder::decodePicture(int number, qreal devicePixelRatio) {
    const QByteArray bytes = QResource(PictureSet::resourcePath(number)).uncompressedData();
    QImage image = decode(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(),
                          qRound(PictureSet::ShownSize * devicePixelRatio));
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

void PictureDecoder::decodeSlot(std::size_t index, std::unique_lock<std::mutex>& lock) {
    const int side = side_;
    const qreal ratio = ratio_;
    lock.unlock();
    const QByteArray bytes = QResource(PictureSet::resourcePath(int(index) + 1)).uncompressedData();
    QImage image = decode(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(), side);
    // The pages of embedded data the picture was decoded from are not needed again: the
    // compressed pictures need not stay in memory beside the decoded ones.
    platform::releasePages(bytes.constData(), std::size_t(bytes.size()));
    image.setDevicePixelRatio(ratio);
    lock.lock();
    ++decodes_;
    Slot& slot = slots_[index];
    if (side == side_) {
        slot.image = std::move(image);
        slot.state = State::Done;
    } else {
        slot.state = State::Waiting; // retargeted meanwhile: decode it again
    }
    changed_.notify_all();
}

// Decodes the pictures no thread has started, in ascending order (the order a pupil can
// meet them), and then waits: a retarget may ask for pictures again.
void PictureDecoder::work() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const auto next = std::find_if(slots_.begin(), slots_.end(),
                                       [](const Slot& s) { return s.state == State::Waiting; });
        if (next == slots_.end()) {
            changed_.wait(lock);
            continue;
        }
        next->state = State::Decoding;
        decodeSlot(std::size_t(next - slots_.begin()), lock);
    }
}

bool PictureDecoder::retarget(qreal devicePixelRatio) {
    {
        const std::lock_guard lock(mutex_);
        const int side = qRound(PictureSet::ShownSize * devicePixelRatio);
        if (side == side_)
            return true;
        ratio_ = devicePixelRatio;
        side_ = side;
        for (Slot& slot : slots_)
            if (slot.state == State::Done) {
                slot.image = {};
                slot.state = State::Waiting;
            }
    }
    changed_.notify_all();
    return true;
}

QImage PictureDecoder::take(int number) {
    const auto index = std::size_t(PictureSet::info(number).number - 1);
    std::unique_lock lock(mutex_);
    Slot& slot = slots_[index];
    while (slot.state != State::Done) {
        if (slot.state == State::Taken)
            fatal("picture %d was taken twice", number);
        if (slot.state == State::Waiting) { // needed before any worker got to it
            slot.state = State::Decoding;
            decodeSlot(index, lock);
        } else {
            changed_.wait(lock);
        }
    }
    slot.state = State::Taken;
    QImage image = std::move(slot.image);
    if (image.isNull())
        fatal("picture %d cannot be decoded", number);
    return image;
}

void PictureDecoder::waitForAll() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] {
        return std::all_of(slots_.begin(), slots_.end(), [](const Slot& s) {
            return s.state == State::Done || s.state == State::Taken;
        });
    });
}

} // namespace lp
