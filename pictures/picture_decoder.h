#pragma once

#include "picture_source.h"

#include <QImage>

#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// Decodes the 39 pictures of the picture area on worker threads, at the size they are
// drawn at (297 × 297 pixels times the device pixel ratio), so that no picture is
// decoded or scaled when it is shown or painted. The program starts it as soon as the
// toolkit knows the screen's scale: the title picture is ready by the window's first
// paint, and the rest follow behind it, long before a pupil can click.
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

    // Waits until every picture not yet taken is decoded.
    void waitForAll();

    // How many pictures have been decoded so far, counting a picture decoded again
    // after a retarget twice.
    int decodeCount() const;

    // One picture at the shown size: libjpeg scales in the DCT to the smallest size at
    // least as large as the target, and area averaging takes it the rest of the way,
    // row by row as libjpeg yields them.
    // A null image if the data is not a JPEG that decodes.
    static QImage decode(const uchar* data, qsizetype size, int side);

    // Picture ImageN decoded on the calling thread at the shown size times the device
    // pixel ratio (a null image if it does not decode).
    static QImage decodePicture(int number, qreal devicePixelRatio);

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
    int decodes_ = 0;
    std::array<Slot, 39> slots_;
    std::vector<std::thread> workers_;
};

} // namespace lp
