#pragma once

#include "base/numbering.h"

#include <QImage>
#include <QString>

// The 39 pictures of the picture area, each built into the program as a JPEG resource.
namespace lp {

enum class PictureRole { Title, LevelTable, Question, Grade, End };

struct PictureInfo {
    int number; // ImageN
    PictureRole role;
    int level;    // level tables and question pictures: 1 to 3; otherwise 0
    int question; // question pictures: the question's place in its level, 1 to 10; otherwise 0
    int grade;    // grade pictures: the grade, 2 to 5; otherwise 0
};

class PictureSet {
public:
    static constexpr int kCount = numbering::kPictures;
    // The picture area: every picture is drawn stretched to this many pixels.
    static constexpr int kShownSize = 297;

    static const PictureInfo& info(int number); // ImageN, N from 1 to kCount
    static QString resourcePath(int number);    // ":/pictures/imageNN.jpg"

    // Picture ImageN decoded at `side` × `side` pixels by the toolkit's image reader,
    // which lets libjpeg scale while it decodes and smooths the rest of the way; a null
    // image if it does not decode.
    static QImage decode(int number, int side);
};

// What a screen reader says of each picture is in reader/ (screen_reader::pictureName
// and pictureDescription).

} // namespace lp
