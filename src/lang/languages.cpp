/*
 * Builds the list of offered languages once, on the first call, and hands every caller a reference
 * to that same list.
 */
#include "lang/languages.h"

const QList<LanguageModel>& supportedLanguages() {
  // A function-local static is initialised once even under concurrent calls and lives until exit,
  // so the returned reference stays valid.
  static const QList<LanguageModel> languages{
      {QStringLiteral("English"), QStringLiteral("English"), QStringLiteral("en_US")},
      {QStringLiteral("Español"), QStringLiteral("Spanish"), QStringLiteral("es_AR")},
      {QStringLiteral("العربية"), QStringLiteral("Arabic"), QStringLiteral("ar_AE")},
      {QStringLiteral("اردو"), QStringLiteral("Urdu"), QStringLiteral("ur_PK")},
      {QStringLiteral("हिंदी"), QStringLiteral("Hindi"), QStringLiteral("hi_IN")},
      {QStringLiteral("Português"), QStringLiteral("Portuguese"), QStringLiteral("pt_BR")},
      {QStringLiteral("русский"), QStringLiteral("Russian"), QStringLiteral("ru_RU")},
  };
  return languages;
}
