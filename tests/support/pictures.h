#pragma once

// The pictures as the tests and the benchmark take them: decoded on the calling thread by
// the program's own JPEG decoder, at the shown size times a device pixel ratio.

#include "pictures/jpeg_decode.h"
#include "pictures/picture_set.h"
#include "pictures/picture_source.h"

#include <QImage>
#include <QResource>

#include <array>

namespace lp::test {

// Picture ImageN at the shown size times the ratio (a null image if it does not decode).
inline QImage decodedPicture(int number, qreal ratio) {
    const QByteArray bytes = QResource(PictureSet::resourcePath(number)).uncompressedData();
    QImage image = decodeJpeg(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(),
                              qRound(PictureSet::kShownSize * ratio));
    image.setDevicePixelRatio(ratio);
    return image;
}

// All 39 pictures decoded beforehand, handed to a window as they are (and to as many
// windows as ask: the images share their pixels).
class ReadyPictures : public PictureSource {
public:
    explicit ReadyPictures(qreal ratio) : ratio_(ratio) {
        for (int n = 1; n <= PictureSet::kCount; ++n)
            images_[std::size_t(n - 1)] = decodedPicture(n, ratio);
    }
    qreal devicePixelRatio() const override { return ratio_; }
    QImage take(int number) override { return images_[std::size_t(number - 1)]; }

private:
    qreal ratio_;
    std::array<QImage, PictureSet::kCount> images_;
};

} // namespace lp::test
