/*
 * Builds each state holder on its first lookup and returns the same object afterwards. The
 * language and theme holders are also tied to the singletons that apply their values, so a choice
 * made in a holder reaches the screen through its signal.
 */
#include "state/bloc_providers.h"

#include "core/themes/active_theme.h"
#include "lang/lang_cubit.h"
#include "lang/translation_scope.h"
#include "platform/platform_services.h"
#include "state/session_cubit.h"
#include "state/theme_cubit.h"

BlocProviders::BlocProviders(QObject* parent) : QObject(parent) {}

// Defined here because unique_ptr needs the complete cubit types to delete them, and the header
// only declares them.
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
  if (!theme_) {
    theme_ = std::make_unique<ThemeCubit>(
        ThemeChoice::stored(),
        PlatformServices::instance().get<DesktopAppearance>(PlatformServices::DesktopAppearance));
    ActiveTheme& shown = ActiveTheme::instance();
    // The starting value is handed over directly, since the connection below carries only changes
    // emitted after it is made.
    shown.setDark(theme_->isDark());
    connect(theme_.get(), &ThemeCubit::darkChanged, &shown, &ActiveTheme::setDark);
  }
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
