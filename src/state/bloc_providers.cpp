#include "state/bloc_providers.h"

#include "lang/lang_cubit.h"
#include "lang/translation_scope.h"
#include "state/session_cubit.h"
#include "state/theme_cubit.h"

BlocProviders::BlocProviders(QObject* parent) : QObject(parent) {}

BlocProviders::~BlocProviders() = default;

LangCubit& BlocProviders::langCubit() {
  if (!lang_) {
    TranslationScope& scope = TranslationScope::instance();
    lang_ = std::make_unique<LangCubit>(scope.locale());
    connect(lang_.get(), &LangCubit::localeSelected, &scope, &TranslationScope::setLocale);
  }
  return *lang_;
}

ThemeCubit& BlocProviders::themeCubit() {
  if (!theme_)
    theme_ = std::make_unique<ThemeCubit>();
  return *theme_;
}

SessionCubit& BlocProviders::sessionCubit() {
  if (!session_)
    session_ = std::make_unique<SessionCubit>();
  return *session_;
}

int BlocProviders::createdCount() const {
  return int(lang_ != nullptr) + int(theme_ != nullptr) + int(session_ != nullptr);
}
