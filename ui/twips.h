// Window layouts are given in twips (1/1440 inch); at 96 dpi 15 twips make one
// logical pixel, and Qt scales logical pixels for high-dpi screens itself.
#pragma once

#include <QRect>

namespace kanzaro {

inline constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel.
constexpr int Px(int twips) { return (twips * 2 + kTwipsPerPixel) / (2 * kTwipsPerPixel); }

inline QRect TwipRect(int left, int top, int width, int height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace kanzaro
