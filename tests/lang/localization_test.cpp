/*
 * Checks which text a key gives in a locale: the cell of the exact column, else one of the same
 * language, else English, and the key itself when it has no row. The catalogue cases run the
 * shipped table through localeText() and lookup(), while the fallback cases build small tables of
 * their own. LookupLog catches the debug messages that misses leave behind. The last case goes
 * through i18n(), whose locale is kept in the shared TranslationScope, so it sets English again
 * before it ends.
 */
#include "lang/localization.h"
#include "lang/translation_scope.h"

#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

// One lookup in the shipped catalogue. The locale is a bare pointer, so it has to be a string
// literal or something else that outlives the case.
struct LookupCase {
  const char* locale;
  QString key;
  QString expected;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// LookupCase. It makes a failing case show its locale and key instead of raw bytes.
void PrintTo(const LookupCase& c, std::ostream* os) {
  *os << c.locale << " " << c.key.toStdString();
}

// The locales for texts that must come out the same in each language.
const QList<const char*> allLocales{"en_US", "es_AR", "ar_AE", "ur_PK", "hi_IN", "pt_BR", "ru_RU"};

QList<LookupCase> catalogueCases() {
  QList<LookupCase> cases{
      {"en_US", "Dashboard", "Dashboard"},
      {"ar_AE", "Dashboard", QStringLiteral("الرئيسية")},
      {"hi_IN", "Dashboard", QStringLiteral("डैशबोर्ड")},
      // No column key equals "ur_pk": the Urdu column is found through the language part.
      {"ur_PK", "Dashboard", QStringLiteral("ڈیش بورڈ")},
      {"pt_BR", "Dashboard", QStringLiteral("painel de controle")},
      {"es_AR", "Dashboard", QStringLiteral("Tablero de control")},
      {"ru_RU", "Dashboard", QStringLiteral("Приборная панель")},
      {"ar_AE", "Copied", QStringLiteral("تم النسخ")},
      {"hi_IN", "You have successfully updated your password.",
       QStringLiteral("आपने अपना पासवर्ड सफलतापूर्वक अपडेट कर लिया है।")},
      {"ar_AE", "Verify your identity", QStringLiteral("تحقّق من هويتك")},
      {"ur_PK", "You have successfully updated your password.",
       QStringLiteral("آپ نے اپنا پاسورڈ کامیابی سے اپ ڈیٹ کیا ہے۔")},
      // Placeholders stay where they are; nothing fills them.
      {"es_AR", "Otp expired for %d, new OTP is generated!",
       QStringLiteral("OTP caducado para %d, ¡se ha generado un nuevo OTP!")},
      {"en_US", "Send %s", "Send %s"},
      {"ru_RU", "Send %s", QStringLiteral("Отправить %s")},
      // A locale outside the seven finds its language's column, or English.
      {"ar_SA", "Dashboard", QStringLiteral("الرئيسية")},
      {"en_GB", "Dashboard", "Dashboard"},
      {"fr_FR", "Dashboard", "Dashboard"},
      // Messages the backend sends, passed through the lookup: read in the language on show.
      {"ar_AE", "Incorrect password", QStringLiteral("كلمة المرور غير صحيحة")},
      {"hi_IN", "Incorrect password", QStringLiteral("गलत पासवर्ड")},
      {"ur_PK", "Incorrect password", QStringLiteral("غلط پاس ورڈ")},
      {"pt_BR", "Incorrect password", QStringLiteral("Senha incorreta")},
      {"es_AR", "Incorrect password", QStringLiteral("Contraseña incorrecta")},
      {"ru_RU", "Incorrect password", QStringLiteral("Неверный пароль")},
      {"ar_AE", "Login via OTP failed!", QStringLiteral("فشل تسجيل الدخول عبر رمز التحقق!")},
      {"hi_IN", "Login via OTP failed!", QStringLiteral("OTP से लॉगिन विफल रहा!")},
      {"ur_PK", "Login via OTP failed!", QStringLiteral("OTP کے ذریعے لاگ اِن ناکام رہا!")},
      {"pt_BR", "Login via OTP failed!", QStringLiteral("Falha no login via OTP!")},
      {"es_AR", "Login via OTP failed!", QStringLiteral("¡Error al iniciar sesión con OTP!")},
      {"ru_RU", "Login via OTP failed!", QStringLiteral("Не удалось войти по OTP!")},
      {"ar_AE", "Account created successfully", QStringLiteral("تم إنشاء الحساب بنجاح")},
      {"hi_IN", "Account created successfully", QStringLiteral("खाता सफलतापूर्वक बनाया गया")},
      {"ur_PK", "Account created successfully", QStringLiteral("اکاؤنٹ کامیابی سے بن گیا")},
      {"pt_BR", "Account created successfully", QStringLiteral("Conta criada com sucesso")},
      {"es_AR", "Account created successfully", QStringLiteral("Cuenta creada correctamente")},
      {"ru_RU", "Account created successfully", QStringLiteral("Аккаунт успешно создан")},
  };
  // Three texts in seven locales add 21 cases, and in each the text comes back as it was given.
  for (const char* locale : allLocales) {
    cases.append({locale, "Select Type", "Select Type"}); // an English-only row
    cases.append({locale, "Copied.", "Copied."});         // not a key: differs by a full stop
    cases.append(
        {locale, "password and confirm password are not matched.", "password and confirm password are not matched."});
  }
  return cases;
}

// Holds no state; TEST_P only needs a suite that carries the parameter type.
class CatalogueLookup : public testing::TestWithParam<LookupCase> {};

// The locale name goes through QLocale and localeText() first, so "ar_AE" reaches the lookup as
// "ar_ae", the form of the column keys.
TEST_P(CatalogueLookup, ReturnsTheTextOfTheLocale) {
  const LookupCase& c = GetParam();
  const QString text =
      Localization::lookup(TranslationTable::catalogue(), c.key, Localization::localeText(QLocale(c.locale)));
  EXPECT_EQ(text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueLookup, testing::ValuesIn(catalogueCases()));

// Language-part fallbacks, on a table where the order of the columns matters.
TEST(LookupFallback, PrefersTheBareLanguageColumnThenTheFirstColumnOfTheLanguage) {
  TranslationTable table;
  // The bare "pt" stands after "pt_pt" on purpose: a search that took the first Portuguese column
  // would give the wrong text.
  table.addRow({{"en_us", "Hello"}, {"pt_pt", "Olá (PT)"}, {"pt", "Olá"}, {"pt_mz", "Olá (MZ)"}});
  table.addRow({{"en_us", "Bye"}, {"pt_pt", "Adeus (PT)"}, {"pt_mz", "Adeus (MZ)"}});
  // There is no "pt_br" column, so the bare "pt" is taken before any other regional one.
  EXPECT_EQ(Localization::lookup(table, "Hello", "pt_br"), "Olá");
  // This row has no bare "pt" either, so the first column of the language wins: "pt_pt" stands
  // before "pt_mz".
  EXPECT_EQ(Localization::lookup(table, "Bye", "pt_br"), "Adeus (PT)");
  // An exact column wins even though another of its language stands earlier.
  EXPECT_EQ(Localization::lookup(table, "Bye", "pt_mz"), "Adeus (MZ)");
  // With no Russian column at all, the English text is given.
  EXPECT_EQ(Localization::lookup(table, "Bye", "ru_ru"), "Bye");
}

// A cell left empty gives an empty text, not the English one: the catalogue test keeps the
// shipped catalogue free of them.
TEST(LookupFallback, AnEmptyCellIsAnEmptyText) {
  TranslationTable table;
  table.addRow({{"en_us", "Hello"}, {"hi_in", ""}});
  EXPECT_EQ(Localization::lookup(table, "Hello", "hi_in"), "");
}

TEST(LocaleText, IsTheLowerCasedNameWithoutEdgeUnderscores) {
  EXPECT_EQ(Localization::localeText(QLocale("ar_AE")), "ar_ae");
  EXPECT_EQ(Localization::localeText(QLocale("ur_PK")), "ur_pk");
  // A locale built from language and territory has to give the same form as one built from a name.
  EXPECT_EQ(Localization::localeText(QLocale(QLocale::English, QLocale::UnitedStates)), "en_us");
}

// Misses go to the "velorapay.i18n" debug log and never change what is shown.
class LookupLog : public testing::Test {
protected:
  // Static because a Qt message handler is a plain function with no object to write to. The cases
  // share it, so SetUp empties it.
  static inline QStringList lines;
  // While this handler is installed, messages of other categories are dropped and not passed on to
  // the previous handler.
  static void record(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (QLatin1String(context.category) == QLatin1String("velorapay.i18n"))
      lines.append(message);
  }
  void SetUp() override {
    lines.clear();
    // Debug messages of a category that is switched off never reach the handler, so the cases
    // would see no lines. This call replaces filter rules set by an earlier one.
    QLoggingCategory::setFilterRules(QStringLiteral("velorapay.i18n.debug=true"));
    previous_ = qInstallMessageHandler(&LookupLog::record);
  }
  // Puts the earlier handler back, so that messages from later tests are not swallowed here.
  void TearDown() override { qInstallMessageHandler(previous_); }

  QString lookup(const QString& key, const char* locale) {
    return Localization::lookup(TranslationTable::catalogue(), key, Localization::localeText(QLocale(locale)));
  }

private:
  QtMessageHandler previous_ = nullptr;
};

TEST_F(LookupLog, AMissingKeyIsLoggedAndReturnedUnchanged) {
  EXPECT_EQ(lookup("Copied.", "ar_AE"), "Copied.");
  // Stops the case here when nothing was logged, since first() needs a list that is not empty.
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines.first().contains("Copied.")) << lines.first().toStdString();
}

TEST_F(LookupLog, AMissingTranslationIsLoggedOutsideEnglish) {
  // The key has a row but no Russian cell, so English is shown and one line is logged.
  EXPECT_EQ(lookup("Select Type", "ru_RU"), "Select Type");
  EXPECT_EQ(lines.size(), 1);
  // Emptied so that the last check covers only the two lookups below, neither of which lacks a
  // translation.
  lines.clear();
  EXPECT_EQ(lookup("Select Type", "en_US"), "Select Type");
  EXPECT_EQ(lookup("Dashboard", "ar_AE"), QStringLiteral("الرئيسية"));
  EXPECT_TRUE(lines.isEmpty());
}

// i18n() reads the locale of the translation scope.
TEST(I18nFunction, FollowsTheScopeLocale) {
  TranslationScope& scope = TranslationScope::instance();
  // Relies on the scope still being in English, so a case that runs earlier in this program must
  // not leave another locale set.
  EXPECT_EQ(i18n("Dashboard"), "Dashboard");
  scope.setLocale(QLocale("ru_RU"));
  EXPECT_EQ(i18n("Dashboard"), QStringLiteral("Приборная панель"));
  // The scope outlives this case, so English is put back for whatever runs next.
  scope.setLocale(QLocale("en_US"));
  EXPECT_EQ(i18n("Dashboard"), "Dashboard");
}

} // namespace
