#pragma once

#include <QColor>
#include <QObject>
#include <QRgb>
#include <QtQml/qqmlregistration.h>

// The palette: ramps from 50 (lightest) to 900 (darkest) and a few single colours. C++ reads
// the ARGB values; views read the same names from the MyColors singleton.
struct MyColors {
  static constexpr QRgb primaryPurple50 = 0xFFF0F0FC;
  static constexpr QRgb primaryPurple500 = 0xFF666AE1;
  static constexpr QRgb primaryPurple600 = 0xFF4449DA;
  static constexpr QRgb primaryPurple700 = 0xFF2226AB;
  static constexpr QRgb alternativeViolet50 = 0xFFF3EFFD;
  static constexpr QRgb alternativeViolet400 = 0xFFC4B1F3;
  static constexpr QRgb alternativeViolet500 = 0xFFA083EC;
  static constexpr QRgb alternativeViolet600 = 0xFF825BE6;
  static constexpr QRgb alternativeViolet900 = 0xFF0F0628;
  static constexpr QRgb neutralGrey50 = 0xFFFBFBFB;
  static constexpr QRgb neutralGrey100 = 0xFFF6F6F7;
  static constexpr QRgb neutralGrey200 = 0xFFEDEDF0;
  static constexpr QRgb neutralGrey300 = 0xFFE4E4E8;
  static constexpr QRgb neutralGrey400 = 0xFFC0C0C9;
  static constexpr QRgb neutralGrey500 = 0xFFA5A5B2;
  static constexpr QRgb neutralGrey600 = 0xFF808092;
  static constexpr QRgb neutralGrey700 = 0xFF5F5F6F;
  static constexpr QRgb neutralGrey900 = 0xFF272727;
  static constexpr QRgb errorRed50 = 0xFFFEF2F2;
  static constexpr QRgb errorRed300 = 0xFFFCA5A5;
  static constexpr QRgb errorRed500 = 0xFFEF4444;
  static constexpr QRgb errorRed600 = 0xFFDC2626;
  static constexpr QRgb errorRed700 = 0xFFB91C1C;
  static constexpr QRgb successGreen50 = 0xFFECFDF5;
  static constexpr QRgb successGreen500 = 0xFF10B981;
  static constexpr QRgb successGreen700 = 0xFF047857;
  static constexpr QRgb warningYellow50 = 0xFFFFFBEB;
  static constexpr QRgb warningYellow500 = 0xFFF59E0B;
  static constexpr QRgb warningYellow700 = 0xFFB45309;
  static constexpr QRgb white = 0xFFFFFFFF;
  static constexpr QRgb black = 0xFF000000;
  static constexpr QRgb backgroundColor = 0xFFF7F7F7;
  static constexpr QRgb placeholderTextColor = 0xFFBBBCC0;
};

// The palette as QML sees it: `color: MyColors.neutralGrey900`.
class MyColorsTokens : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(MyColors)
  QML_SINGLETON
  Q_PROPERTY(QColor primaryPurple50 READ primaryPurple50 CONSTANT)
  Q_PROPERTY(QColor primaryPurple500 READ primaryPurple500 CONSTANT)
  Q_PROPERTY(QColor primaryPurple600 READ primaryPurple600 CONSTANT)
  Q_PROPERTY(QColor primaryPurple700 READ primaryPurple700 CONSTANT)
  Q_PROPERTY(QColor alternativeViolet50 READ alternativeViolet50 CONSTANT)
  Q_PROPERTY(QColor alternativeViolet400 READ alternativeViolet400 CONSTANT)
  Q_PROPERTY(QColor alternativeViolet500 READ alternativeViolet500 CONSTANT)
  Q_PROPERTY(QColor alternativeViolet600 READ alternativeViolet600 CONSTANT)
  Q_PROPERTY(QColor alternativeViolet900 READ alternativeViolet900 CONSTANT)
  Q_PROPERTY(QColor neutralGrey50 READ neutralGrey50 CONSTANT)
  Q_PROPERTY(QColor neutralGrey100 READ neutralGrey100 CONSTANT)
  Q_PROPERTY(QColor neutralGrey200 READ neutralGrey200 CONSTANT)
  Q_PROPERTY(QColor neutralGrey300 READ neutralGrey300 CONSTANT)
  Q_PROPERTY(QColor neutralGrey400 READ neutralGrey400 CONSTANT)
  Q_PROPERTY(QColor neutralGrey500 READ neutralGrey500 CONSTANT)
  Q_PROPERTY(QColor neutralGrey600 READ neutralGrey600 CONSTANT)
  Q_PROPERTY(QColor neutralGrey700 READ neutralGrey700 CONSTANT)
  Q_PROPERTY(QColor neutralGrey900 READ neutralGrey900 CONSTANT)
  Q_PROPERTY(QColor errorRed50 READ errorRed50 CONSTANT)
  Q_PROPERTY(QColor errorRed300 READ errorRed300 CONSTANT)
  Q_PROPERTY(QColor errorRed500 READ errorRed500 CONSTANT)
  Q_PROPERTY(QColor errorRed600 READ errorRed600 CONSTANT)
  Q_PROPERTY(QColor errorRed700 READ errorRed700 CONSTANT)
  Q_PROPERTY(QColor successGreen50 READ successGreen50 CONSTANT)
  Q_PROPERTY(QColor successGreen500 READ successGreen500 CONSTANT)
  Q_PROPERTY(QColor successGreen700 READ successGreen700 CONSTANT)
  Q_PROPERTY(QColor warningYellow50 READ warningYellow50 CONSTANT)
  Q_PROPERTY(QColor warningYellow500 READ warningYellow500 CONSTANT)
  Q_PROPERTY(QColor warningYellow700 READ warningYellow700 CONSTANT)
  Q_PROPERTY(QColor white READ white CONSTANT)
  Q_PROPERTY(QColor black READ black CONSTANT)
  Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
  Q_PROPERTY(QColor placeholderTextColor READ placeholderTextColor CONSTANT)

