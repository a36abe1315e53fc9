#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One of the application's two themes: the colours pages and bars take when they set none.
struct ThemeData {
  Q_GADGET
  QML_VALUE_TYPE(themeData)
  Q_PROPERTY(QColor primary MEMBER primary CONSTANT)
  Q_PROPERTY(QColor secondary MEMBER secondary CONSTANT)
  Q_PROPERTY(QColor outline MEMBER outline CONSTANT)
  Q_PROPERTY(QColor surfaceTint MEMBER surfaceTint CONSTANT)
  Q_PROPERTY(QColor scaffoldBackground MEMBER scaffoldBackground CONSTANT)
  Q_PROPERTY(QColor topBarBackground MEMBER topBarBackground CONSTANT)
  Q_PROPERTY(double topBarElevation MEMBER topBarElevation CONSTANT)
  Q_PROPERTY(QColor bottomBarColor MEMBER bottomBarColor CONSTANT)
  Q_PROPERTY(QColor iconColor MEMBER iconColor CONSTANT)
  Q_PROPERTY(QColor textColor MEMBER textColor CONSTANT)
  Q_PROPERTY(QString fontFamily MEMBER fontFamily CONSTANT)

public:
  QColor primary;
  QColor secondary;
  QColor outline;
  QColor surfaceTint;
  QColor scaffoldBackground;
  QColor topBarBackground;
  double topBarElevation = 1.0;
  QColor bottomBarColor;
  QColor iconColor;
  QColor textColor; // body and display text
  QString fontFamily;

  bool operator==(const ThemeData&) const = default;
};

// The light and the dark theme; current is the one the window shows (ActiveTheme), announced
// by currentChanged when the theme changes.
class AppTheme : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(ThemeData lightTheme READ lightTheme CONSTANT)
  Q_PROPERTY(ThemeData darkTheme READ darkTheme CONSTANT)
  Q_PROPERTY(ThemeData current READ current NOTIFY currentChanged)

public:
  explicit AppTheme(QObject* parent = nullptr);

  static ThemeData lightTheme();
  static ThemeData darkTheme();
  static ThemeData current();

signals:
  void currentChanged();
};
