#include "picture_source.h"

#include "picture_set.h"

#include "base/fatal.h"

namespace lp {

DecodedPictures::DecodedPictures(int titleSide)
    : title_(std::async(std::launch::async, PictureSet::decode, numbering::kTitlePicture,
                        titleSide)) {}

QImage DecodedPictures::picture(int number, int side) {
    QImage image;
    if (number == numbering::kTitlePicture && title_.valid())
        image = title_.get(); // decoded on its thread: taken once, waited for if not ready
    if (image.width() != side || image.height() != side)
        image = PictureSet::decode(number, side);
    if (image.isNull())
        fatal("picture %d cannot be decoded", number);
    return image;
}

} // namespace lp
