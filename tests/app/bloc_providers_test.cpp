/*
 * Checks that the state holders are created on demand, and that the language holder and the shared
 * translation scope stay in step. The scope is a single instance that outlives each test, so the
 * fixture sets it to English both before and after.
 */
#include "lang/lang_cubit.h"
#include "lang/translation_scope.h"
#include "state/bloc_providers.h"
#include "state/session_cubit.h"
#include "state/theme_cubit.h"

#include <gtest/gtest.h>

namespace {
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale Portuguese(QLocale::Portuguese, QLocale::Brazil);

class BlocProvidersTest : public ::testing::Test {
protected:
  BlocProvidersTest() { TranslationScope::instance().setLocale(English); }
  ~BlocProvidersTest() override { TranslationScope::instance().setLocale(English); }
  BlocProviders providers;
};

TEST_F(BlocProvidersTest, CreatesEachHolderOnItsFirstLookupOnly) {
  EXPECT_EQ(providers.createdCount(), 0);
  SessionCubit& session = providers.sessionCubit();
  EXPECT_EQ(providers.createdCount(), 1);
  EXPECT_EQ(&providers.sessionCubit(), &session);
  providers.themeCubit();
  providers.langCubit();
  EXPECT_EQ(providers.createdCount(), 3);
}

TEST_F(BlocProvidersTest, LanguageStartsFromTheScopeAndLeadsIt) {
  // Must come before the first langCubit() call, because the holder takes its starting language
  // from the scope when it is created.
  TranslationScope::instance().setLocale(Portuguese);
  LangCubit& lang = providers.langCubit();
  EXPECT_EQ(lang.locale(), Portuguese);

  lang.onUpdateLanguage(English);
  EXPECT_EQ(TranslationScope::instance().locale(), English);
}
} // namespace
