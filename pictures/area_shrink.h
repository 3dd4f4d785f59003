#pragma once

#include <QImage>

#include <algorithm>
#include <array>
#include <vector>

// The shrink a decoded picture takes to its shown size: area averaging by less than two
// in each direction, fed row by row as the decoder yields the rows. Defined here in
// full, so that its loops are compiled and vectorised where the rows are decoded
// (jpeg_decode.cpp).
namespace lp {

// How `from` pixels shrink to `to` (by less than two): each target pixel is the mean of
// the source area it covers, so it takes up to three neighbouring source pixels, each
// weighted by the share of the target pixel it covers (in 1/256; they sum to 256).
// Unused taps have weight 0 and stay inside the source.
struct AreaTaps {
    std::vector<int> first;
    std::vector<std::array<int, 3>> weight;

    AreaTaps(int from, int to)
        : first(static_cast<std::size_t>(to)), weight(static_cast<std::size_t>(to)) {
        for (int t = 0; t < to; ++t) {
            // The target pixel covers [t, t + 1) * from / to of the source, in 1/256ths.
            const qint64 begin = qint64(t) * from * 256 / to, end = qint64(t + 1) * from * 256 / to;
            const int start = std::min(int(begin / 256), std::max(0, from - 3));
            first[std::size_t(t)] = start;
            int total = 0;
            int heaviest = 0;
            for (int k = 0; k < 3; ++k) {
                const qint64 lo = std::max(begin, qint64(start + k) * 256);
                const qint64 hi = std::min(end, qint64(start + k + 1) * 256);
                const int w = hi > lo ? int((hi - lo) * 256 / (end - begin)) : 0;
                weight[std::size_t(t)][std::size_t(k)] = w;
                total += w;
                if (w > weight[std::size_t(t)][std::size_t(heaviest)])
                    heaviest = k;
            }
            weight[std::size_t(t)][std::size_t(heaviest)] += 256 - total; // rounding
        }
    }
};

// Area-averages rows of RGB32 pixels, fed one source row at a time as the decoder
// yields them, into a side × side image, so no whole intermediate picture is ever held.
// Down first, over whole rows of bytes at once (which the compiler turns into vector
// instructions), then across each finished row. 16-bit fixed point: a byte times
// weights that sum to 256 fits, and each pass rounds back to a byte.
class RowShrinker {
public:
    RowShrinker(int sourceWidth, int sourceHeight, int side)
        : across_(sourceWidth, side), down_(sourceHeight, side), side_(side),
          target_(side, side, QImage::Format_RGB32), sums_{std::vector<quint16>(
                                                               std::size_t(sourceWidth) * 4),
                                                           std::vector<quint16>(
                                                               std::size_t(sourceWidth) * 4)},
          row_(std::size_t(sourceWidth) * 4) {}

    // Source row `y` (B, G, R, X bytes), in order from 0.
    void add(int y, const uchar* bytes) {
        // The row adds to the target rows it overlaps (two at most, one still open from
        // the row before); a target row whose last source row this is, is finished.
        for (int t = next_; t < side_ && down_.first[std::size_t(t)] <= y; ++t) {
            const int k = y - down_.first[std::size_t(t)];
            const quint16 w = quint16(k < 3 ? down_.weight[std::size_t(t)][std::size_t(k)] : 0);
            quint16* __restrict sum = sums_[std::size_t(t) & 1].data();
            const std::size_t n = row_.size();
            if (k == 0)
                for (std::size_t i = 0; i < n; ++i)
                    sum[i] = quint16(bytes[i] * w);
            else if (w != 0)
                for (std::size_t i = 0; i < n; ++i)
                    sum[i] = quint16(sum[i] + bytes[i] * w);
            if (y == lastRow(t))
                finish(t, sum);
        }
    }

    QImage result() { return std::move(target_); }

private:
    int lastRow(int t) const {
        const auto& w = down_.weight[std::size_t(t)];
        return down_.first[std::size_t(t)] + (w[2] != 0 ? 2 : w[1] != 0 ? 1 : 0);
    }
    void finish(int t, const quint16* __restrict sum) {
        // Bytes alias everything: sizes and pointers are taken out of the loops first.
        uchar* __restrict row = row_.data();
        const std::size_t n = row_.size();
        for (std::size_t i = 0; i < n; ++i)
            row[i] = uchar((sum[i] + 128) >> 8);
        uchar* __restrict out = target_.scanLine(t); // B, G, R, X
        const int* first = across_.first.data();
        const std::array<int, 3>* weight = across_.weight.data();
        for (int x = 0; x < side_; ++x) {
            const uchar* p = row + 4 * first[x];
            const int w0 = weight[x][0], w1 = weight[x][1], w2 = weight[x][2];
            out[4 * x] = uchar((p[0] * w0 + p[4] * w1 + p[8] * w2 + 128) >> 8);
            out[4 * x + 1] = uchar((p[1] * w0 + p[5] * w1 + p[9] * w2 + 128) >> 8);
            out[4 * x + 2] = uchar((p[2] * w0 + p[6] * w1 + p[10] * w2 + 128) >> 8);
            out[4 * x + 3] = 0xFF;
        }
        next_ = t + 1;
    }

    AreaTaps across_, down_;
    int side_;
    int next_ = 0; // the first target row not finished
    QImage target_;
    std::array<std::vector<quint16>, 2> sums_; // for the two target rows open at once
    std::vector<uchar> row_;                   // a finished row, before it is shrunk across
};

} // namespace lp
