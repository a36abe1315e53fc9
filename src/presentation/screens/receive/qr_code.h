#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

// The modules of a QR code, `size` × `size`, row by row.
struct QrMatrix {
  int size = 0;
  QList<bool> modules; // true: a dark module

  bool isEmpty() const { return size == 0; }
  // False outside the symbol, so that neighbours of edge modules read as light.
  bool dark(int x, int y) const;
};

// The symbol of the text's UTF-8 bytes in byte mode at error-correction level M, in the
// smallest version that holds them. Empty for an empty text or one too long for any version.
QrMatrix encodeQrCode(const QString& text);

// How a symbol is laid out in a square: a quiet zone of four modules round it, and a square in
// its centre, a fifth of the symbol's side, kept for a picture.
struct QrLayout {
  static constexpr int quietZone = 4;
  static constexpr double pictureShare = 0.2;

  QrLayout(const QrMatrix& matrix, const QRectF& area);
  QRectF symbol;  // the modules, without the quiet zone
  double module;  // the side of one module
  QRectF picture; // the centre picture
  QRectF backing; // the picture's white backing: half a module more on each side
};

// Draws the symbol into the square `area`: white, with black modules whose outer corners are
// rounded and whose inner corners are filled in, so that neighbouring modules flow into each
// other, and the white rounded backing of the centre picture. An empty symbol draws nothing.
void paintQrCode(QPainter& painter, const QrMatrix& matrix, const QRectF& area);
