#pragma once

#include "base/numbering.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <span>
#include <string_view>

// The 39 pictures of the picture area, each built into the program as a JPEG resource.
namespace lp {

enum class PictureRole { Title, LevelTable, Question, Grade, End };

struct PictureInfo {
    int number; // ImageN
    PictureRole role;
    int level;        // level tables and question pictures: 1 to 3
    int index;        // question pictures: question 1 to 10; grade pictures: grade 2 to 5
    QSize designSize; // the picture's own pixel size
};

class PictureSet {
public:
    static constexpr int Count = numbering::kPictures;
    // The picture area: every picture is drawn stretched to this many pixels.
    static constexpr int ShownSize = 297;

    static std::span<const PictureInfo> all();
    static const PictureInfo& info(int number);
    static QString resourcePath(int number); // ":/pictures/imageNN.jpg"

    // What a screen reader says of the picture: its role and number (e.g. "Рисунок к
    // вопросу 4", "Ваша оценка — 5"), and a description of everything it shows, every
    // text and datum included (UTF-8).
    static QString accessibleName(int number);
    static std::string_view description(int number);
};

} // namespace lp
