#pragma once

#include <QImage>

#include <array>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

// Decodes the 39 pictures of the picture area on worker threads, at the size they are
// drawn at (297 × 297 pixels times the device pixel ratio), so that no picture is
// decoded or scaled when it is shown or painted. It needs nothing of the toolkit but the
// embedded resources, so the program starts it before it connects to the display and
// the two overlap.
namespace lp {

// Where the window takes its 39 pictures from when it is created.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    // The device pixel ratio the pictures are decoded for.
    virtual qreal devicePixelRatio() const = 0;
    // The picture ImageN; each is taken once.
    virtual QImage take(int number) = 0;
};

class PictureDecoder : public PictureSource {
public:
    explicit PictureDecoder(qreal devicePixelRatio);
    ~PictureDecoder() override;
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    qreal devicePixelRatio() const override { return ratio_; }

    // The picture ImageN, waiting for it if it is not decoded yet.
    QImage take(int number) override;

    // One picture at the shown size: libjpeg scales in the DCT to the smallest size at
    // least as large as the target, and area averaging takes it the rest of the way,
    // row by row as libjpeg yields them.
    // A null image if the data is not a JPEG that decodes.
    static QImage decode(const uchar* data, qsizetype size, int side);

private:
    bool decodeNext();

    qreal ratio_;
    int side_;
    std::atomic<int> next_{0};
    std::array<std::promise<QImage>, 39> promises_;
    std::array<std::future<QImage>, 39> futures_;
    std::vector<std::thread> workers_;
};

// The device pixel ratio the window will most likely have, known before the toolkit
// starts: the scale factor asked for in the environment, else 1.
qreal expectedDevicePixelRatio();

} // namespace lp
