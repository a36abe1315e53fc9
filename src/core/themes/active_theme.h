#pragma once

#include <QObject>

// Which of the two themes the window shows, for the whole run. The theme state holder sets it;
// the colour, style and theme singletons read their values from it and announce changed(), so
// every binding to a token follows at once, without reloading a page.
class ActiveTheme : public QObject {
  Q_OBJECT

public:
  static ActiveTheme& instance();

  bool isDark() const { return dark_; }

public slots:
  // Emits changed only when the theme actually changes.
  void setDark(bool dark);

signals:
  void changed();

private:
  bool dark_ = false;
};
