#pragma once

#include <QColor>
#include <QObject>
#include <QRgb>
#include <QtQml/qqmlregistration.h>

// The palette of the light theme: ramps from 50 (lightest) to 900 (darkest) and a few single
// colours. The tones that serve as text or as the edge of a control are dark enough to read
// on the page and card backgrounds they are used on (4.5:1 for body text, 3:1 for large text
// and controls). onAccent is the text on the accent fills (buttons, chosen tabs, the menu);
// onPicture the text and edges over what stays deep violet in both themes, with white pictures
// on it: the access pages' gradient picture and the side menu (menuViolet).
struct MyColors {
  static constexpr QRgb primaryPurple50 = 0xFFF0F0FC;
  static constexpr QRgb primaryPurple500 = 0xFF5F63DB;
  static constexpr QRgb primaryPurple600 = 0xFF4449DA;
  static constexpr QRgb primaryPurple700 = 0xFF2226AB;
  static constexpr QRgb alternativeViolet50 = 0xFFF3EFFD;
  static constexpr QRgb alternativeViolet400 = 0xFFC4B1F3;
  static constexpr QRgb alternativeViolet500 = 0xFFA083EC;
  static constexpr QRgb alternativeViolet600 = 0xFF7650DE;
  static constexpr QRgb alternativeViolet900 = 0xFF0F0628;
  static constexpr QRgb neutralGrey50 = 0xFFFBFBFB;
  static constexpr QRgb neutralGrey100 = 0xFFF6F6F7;
  static constexpr QRgb neutralGrey200 = 0xFFEDEDF0;
  static constexpr QRgb neutralGrey300 = 0xFFE4E4E8;
  static constexpr QRgb neutralGrey400 = 0xFFC0C0C9;
  static constexpr QRgb neutralGrey500 = 0xFF8E8E9C;
  static constexpr QRgb neutralGrey600 = 0xFF6B6B7D;
  static constexpr QRgb neutralGrey700 = 0xFF5F5F6F;
  static constexpr QRgb neutralGrey900 = 0xFF272727;
  static constexpr QRgb errorRed50 = 0xFFFEF2F2;
  static constexpr QRgb errorRed300 = 0xFFFCA5A5;
  static constexpr QRgb errorRed500 = 0xFFDC2626;
  static constexpr QRgb errorRed600 = 0xFFC81E1E;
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
  static constexpr QRgb placeholderTextColor = 0xFF6B6B7D;
  static constexpr QRgb onAccent = 0xFFFFFFFF;
  static constexpr QRgb onPicture = 0xFFFFFFFF;
  static constexpr QRgb menuViolet = 0xFF7650DE;
};

