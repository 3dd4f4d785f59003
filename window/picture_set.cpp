/*
 * Builds a compile-time table of the 39 pictures, indexed by picture number minus one, giving each
 * picture's role, level, index and design size. The lookups go through that table: info checks the
 * number and ends the process if it is out of range, and accessibleName builds the picture's
 * spoken name from its role. resourcePath and decode find a picture's embedded JPEG and decode it
 * at the shown size for a device pixel ratio.
 */
#include "picture_set.h"

#include "picture_decoder.h"

#include <QResource>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace lp {
namespace {

constexpr std::array<PictureInfo, PictureSet::Count> makeTable() {
    using enum PictureRole;
    std::array<PictureInfo, PictureSet::Count> t{};
    t[0] = {1, Title, 0, 0, {655, 517}};
    // Level tables take numbers 2–4 and sit at indexes 1–3, right after the title picture.
    for (int level = 1; level <= 3; ++level)
        t[static_cast<std::size_t>(level)] = {1 + level, LevelTable, level, 0, {674, 650}};
    for (int level = 1; level <= 3; ++level)
        for (int n = 1; n <= 10; ++n) {
            // Questions follow at 5–34, ten per level; level 2, question 3 gives 4 + 10 + 3 = 17.
            const int number = 4 + 10 * (level - 1) + n;
            t[static_cast<std::size_t>(number - 1)] = {number, Question, level, n, {710, 662}};
        }
    // The first pictures of level 1 are two pixels taller than the rest.
    for (int number : {6, 7, 8, 9})
        t[static_cast<std::size_t>(number - 1)].designSize = {710, 664};
    // Grades 2–5 take numbers 35–38 (grade 2 sits at index 34), so index 35 is grade 3.
    for (int grade = 2; grade <= 5; ++grade)
        t[static_cast<std::size_t>(32 + grade)] = {33 + grade, Grade, 0, grade, {638, 576}};
    t[35].designSize = {638, 575}; // Image36
    t[38] = {39, End, 0, 0, {698, 662}};
    return t;
}

constexpr std::array<PictureInfo, PictureSet::Count> kPictures = makeTable();

} // namespace

std::span<const PictureInfo> PictureSet::all() { return kPictures; }

const PictureInfo& PictureSet::info(int number) {
    // Any number outside 1..Count ends the process at once with _Exit, so no exit handlers or
    // destructors run.
    if (number < 1 || number > Count) {
        std::fprintf(stderr, "light-phenomena: no picture %d\n", number);
        std::_Exit(EXIT_FAILURE);
    }
    return kPictures[static_cast<std::size_t>(number - 1)];
}

QString PictureSet::accessibleName(int number) {
    // Only LevelTable pictures read this array, at levels 1–3, so entry 0 is a filler for the
    // index.
    static constexpr const char* levels[] = {"", "простой", "средний", "сложный"};
    const PictureInfo& p = info(number);
    switch (p.role) {
    case PictureRole::Title: return QStringLiteral("Титульный рисунок");
    case PictureRole::LevelTable:
        return QStringLiteral("Таблица оценок: %1 уровень").arg(QString::fromUtf8(levels[p.level]));
    case PictureRole::Question: return QStringLiteral("Рисунок к вопросу %1").arg(p.index);
    case PictureRole::Grade: return QStringLiteral("Ваша оценка — %1").arg(p.index);
    case PictureRole::End: return QStringLiteral("Результат обработан");
    }
    return {};
}

QString PictureSet::resourcePath(int number) {
    // The number is padded to two digits, so picture 7 gives ":/pictures/image07.jpg".
    return QStringLiteral(":/pictures/image%1.jpg").arg(number, 2, 10, QLatin1Char('0'));
}

QImage PictureSet::decode(int number, qreal devicePixelRatio) {
    const QByteArray bytes = QResource(resourcePath(number)).uncompressedData();
    QImage image = PictureDecoder::decode(reinterpret_cast<const uchar*>(bytes.constData()),
                                          bytes.size(), qRound(ShownSize * devicePixelRatio));
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

} // namespace lp
