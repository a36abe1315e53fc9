#pragma once

#include "lang/translation_table.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QString>

// Misses of the lookup go here; they are never shown to the user.
Q_DECLARE_LOGGING_CATEGORY(lcI18n)

// The lookup of a shown text: the English text is the key, the answer is its text in a locale.
class Localization {
public:
  // The lookup's form of a locale: its name lower-cased, without leading or trailing
  // underscores and spaces ("ar_AE" becomes "ar_ae").
  static QString localeText(const QLocale& locale);

  // The text of `key` for the lookup form `localeText`. A key without a row comes back
  // unchanged; an empty cell gives an empty text; placeholders ("%s", "%d") are left in place.
  static QString lookup(const TranslationTable& table, const QString& key, const QString& localeText);
};

// The text of `key` in the current locale of the translation scope, from the catalogue.
QString i18n(const QString& key);
