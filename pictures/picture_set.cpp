#include "picture_set.h"

#include "base/fatal.h"
#include "platform/platform.h"

#include <QBuffer>
#include <QImageReader>
#include <QResource>

#include <array>

namespace lp {
namespace {

constexpr std::array<PictureInfo, PictureSet::kCount> makeTable() {
    using enum PictureRole;
    using namespace numbering;
    std::array<PictureInfo, PictureSet::kCount> t{};
    const auto at = [&t](int number) -> PictureInfo& { return t[std::size_t(number - 1)]; };
    at(kTitlePicture) = {kTitlePicture, Title, 0, 0, 0};
    for (int level = 1; level <= kLevels; ++level)
        at(levelTablePicture(level)) = {levelTablePicture(level), LevelTable, level, 0, 0};
    for (int level = 1; level <= kLevels; ++level)
        for (int n = 1; n <= kQuestionsPerLevel; ++n)
            at(questionPicture(level, n)) = {questionPicture(level, n), Question, level, n, 0};
    for (int grade = 2; grade <= 5; ++grade)
        at(gradePicture(grade)) = {gradePicture(grade), Grade, 0, 0, grade};
    at(kEndPicture) = {kEndPicture, End, 0, 0, 0};
    return t;
}

constexpr std::array<PictureInfo, PictureSet::kCount> kPictures = makeTable();

} // namespace

const PictureInfo& PictureSet::info(int number) {
    if (number < 1 || number > kCount)
        fatal("no picture %d", number);
    return kPictures[static_cast<std::size_t>(number - 1)];
}

QString PictureSet::resourcePath(int number) {
    return QStringLiteral(":/pictures/image%1.jpg").arg(number, 2, 10, QLatin1Char('0'));
}

namespace {

// Where the 39 pictures' compressed bytes lie in the program, from the first byte of
// the lowest to the last of the highest.
std::pair<const uchar*, std::size_t> allPicturesBytes() {
    const uchar* first = nullptr;
    const uchar* last = nullptr;
    for (int n = 1; n <= PictureSet::kCount; ++n) {
        const QResource resource(PictureSet::resourcePath(n));
        if (first == nullptr || resource.data() < first)
            first = resource.data();
        if (last == nullptr || resource.data() + resource.size() > last)
            last = resource.data() + resource.size();
    }
    return {first, std::size_t(last - first)};
}

} // namespace

QImage PictureSet::decode(int number, int side) {
    // The resource's bytes in place, without a copy (pictures are stored uncompressed).
    const QByteArray bytes = QResource(resourcePath(number)).uncompressedData();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setScaledSize(QSize(side, side));
    const QImage image = reader.read();
    // The pages of the pictures' bytes that reading mapped count towards the program's
    // memory until handed back: all of them, as the system maps a file's pages in blocks
    // around the ones read. It reads them from the program file again when they are
    // needed again.
    static const auto [pictures, size] = allPicturesBytes();
    platform::releasePages(pictures, size);
    return image;
}

} // namespace lp
