// The program's icon drawing rendered into square pictures.
#pragma once

#include <QImage>
#include <QString>

namespace kanzaro {

// The whole drawing at `svg` in size x size pixels on a transparent ground;
// a null image when the drawing cannot be read.
QImage DrawIcon(const QString& svg, int size);

// The installer's welcome and finish picture (the narrow band at the left of
// those pages, 164 x 314 pixels as NSIS's Modern UI lays it out): the drawing
// 128 px wide, centred a third of the way down, on white; opaque, for a BMP.
inline constexpr int kWizardWidth = 164;
inline constexpr int kWizardHeight = 314;
QImage DrawWizardPicture(const QString& svg);

}  // namespace kanzaro
