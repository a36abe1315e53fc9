/*
 * Keeps the one current locale and announces each change to it.
 */
#include "lang/translation_scope.h"

TranslationScope& TranslationScope::instance() {
  static TranslationScope scope;
  return scope;
}

bool TranslationScope::isRightToLeft(const QLocale& locale) {
  const QString name = locale.name();
  return name == QLatin1String("ar_AE") || name == QLatin1String("ur_PK");
}

void TranslationScope::setLocale(const QLocale& locale) {
  if (locale == locale_)
    return;
  // Stored before the signal, so that slots calling locale() already read the new value.
  locale_ = locale;
  emit localeChanged(locale_);
}
