#include "picture_decoder.h"

#include "jpeg_decode.h"
#include "picture_set.h"

#include "base/fatal.h"
#include "platform/platform.h"

#include <QResource>
#include <QThread>

#include <algorithm>

namespace lp {

PictureDecoder::PictureDecoder(qreal devicePixelRatio)
    : ratio_(devicePixelRatio), side_(qRound(PictureSet::kShownSize * devicePixelRatio)) {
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

void PictureDecoder::decodeSlot(std::size_t index, std::unique_lock<std::mutex>& lock) {
    const int side = side_;
    const qreal ratio = ratio_;
    lock.unlock();
    const QByteArray bytes = QResource(PictureSet::resourcePath(int(index) + 1)).uncompressedData();
    QImage image =
        decodeJpeg(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(), side);
    // The pages of embedded data the picture was decoded from are not needed again: the
    // compressed pictures need not stay in memory beside the decoded ones.
    platform::releasePages(bytes.constData(), std::size_t(bytes.size()));
    image.setDevicePixelRatio(ratio);
    lock.lock();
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
        const int side = qRound(PictureSet::kShownSize * devicePixelRatio);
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

} // namespace lp
