#pragma once

// Approved references: files a person has checked once, committed under tests/approved/,
// against which a test compares what the window really shows. On a mismatch the test
// writes what it received (and, for a picture, a difference image) and says how to
// approve it; docs/approving.md tells the whole way.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace lp::test {

inline QString approvedPath(const QString& name) {
    return QStringLiteral(LP_SOURCE_DIR "/tests/approved/") + name;
}

inline QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

inline bool writeText(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.toUtf8()) == text.toUtf8().size();
}

// Compares a text with its approved file. On a mismatch writes the text beside the
// approved file as NAME.received.txt and returns the unified difference; empty when
// they agree.
inline QString compareWithApproved(const QString& name, const QString& received) {
    const QString approved = approvedPath(name + QStringLiteral(".txt"));
    if (readText(approved) == received && QFile::exists(approved))
        return {};
    const QString receivedPath = approvedPath(name + QStringLiteral(".received.txt"));
    if (!writeText(receivedPath, received))
        return QStringLiteral("cannot write ") + receivedPath;
    QProcess diff;
    diff.start(QStringLiteral("diff"), {QStringLiteral("-u"), approved, receivedPath});
    diff.waitForFinished();
    return QString::fromUtf8(diff.readAllStandardOutput()) +
           QStringLiteral("\nReceived: %1\nIf the change is intended, approve it:\n  mv %1 %2\n")
               .arg(receivedPath, approved);
}

// How far a screenshot may differ from its approved image and still match: a pixel
// differs when one of its colour channels is off by more than kChannelTolerance (of
// 255), and the images match when at most kDifferingPixels pixels differ. Wide enough
// for the rounding of a font rasteriser of another version, narrow enough that a
// control moved by one pixel, a changed colour or a changed letter fails.
inline constexpr int kChannelTolerance = 24;
inline constexpr int kDifferingPixels = 4;

struct ImageComparison {
    bool sameSize = false;
    int differing = 0; // pixels beyond kChannelTolerance
    int largest = 0;   // the largest channel difference
    QRect where;       // the bounding box of the differing pixels
    QImage difference; // the approved image dimmed, differing pixels in magenta
};

inline ImageComparison compareImages(const QImage& approved, const QImage& received) {
    ImageComparison c;
    c.sameSize = approved.size() == received.size();
    if (!c.sameSize)
        return c;
    const QImage a = approved.convertToFormat(QImage::Format_RGB32);
    const QImage r = received.convertToFormat(QImage::Format_RGB32);
    c.difference = QImage(a.size(), QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(r.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(c.difference.scanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d =
                std::max({std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                          std::abs(qBlue(p[x]) - qBlue(q[x]))});
            c.largest = std::max(c.largest, d);
            if (d > kChannelTolerance) {
                ++c.differing;
                c.where |= QRect(x, y, 1, 1);
                out[x] = qRgb(255, 0, 255);
            } else {
                const int grey = qGray(p[x]) / 4 + 160;
                out[x] = qRgb(grey, grey, grey);
            }
        }
    }
    return c;
}

// Compares a screenshot with the approved image tests/approved/NAME.png. On a mismatch
// writes NAME.received.png and NAME.difference.png into `receivedDir` and returns what
// differs and how to approve; empty when they match.
inline QString compareWithApprovedImage(const QString& name, const QImage& received,
                                        const QString& receivedDir) {
    const QString approvedFile = approvedPath(name + QStringLiteral(".png"));
    const QImage approved(approvedFile);
    const ImageComparison c = compareImages(approved, received);
    if (c.sameSize && c.differing <= kDifferingPixels)
        return {};
    QDir().mkpath(receivedDir);
    const QString receivedFile = receivedDir + QLatin1Char('/') + name + ".received.png";
    received.save(receivedFile);
    QString report;
    if (approved.isNull())
        report = QStringLiteral("%1: no approved image").arg(approvedFile);
    else if (!c.sameSize)
        report = QStringLiteral("%1: size %2x%3, approved %4x%5")
                     .arg(name)
                     .arg(received.width())
                     .arg(received.height())
                     .arg(approved.width())
                     .arg(approved.height());
    else {
        const QString differenceFile = receivedDir + QLatin1Char('/') + name + ".difference.png";
        c.difference.save(differenceFile);
        report = QStringLiteral("%1: %2 pixels differ by more than %3 (at most %4 may), "
                                "within x %5 to %6, y %7 to %8, by up to %9; difference: %10")
                     .arg(name)
                     .arg(c.differing)
                     .arg(kChannelTolerance)
                     .arg(kDifferingPixels)
                     .arg(c.where.left())
                     .arg(c.where.right())
                     .arg(c.where.top())
                     .arg(c.where.bottom())
                     .arg(c.largest)
                     .arg(differenceFile);
    }
    return report + QStringLiteral("\nReceived: %1\nIf the new look is intended, approve it:\n"
                                   "  cp %1 %2\n")
                        .arg(receivedFile, approvedFile);
}

} // namespace lp::test
