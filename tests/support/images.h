#pragma once

#include <QImage>

#include <cstdlib>

namespace lp::test {

// Mean absolute difference per colour channel (0 to 255) of two images of one size.
inline double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) +
                   std::abs(qGreen(p[col]) - qGreen(q[col])) +
                   std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * x.width() * x.height());
}

// The mean step in grey between neighbouring pixels, across and down: how much edge a
// picture has. A blurred picture has less than a sharp one, an aliased one more.
inline double edgeContrast(const QImage& image) {
    const QImage x = image.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row + 1 < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* below = reinterpret_cast<const QRgb*>(x.constScanLine(row + 1));
        for (int col = 0; col + 1 < x.width(); ++col)
            sum += std::abs(qGray(p[col]) - qGray(p[col + 1])) +
                   std::abs(qGray(p[col]) - qGray(below[col]));
    }
    return sum / (double(x.width()) * x.height());
}

} // namespace lp::test
