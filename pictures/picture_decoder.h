#pragma once

#include "picture_set.h"
#include "picture_source.h"

#include <QImage>

#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// The workers that decode the 39 pictures of the picture area (jpeg_decode.h), and the
// slots that hold them until the window takes them: each at the size it is drawn at (297 × 297
// pixels times the device pixel ratio), so that no picture is decoded or scaled when it is shown or
// painted. The program starts it as soon as the toolkit knows the screen's scale: the title picture
// is ready by the window's first paint, and the rest follow behind it, long before a pupil can
// click.
namespace lp {

// Decodes every picture on worker threads from the moment it is made, in the order a
// pupil can meet them (the title picture first). A picture asked for before a worker
// got to it is decoded by the thread that asks; one a worker is decoding is waited for.
class PictureDecoder : public PictureSource {
public:
    explicit PictureDecoder(qreal devicePixelRatio);
    ~PictureDecoder() override;
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    qreal devicePixelRatio() const override;

    // Pictures not yet taken are decoded (again) at the new ratio, by the workers.
    bool retarget(qreal devicePixelRatio) override;

    // The picture ImageN, waiting for it if it is not decoded yet.
    QImage take(int number) override;

private:
    enum class State { Waiting, Decoding, Done, Taken };
    struct Slot {
        State state = State::Waiting;
        QImage image;
    };

    // Decodes slot `index` (marked Decoding by the caller, who holds `lock`) at the
    // current size, with the lock released meanwhile.
    void decodeSlot(std::size_t index, std::unique_lock<std::mutex>& lock);
    void work();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    qreal ratio_;
    int side_;
    bool stopping_ = false;
    std::array<Slot, PictureSet::kCount> slots_;
    std::vector<std::thread> workers_;
};

} // namespace lp