// The dark theme's counterpart of each token, by the same name and in the same role: surfaces
// ("white", the greys from 50 to 300) turn dark, text tones ("neutralGrey900", "black", the
// 700s) turn light, and the accent lightens so that it reads on dark surfaces and carries a
// dark label.
struct MyDarkColors {
  static constexpr QRgb primaryPurple50 = 0xFF2E2B4A;
  static constexpr QRgb primaryPurple500 = 0xFF9A9DF0;
  static constexpr QRgb primaryPurple600 = 0xFF8C90EE;
  static constexpr QRgb primaryPurple700 = 0xFFC5C7F7;
  static constexpr QRgb alternativeViolet50 = 0xFF302A47;
  static constexpr QRgb alternativeViolet400 = 0xFF5B4A8F;
  static constexpr QRgb alternativeViolet500 = 0xFF7B62C9;
  static constexpr QRgb alternativeViolet600 = 0xFFA88CF3;
  static constexpr QRgb alternativeViolet900 = 0xFFEDE7FD;
  static constexpr QRgb neutralGrey50 = 0xFF1E1E21;
  static constexpr QRgb neutralGrey100 = 0xFF303036;
  static constexpr QRgb neutralGrey200 = 0xFF3A3A41;
  static constexpr QRgb neutralGrey300 = 0xFF46464E;
  static constexpr QRgb neutralGrey400 = 0xFF56565F;
  static constexpr QRgb neutralGrey500 = 0xFF85858F;
  static constexpr QRgb neutralGrey600 = 0xFFA8A8B6;
  static constexpr QRgb neutralGrey700 = 0xFFC4C4CF;
  static constexpr QRgb neutralGrey900 = 0xFFF2F2F4;
  static constexpr QRgb errorRed50 = 0xFF3A1F1F;
  static constexpr QRgb errorRed300 = 0xFF9B3B3B;
  static constexpr QRgb errorRed500 = 0xFFF87171;
  static constexpr QRgb errorRed600 = 0xFFFC8A8A;
  static constexpr QRgb errorRed700 = 0xFFFCA5A5;
  static constexpr QRgb successGreen50 = 0xFF183328;
  static constexpr QRgb successGreen500 = 0xFF34D399;
  static constexpr QRgb successGreen700 = 0xFF6EE7B7;
  static constexpr QRgb warningYellow50 = 0xFF3A2E14;
  static constexpr QRgb warningYellow500 = 0xFFFBBF24;
  static constexpr QRgb warningYellow700 = 0xFFFCD34D;
  static constexpr QRgb white = 0xFF272727;
  static constexpr QRgb black = 0xFFFFFFFF;
  static constexpr QRgb backgroundColor = 0xFF1E1E21;
  static constexpr QRgb placeholderTextColor = 0xFFA8A8B6;
  static constexpr QRgb onAccent = 0xFF1A1A1A;
  static constexpr QRgb onPicture = 0xFFFFFFFF;
  static constexpr QRgb menuViolet = 0xFF4B32A8;
};

// The palette as QML sees it: `color: MyColors.neutralGrey900`. Each value is the active
// theme's; a change of theme announces paletteChanged, which every binding follows.
class MyColorsTokens : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(MyColors)
  QML_SINGLETON
  Q_PROPERTY(QColor primaryPurple50 READ primaryPurple50 NOTIFY paletteChanged)
  Q_PROPERTY(QColor primaryPurple500 READ primaryPurple500 NOTIFY paletteChanged)
  Q_PROPERTY(QColor primaryPurple600 READ primaryPurple600 NOTIFY paletteChanged)
  Q_PROPERTY(QColor primaryPurple700 READ primaryPurple700 NOTIFY paletteChanged)
  Q_PROPERTY(QColor alternativeViolet50 READ alternativeViolet50 NOTIFY paletteChanged)
  Q_PROPERTY(QColor alternativeViolet400 READ alternativeViolet400 NOTIFY paletteChanged)
  Q_PROPERTY(QColor alternativeViolet500 READ alternativeViolet500 NOTIFY paletteChanged)
  Q_PROPERTY(QColor alternativeViolet600 READ alternativeViolet600 NOTIFY paletteChanged)
  Q_PROPERTY(QColor alternativeViolet900 READ alternativeViolet900 NOTIFY paletteChanged)
  Q_PROPERTY(QColor neutralGrey50 READ neutralGrey50 NOTIFY paletteChanged)
  Q_PROPERTY(QColor neutralGrey100 READ neutralGrey100 NOTIFY paletteChanged)
  Q_PROPERTY(QColor neutralGrey200 READ neutralGrey200 NOTIFY paletteChanged)
  Q_PROPERTY(QColor neutralGrey300 READ neutralGrey300 NOTIFY paletteChanged)
  Q_PROPERTY(QColor neutralGrey400 READ neutralGrey400 NOTIFY paletteChanged)
  Q_PROPERTY(QColor neutralGrey500 READ neutralGrey500 NOTIFY paletteChanged)
  Q_PROPERTY(QColor neutralGrey600 READ neutralGrey600 NOTIFY paletteChanged)
  Q_PROPERTY(QColor neutralGrey700 READ neutralGrey700 NOTIFY paletteChanged)
  Q_PROPERTY(QColor neutralGrey900 READ neutralGrey900 NOTIFY paletteChanged)
  Q_PROPERTY(QColor errorRed50 READ errorRed50 NOTIFY paletteChanged)
  Q_PROPERTY(QColor errorRed300 READ errorRed300 NOTIFY paletteChanged)
  Q_PROPERTY(QColor errorRed500 READ errorRed500 NOTIFY paletteChanged)
  Q_PROPERTY(QColor errorRed600 READ errorRed600 NOTIFY paletteChanged)
  Q_PROPERTY(QColor errorRed700 READ errorRed700 NOTIFY paletteChanged)
  Q_PROPERTY(QColor successGreen50 READ successGreen50 NOTIFY paletteChanged)
  Q_PROPERTY(QColor successGreen500 READ successGreen500 NOTIFY paletteChanged)
  Q_PROPERTY(QColor successGreen700 READ successGreen700 NOTIFY paletteChanged)
  Q_PROPERTY(QColor warningYellow50 READ warningYellow50 NOTIFY paletteChanged)
  Q_PROPERTY(QColor warningYellow500 READ warningYellow500 NOTIFY paletteChanged)
  Q_PROPERTY(QColor warningYellow700 READ warningYellow700 NOTIFY paletteChanged)
  Q_PROPERTY(QColor white READ white NOTIFY paletteChanged)
  Q_PROPERTY(QColor black READ black NOTIFY paletteChanged)
  Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY paletteChanged)
  Q_PROPERTY(QColor placeholderTextColor READ placeholderTextColor NOTIFY paletteChanged)
  Q_PROPERTY(QColor onAccent READ onAccent NOTIFY paletteChanged)
  Q_PROPERTY(QColor onPicture READ onPicture NOTIFY paletteChanged)
  Q_PROPERTY(QColor menuViolet READ menuViolet NOTIFY paletteChanged)

