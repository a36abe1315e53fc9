#pragma once

#include <QLocale>
#include <QObject>

// Holds the current locale of every shown text for the whole run. It changes only when the
// user picks a language (through the language state holder, which calls setLocale); views
// re-read their texts on localeChanged.
class TranslationScope : public QObject {
  Q_OBJECT

public:
  static TranslationScope& instance();

  QLocale locale() const { return locale_; }
  bool isRightToLeft() const { return isRightToLeft(locale_); }

  // Arabic (ar_AE) and Urdu (ur_PK) mirror the layout; every other locale runs left to right.
  static bool isRightToLeft(const QLocale& locale);

public slots:
  // Emits localeChanged only when the locale actually changes.
  void setLocale(const QLocale& locale);

signals:
  void localeChanged(const QLocale& locale);

private:
  QLocale locale_{QLocale::English, QLocale::UnitedStates};
};
