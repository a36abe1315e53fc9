#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The three width classes that pages choose their layout by, on the window's logical width
// (not the scaled one). The classes do not overlap and cover every width.
class Responsive : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool isMobile READ isMobile NOTIFY widthClassChanged)
  Q_PROPERTY(bool isTablet READ isTablet NOTIFY widthClassChanged)
  Q_PROPERTY(bool isDesktop READ isDesktop NOTIFY widthClassChanged)

public:
  enum class WidthClass { Mobile, Tablet, Desktop };

  static constexpr double tabletWidth = 1000;
  static constexpr double desktopWidth = 1366;

  static WidthClass widthClass(double width);

  explicit Responsive(QObject* parent = nullptr);

  // The class of the main window as it is now.
  bool isMobile() const;
  bool isTablet() const;
  bool isDesktop() const;

signals:
  void widthClassChanged();
};
