// Writes a Windows icon file (.ico) holding several square pictures of one icon.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace kanzaro {

// Each picture becomes one entry, in the order given: 32-bit device-independent
// bitmaps with their transparency mask below 256 pixels, where every Windows
// icon reader takes them, and PNG from 256 pixels up, the form Windows expects
// there. Pictures must be square, 1 to 256 pixels wide.
QByteArray IcoFile(const QList<QImage>& pictures);

}  // namespace kanzaro
