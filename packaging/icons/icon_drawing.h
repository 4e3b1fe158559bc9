// The program's icon drawing rendered into square pictures.
#pragma once

#include <QImage>
#include <QString>

namespace kanzaro {

// The whole drawing at `svg` in size x size pixels on a transparent ground;
// a null image when the drawing cannot be read.
QImage DrawIcon(const QString& svg, int size);

}  // namespace kanzaro
