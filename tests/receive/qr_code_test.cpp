#define ZX_USE_UTF8 // ZXing 1.4: texts as UTF-8 std::string
#include "presentation/screens/receive/qr_code.h"
#include "receive/receive_wallet.h"

#include <QImage>
#include <QPainter>
#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

namespace {

// The symbol drawn as the page draws it, with a dark disc where the coin's picture goes (the
// worst a picture can hide), read back by ZXing.
struct Reading {
  std::string text;
  std::string ecLevel;
};

Reading drawAndRead(const QrMatrix& matrix, int side) {
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Qt::gray); // outside the square the code draws, if anywhere
  QPainter painter(&image);
  const QRectF area(0, 0, side, side);
  paintQrCode(painter, matrix, area);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(40, 40, 120));
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QrLayout(matrix, area).picture);
  painter.end();
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                              int(grey.bytesPerLine()));
  const ZXing::Result result =
      ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode).setTryHarder(false));
  return {result.isValid() ? result.text() : std::string(), result.ecLevel()};
}

struct RoundTripCase {
  const char* kind;
  QString text;
  int size; // modules of the smallest version that holds the text at level M
};

void PrintTo(const RoundTripCase& c, std::ostream* out) {
  *out << c.kind;
}

class QrRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(QrRoundTrip, TheDrawnCodeReadsBackAsTheTextAtLevelM) {
  const RoundTripCase& c = GetParam();
  const QrMatrix matrix = encodeQrCode(c.text);
  ASSERT_EQ(matrix.size, c.size) << c.kind;
  ASSERT_EQ(matrix.modules.size(), c.size * c.size);
  // At the page's 200 pixels and at twice that, as a shared picture on a sharper screen is.
  for (const int side : {200, 400}) {
    const Reading read = drawAndRead(matrix, side);
    EXPECT_EQ(read.text, c.text.toStdString()) << c.kind << " at " << side;
    EXPECT_EQ(read.ecLevel, "M") << c.kind;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, QrRoundTrip,
    ::testing::Values(RoundTripCase{"bech32 bitcoin", receive_test::BitcoinAddress, 29},              // 42 bytes: 3
                      RoundTripCase{"ethereum", receive_test::EthereumAddress, 29},                   // 42 bytes: 3
                      RoundTripCase{"tron", receive_test::TronAddress, 29},                           // 34 bytes: 3
                      RoundTripCase{"memo", receive_test::EthereumAddress + QStringLiteral("?"), 33}, // 43: 4
                      RoundTripCase{"cardano",
                                    QStringLiteral("addr1qx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzer3n0d3vllmyqwsx5w"
                                                   "ktcd8cc3sq835lu7drv2xwl2wywfgse35a3x"),
                                    41})); // 103 bytes: version 6

TEST(QrCode, NothingToEncodeGivesNoSymbol) {
  EXPECT_TRUE(encodeQrCode(QString()).isEmpty());
  // Level M holds at most 2,331 bytes in the largest version.
  EXPECT_FALSE(encodeQrCode(QString(2331, QLatin1Char('a'))).isEmpty());
  EXPECT_TRUE(encodeQrCode(QString(2332, QLatin1Char('a'))).isEmpty());
}

TEST(QrCode, AnEmptySymbolDrawsNothing) {
  QImage image(50, 50, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  paintQrCode(painter, QrMatrix(), QRectF(0, 0, 50, 50));
  painter.end();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
}

TEST(QrCode, TheQuietZoneIsFourWhiteModulesAndThePictureAFifthOfTheSymbol) {
  const QrMatrix matrix = encodeQrCode(receive_test::BitcoinAddress); // 29 modules, 37 with the zone
  const QRectF area(0, 0, 370, 370);
  const QrLayout layout(matrix, area);
  EXPECT_DOUBLE_EQ(layout.module, 10);
  EXPECT_EQ(layout.symbol, QRectF(40, 40, 290, 290));
  EXPECT_DOUBLE_EQ(layout.picture.width(), 58);
  EXPECT_EQ(layout.picture.center(), area.center());

  QImage image(370, 370, QImage::Format_RGB32);
  image.fill(Qt::red);
  QPainter painter(&image);
  paintQrCode(painter, matrix, area);
  painter.end();
  for (int i = 0; i < 370; ++i) // every edge band of the zone is white
    for (const QPoint p : {QPoint(i, 20), QPoint(20, i), QPoint(i, 350), QPoint(350, i)})
      ASSERT_EQ(image.pixel(p), qRgb(255, 255, 255)) << p.x() << "," << p.y();
  EXPECT_EQ(image.pixel(45, 45), qRgb(0, 0, 0)) << "the finder pattern's corner module";
  EXPECT_EQ(image.pixel(185, 185), qRgb(255, 255, 255)) << "the picture's backing";
}

} // namespace
