/*
 * Checks the list of supported languages, which locales are mirrored, and how a change of locale
 * reaches C++ listeners and QML bindings. setLocale() on the shared TranslationScope emits
 * localeChanged when the locale really differs, and bindings that use I18n then show the new
 * language. Because the scope outlives each case, the ScopeTest fixture sets English again
 * afterwards, which the next case relies on.
 */
#include "lang/i18n_qml.h"
#include "lang/languages.h"
#include "lang/translation_scope.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace {

// What is expected of one language, written out here so that supportedLanguages() is not checked
// against itself.
struct LanguageCase {
  QString nativeName;
  QString englishName;
  QString code;
  bool rightToLeft;
};

// Names a failing case by its locale code.
void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << c.code.toStdString();
}

// The order counts, because the list is compared with supportedLanguages() position by position.
// The same entries are the parameters of LanguageDirection.
const QList<LanguageCase> languageCases{
    {"English", "English", "en_US", false},
    {QStringLiteral("Español"), "Spanish", "es_AR", false},
    {QStringLiteral("العربية"), "Arabic", "ar_AE", true},
    {QStringLiteral("اردو"), "Urdu", "ur_PK", true},
    {QStringLiteral("हिंदी"), "Hindi", "hi_IN", false},
    {QStringLiteral("Português"), "Portuguese", "pt_BR", false},
    {QStringLiteral("русский"), "Russian", "ru_RU", false},
};

TEST(SupportedLanguages, AreTheSevenInPageOrder) {
  // An ASSERT, since the loop reads both lists by index and a shorter one would be read past its
  // end.
  ASSERT_EQ(supportedLanguages().size(), languageCases.size());
  for (qsizetype i = 0; i < languageCases.size(); ++i) {
    const LanguageModel& language = supportedLanguages().at(i);
    EXPECT_EQ(language.nativeName, languageCases.at(i).nativeName);
    EXPECT_EQ(language.englishName, languageCases.at(i).englishName);
    EXPECT_EQ(language.code, languageCases.at(i).code);
  }
}

class LanguageDirection : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageDirection, LocaleRoundTripsAndOnlyArabicAndUrduMirror) {
  const LanguageCase& c = GetParam();
  const QLocale locale = QLocale(c.code);
  // QLocale falls back to another locale for a name it does not know, so getting the same name
  // back shows that Qt supports the code.
  EXPECT_EQ(locale.name(), c.code);
  EXPECT_EQ(TranslationScope::isRightToLeft(locale), c.rightToLeft);
}

INSTANTIATE_TEST_SUITE_P(Seven, LanguageDirection, testing::ValuesIn(languageCases));

// The whole locale decides, not the language: ar_AE and ur_PK mirror, while ar_SA and ur_IN do
// not. The instantiated suite is registered as "Seven/LanguageDirection", so this plain test can
// use the bare name.
TEST(LanguageDirection, OtherArabicLocalesDoNotMirror) {
  EXPECT_FALSE(TranslationScope::isRightToLeft(QLocale("ar_SA")));
  EXPECT_FALSE(TranslationScope::isRightToLeft(QLocale("ur_IN")));
}

class ScopeTest : public testing::Test {
protected:
  // Runs even when an ASSERT ends a case early, so a failure does not leave its locale to the next
  // case.
  void TearDown() override { TranslationScope::instance().setLocale(QLocale("en_US")); }
  TranslationScope& scope = TranslationScope::instance();
};

TEST_F(ScopeTest, StartsInEnglishAndSignalsOnlyRealChanges) {
  EXPECT_EQ(scope.locale().name(), "en_US");
  QSignalSpy changed(&scope, &TranslationScope::localeChanged);
  // Setting the locale already in use must not signal.
  scope.setLocale(QLocale("en_US"));
  EXPECT_EQ(changed.count(), 0);
  scope.setLocale(QLocale("ur_PK"));
  ASSERT_EQ(changed.count(), 1);
  // The first first() picks the emission, the second its only checked argument, the new locale.
  EXPECT_EQ(changed.first().first().value<QLocale>().name(), "ur_PK");
  EXPECT_TRUE(scope.isRightToLeft());
  scope.setLocale(QLocale("ur_PK"));
  EXPECT_EQ(changed.count(), 1);
}

// A QML binding that calls I18n.t is evaluated again when the locale changes.
TEST_F(ScopeTest, QmlBindingsFollowTheLocale) {
  QQmlEngine engine;
  // A QQmlEngine is also a QJSEngine, so the one object serves for both parameters.
  I18n* i18nObject = I18n::create(&engine, &engine);
  // Set before the component is created, so that its bindings find I18n without importing a
  // module.
  engine.rootContext()->setContextProperty("I18n", i18nObject);
  QQmlComponent component(&engine);
  component.setData(R"(
    import QtQml
    QtObject {
      property string title: I18n.t("Dashboard")
      property string missing: I18n.t("Copied.")
      property string locale: I18n.locale
      property bool mirrored: I18n.isRightToLeft
    })",
                    QUrl());
  // The caller owns what create() returns. Declared after the engine, the object is destroyed
  // before it. On a QML error the pointer is null and the next line prints the reason.
  std::unique_ptr<QObject> view(component.create());
  ASSERT_TRUE(view) << component.errorString().toStdString();
  EXPECT_EQ(view->property("title").toString(), "Dashboard");
  EXPECT_FALSE(view->property("mirrored").toBool());

  scope.setLocale(QLocale("ar_AE"));
  // No events are handled in between, so the bindings have to be up to date by the time
  // setLocale() returns.
  EXPECT_EQ(view->property("title").toString(), QStringLiteral("الرئيسية"));
  EXPECT_EQ(view->property("missing").toString(), "Copied.");
  EXPECT_EQ(view->property("locale").toString(), "ar_AE");
  EXPECT_TRUE(view->property("mirrored").toBool());

  scope.setLocale(QLocale("hi_IN"));
  EXPECT_EQ(view->property("title").toString(), QStringLiteral("डैशबोर्ड"));
  // Mirroring also has to be switched off again on leaving a right-to-left language.
  EXPECT_FALSE(view->property("mirrored").toBool());
}

// The singleton the Velorapay module registers is the same lookup.
TEST_F(ScopeTest, VelorapayModuleProvidesTheI18nSingleton) {
  QQmlEngine engine;
  QQmlComponent component(&engine);
  // No context property is set here, so I18n can only come from the Velorapay import.
  component.setData(R"(
    import QtQml
    import Velorapay
    QtObject { property string title: I18n.t("Try Again") })",
                    QUrl());
  std::unique_ptr<QObject> view(component.create());
  ASSERT_TRUE(view) << component.errorString().toStdString();
  EXPECT_EQ(view->property("title").toString(), "Try Again");
  scope.setLocale(QLocale("es_AR"));
  EXPECT_EQ(view->property("title").toString(), QStringLiteral("Reintentar"));
}

} // namespace
