// The .ico layout: a 6-byte header, a 16-byte directory entry per picture, then
// the pictures. All numbers are little-endian.
#include "ico_file.h"

#include <QBuffer>
#include <QtEndian>
#include <cstdint>

namespace kanzaro {
namespace {

constexpr int kPngFromSize = 256;
constexpr int kHeaderBytes = 6;
constexpr int kEntryBytes = 16;
constexpr int kBitmapHeaderBytes = 40;

void Put16(QByteArray& out, std::uint16_t value) {
  char bytes[2];
  qToLittleEndian(value, bytes);
  out.append(bytes, 2);
}

void Put32(QByteArray& out, std::uint32_t value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  out.append(bytes, 4);
}

QByteArray Png(const QImage& picture) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return data;
}

// A BITMAPINFOHEADER whose height counts the colour rows and the mask rows,
// the colour rows as BGRA from the bottom up, then the 1-bit mask (1 where the
// picture is fully transparent) in rows padded to 32 bits.
QByteArray Bitmap(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  const int size = image.width();
  const int mask_row_bytes = (size + 31) / 32 * 4;
  const auto colour_bytes = static_cast<std::uint32_t>(size * size * 4);
  const auto mask_bytes = static_cast<std::uint32_t>(mask_row_bytes * size);

  QByteArray out;
  Put32(out, kBitmapHeaderBytes);
  Put32(out, static_cast<std::uint32_t>(size));
  Put32(out, static_cast<std::uint32_t>(2 * size));
  Put16(out, 1);   // planes
  Put16(out, 32);  // bits per pixel
  Put32(out, 0);   // no compression
  Put32(out, colour_bytes + mask_bytes);
  for (int i = 0; i < 4; ++i) Put32(out, 0);  // resolution and palette: unused

  for (int y = size - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < size; ++x) {
      out.append(static_cast<char>(qBlue(row[x])));
      out.append(static_cast<char>(qGreen(row[x])));
      out.append(static_cast<char>(qRed(row[x])));
      out.append(static_cast<char>(qAlpha(row[x])));
    }
  }
  for (int y = size - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    QByteArray mask(mask_row_bytes, '\0');
    for (int x = 0; x < size; ++x) {
      if (qAlpha(row[x]) == 0) mask[x / 8] = static_cast<char>(mask[x / 8] | (0x80 >> (x % 8)));
    }
    out.append(mask);
  }
  return out;
}

}  // namespace

QByteArray IcoFile(const QList<QImage>& pictures) {
  QList<QByteArray> images;
  for (const QImage& picture : pictures) {
    Q_ASSERT(picture.width() == picture.height() && picture.width() >= 1 &&
             picture.width() <= kPngFromSize);
    images.append(picture.width() >= kPngFromSize ? Png(picture) : Bitmap(picture));
  }

  QByteArray out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // an icon, not a cursor
  Put16(out, static_cast<std::uint16_t>(pictures.size()));
  auto offset = static_cast<std::uint32_t>(kHeaderBytes + kEntryBytes * pictures.size());
  for (qsizetype i = 0; i < pictures.size(); ++i) {
    const int size = pictures[i].width();
    const char size_byte = static_cast<char>(size >= kPngFromSize ? 0 : size);  // 0 means 256
    out.append(size_byte);                                                      // width
    out.append(size_byte);                                                      // height
    out.append('\0');                                                           // no palette
    out.append('\0');                                                           // reserved
    Put16(out, 1);                                                              // planes
    Put16(out, 32);                                                             // bits per pixel
    Put32(out, static_cast<std::uint32_t>(images[i].size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const QByteArray& image : images) out.append(image);
  return out;
}

}  // namespace kanzaro
