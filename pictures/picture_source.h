#pragma once

#include <QImage>

namespace lp {

// Where the window takes its 39 pictures from.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    // The device pixel ratio the pictures are decoded for.
    virtual qreal devicePixelRatio() const = 0;
    // Asks for the pictures at another device pixel ratio from now on; false if this
    // source cannot change it.
    virtual bool retarget(qreal) { return false; }
    // The picture ImageN; each is taken once.
    virtual QImage take(int number) = 0;
};

} // namespace lp