public:
  explicit MyColorsTokens(QObject* parent = nullptr);

  // The active theme's value of a token.
  static QColor shown(QRgb light, QRgb dark);

#define VELORAPAY_TOKEN(name) \
  static QColor name() { return shown(MyColors::name, MyDarkColors::name); }
  VELORAPAY_TOKEN(primaryPurple50)
  VELORAPAY_TOKEN(primaryPurple500)
  VELORAPAY_TOKEN(primaryPurple600)
  VELORAPAY_TOKEN(primaryPurple700)
  VELORAPAY_TOKEN(alternativeViolet50)
  VELORAPAY_TOKEN(alternativeViolet400)
  VELORAPAY_TOKEN(alternativeViolet500)
  VELORAPAY_TOKEN(alternativeViolet600)
  VELORAPAY_TOKEN(alternativeViolet900)
  VELORAPAY_TOKEN(neutralGrey50)
  VELORAPAY_TOKEN(neutralGrey100)
  VELORAPAY_TOKEN(neutralGrey200)
  VELORAPAY_TOKEN(neutralGrey300)
  VELORAPAY_TOKEN(neutralGrey400)
  VELORAPAY_TOKEN(neutralGrey500)
  VELORAPAY_TOKEN(neutralGrey600)
  VELORAPAY_TOKEN(neutralGrey700)
  VELORAPAY_TOKEN(neutralGrey900)
  VELORAPAY_TOKEN(errorRed50)
  VELORAPAY_TOKEN(errorRed300)
  VELORAPAY_TOKEN(errorRed500)
  VELORAPAY_TOKEN(errorRed600)
  VELORAPAY_TOKEN(errorRed700)
  VELORAPAY_TOKEN(successGreen50)
  VELORAPAY_TOKEN(successGreen500)
  VELORAPAY_TOKEN(successGreen700)
  VELORAPAY_TOKEN(warningYellow50)
  VELORAPAY_TOKEN(warningYellow500)
  VELORAPAY_TOKEN(warningYellow700)
  VELORAPAY_TOKEN(white)
  VELORAPAY_TOKEN(black)
  VELORAPAY_TOKEN(backgroundColor)
  VELORAPAY_TOKEN(placeholderTextColor)
  VELORAPAY_TOKEN(onAccent)
  VELORAPAY_TOKEN(onPicture)
  VELORAPAY_TOKEN(menuViolet)
#undef VELORAPAY_TOKEN

signals:
  void paletteChanged();
};
