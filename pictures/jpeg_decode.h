#pragma once

#include <QImage>

namespace lp {

// One JPEG picture decoded at `side` × `side` pixels: libjpeg scales in the DCT to the
// smallest size at least as large as the target, and area averaging takes it the rest
// of the way, row by row as libjpeg yields them (area_shrink.h). Straight into the pixel
// format that paints without conversion. A null image if the data is not a JPEG that
// decodes.
QImage decodeJpeg(const uchar* data, qsizetype size, int side);

} // namespace lp
