/*
 * Finds the text to show for an English key. i18n() takes the current locale from the translation
 * scope, reduces it to its lookup form and searches the key's catalogue row. The search falls back
 * in steps: the exact column, the bare language, the first column of the same language, the
 * default column, and at last the key itself.
 */
#include "lang/localization.h"

#include "lang/translation_scope.h"

Q_LOGGING_CATEGORY(lcI18n, "velorapay.i18n")

namespace {

QString languagePart(const QString& text) {
  return text.section(QLatin1Char('_'), 0, 0);
}

// Returns a pointer rather than a text so that an empty cell (found) differs from an absent one
// (null). Column keys are compared case-sensitively, and the first match wins.
const QString* cell(const TranslationTable::Row& row, const QString& column) {
  for (const auto& [key, text] : row)
    if (key == column)
      return &text;
  return nullptr;
}

} // namespace

QString Localization::localeText(const QLocale& locale) {
  QString text = locale.name().toLower();
  const auto isTrimmed = [](QChar c) { return c == QLatin1Char('_') || c == QLatin1Char(' '); };
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && isTrimmed(text.at(begin)))
    ++begin;
  while (end > begin && isTrimmed(text.at(end - 1)))
    --end;
  return text.mid(begin, end - begin);
}

QString Localization::lookup(const TranslationTable& table, const QString& key, const QString& localeText) {
  const TranslationTable::Row* row = table.find(key);
  if (!row) {
    qCDebug(lcI18n) << "no catalogue row for" << key;
    return key;
  }
  if (const QString* text = cell(*row, localeText))
    return *text;
  const QString language = languagePart(localeText);
  // Without an underscore the language equals the whole text, which has just been searched for.
  if (localeText.contains(QLatin1Char('_'))) {
    if (const QString* text = cell(*row, language))
      return *text;
  }
  // For "es_mx", a row with neither "es_mx" nor "es" gives its first column whose part before the
  // underscore is "es", such as "es_ar".
  for (const auto& [column, text] : *row)
    if (languagePart(column) == language)
      return text;

  // Only a real miss is worth a line: neither the locale nor its language has a cell (the
  // Urdu column, "ur_PK", is found above through its language). The empty text is the same
  // in every language.
  if (localeText != QLatin1String(TranslationTable::defaultColumn) && !key.isEmpty())
    qCDebug(lcI18n) << "no" << localeText << "translation of" << key;
  if (const QString* text = cell(*row, QString::fromLatin1(TranslationTable::defaultColumn)))
    return *text;
  return key;
}

QString i18n(const QString& key) {
  return Localization::lookup(TranslationTable::catalogue(), key,
                              Localization::localeText(TranslationScope::instance().locale()));
}
