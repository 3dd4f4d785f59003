#pragma once

// The program's pictures, watched: which picture the window asked for, at what size,
// and whether the window still holds what it was given.

#include "pictures/picture_source.h"

#include <QImage>
#include <QList>

namespace lp::test {

class WatchedPictures : public DecodedPictures {
public:
    struct Asked {
        int number;
        int side;
        QImage image; // shares its pixels with the window's copy while the window holds it
    };

    QImage picture(int number, int side) override {
        QImage image = DecodedPictures::picture(number, side);
        asked << Asked{number, side, image};
        return image;
    }

    QList<int> numbersAsked() const {
        QList<int> numbers;
        for (const Asked& a : asked)
            numbers << a.number;
        return numbers;
    }

    // The pictures whose pixels the window holds now: those it was given and has not let go.
    QList<int> held() const {
        QList<int> numbers;
        for (const Asked& a : asked)
            if (!a.image.isDetached())
                numbers << a.number;
        return numbers;
    }

    QList<Asked> asked;
};

} // namespace lp::test
