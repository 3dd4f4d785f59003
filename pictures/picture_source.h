#pragma once

#include <QImage>

#include <future>

namespace lp {

// Where the window's picture boxes take their pixels from, when they first paint a
// picture.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    // Picture ImageN at `side` × `side` pixels.
    virtual QImage picture(int number, int side) = 0;
};

// The program's pictures: each decoded from the bytes built into the program when it is
// asked for, on the asking thread, in a few milliseconds. Only the title picture, the one
// the first paint needs, may be decoded on a thread of its own while the window is made.
class DecodedPictures : public PictureSource {
public:
    DecodedPictures() = default;
    // Starts decoding the title picture at `side` × `side` pixels on a thread of its own.
    explicit DecodedPictures(int titleSide);

    QImage picture(int number, int side) override;

private:
    std::future<QImage> title_;
};

} // namespace lp