public:
  using QObject::QObject;

  static QColor primaryPurple50() { return QColor::fromRgba(MyColors::primaryPurple50); }
  static QColor primaryPurple500() { return QColor::fromRgba(MyColors::primaryPurple500); }
  static QColor primaryPurple600() { return QColor::fromRgba(MyColors::primaryPurple600); }
  static QColor primaryPurple700() { return QColor::fromRgba(MyColors::primaryPurple700); }
  static QColor alternativeViolet50() { return QColor::fromRgba(MyColors::alternativeViolet50); }
  static QColor alternativeViolet400() { return QColor::fromRgba(MyColors::alternativeViolet400); }
  static QColor alternativeViolet500() { return QColor::fromRgba(MyColors::alternativeViolet500); }
  static QColor alternativeViolet600() { return QColor::fromRgba(MyColors::alternativeViolet600); }
  static QColor alternativeViolet900() { return QColor::fromRgba(MyColors::alternativeViolet900); }
  static QColor neutralGrey50() { return QColor::fromRgba(MyColors::neutralGrey50); }
  static QColor neutralGrey100() { return QColor::fromRgba(MyColors::neutralGrey100); }
  static QColor neutralGrey200() { return QColor::fromRgba(MyColors::neutralGrey200); }
  static QColor neutralGrey300() { return QColor::fromRgba(MyColors::neutralGrey300); }
  static QColor neutralGrey400() { return QColor::fromRgba(MyColors::neutralGrey400); }
  static QColor neutralGrey500() { return QColor::fromRgba(MyColors::neutralGrey500); }
  static QColor neutralGrey600() { return QColor::fromRgba(MyColors::neutralGrey600); }
  static QColor neutralGrey700() { return QColor::fromRgba(MyColors::neutralGrey700); }
  static QColor neutralGrey900() { return QColor::fromRgba(MyColors::neutralGrey900); }
  static QColor errorRed50() { return QColor::fromRgba(MyColors::errorRed50); }
  static QColor errorRed300() { return QColor::fromRgba(MyColors::errorRed300); }
  static QColor errorRed500() { return QColor::fromRgba(MyColors::errorRed500); }
  static QColor errorRed600() { return QColor::fromRgba(MyColors::errorRed600); }
  static QColor errorRed700() { return QColor::fromRgba(MyColors::errorRed700); }
  static QColor successGreen50() { return QColor::fromRgba(MyColors::successGreen50); }
  static QColor successGreen500() { return QColor::fromRgba(MyColors::successGreen500); }
  static QColor successGreen700() { return QColor::fromRgba(MyColors::successGreen700); }
  static QColor warningYellow50() { return QColor::fromRgba(MyColors::warningYellow50); }
  static QColor warningYellow500() { return QColor::fromRgba(MyColors::warningYellow500); }
  static QColor warningYellow700() { return QColor::fromRgba(MyColors::warningYellow700); }
  static QColor white() { return QColor::fromRgba(MyColors::white); }
  static QColor black() { return QColor::fromRgba(MyColors::black); }
  static QColor backgroundColor() { return QColor::fromRgba(MyColors::backgroundColor); }
  static QColor placeholderTextColor() { return QColor::fromRgba(MyColors::placeholderTextColor); }
};
