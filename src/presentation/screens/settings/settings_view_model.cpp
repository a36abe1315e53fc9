/*
 * Serves the settings page in three ways. Language, currency and legal lists are filtered by their
 * search text and announced by signal; the account texts are read from the session on each call;
 * and language, logout and closure commands run as coroutines against the backend. Logout and
 * closure share one working flag, so neither starts while the other runs. After its await each
 * coroutine checks its guard before it touches the session or the stored credentials.
 */
#include "presentation/screens/settings/settings_view_model.h"

#include "core/constants/product_site.h"
#include "data/repositories/repository.h"
#include "lang/lang_cubit.h"
#include "lang/languages.h"
#include "lang/localization.h"
#include "lang/translation_scope.h"
#include "presentation/screens/dashboard/dashboard_page_state.h"
#include "state/coroutine_guard.h"
#include "state/session_cubit.h"
#include "state/sessions.h"
#include "state/user_session.h"
#include "utilities/money_format.h"
#include "utilities/overlay_scope.h"
#include "utilities/toast_service.h"
#include "utilities/utils.h"

namespace {
// These strings are both the rows shown and the text legalPath() compares, so renaming "Terms of
// Service" here needs the same change there.
const QStringList LegalTitles{QStringLiteral("Terms of Service"), QStringLiteral("Privacy Policy")};

// Ignores case by lowering both sides. An empty search is contained in every text, so clearing a
// search field brings the full list back.
bool containsFolded(const QString& text, const QString& search) {
  return text.toLower().contains(search.toLower());
}
} // namespace

const QString SettingsViewModel::Currency = QStringLiteral("United States Dollar (USD)");

SettingsViewModel::SettingsViewModel(Repository& repository, SessionCubit& sessionCubit, LangCubit& langCubit,
                                     Sessions& sessions, QObject* parent)
    : QObject(parent), repository_(repository), sessionCubit_(sessionCubit), langCubit_(langCubit),
      sessions_(sessions) {
  // The language and account properties are computed when read and keep no copy, so these
  // forwarded signals are what makes bound QML read them again.
  connect(&TranslationScope::instance(), &TranslationScope::localeChanged, this, &SettingsViewModel::languageChanged);
  connect(&sessionCubit_, &SessionCubit::stateChanged, this, &SettingsViewModel::sessionChanged);
  // Empty searches fill both lists, so the pages have their full rows before anything is typed.
  searchPrefLanguage({});
  searchLegal({});
}

QString SettingsViewModel::nativeLanguageName(const QString& languageCode) {
  static const QHash<QString, QString> names{
      {QStringLiteral("en"), QStringLiteral("English")}, {QStringLiteral("es"), QStringLiteral("Español")},
      {QStringLiteral("ar"), QStringLiteral("العربية")}, {QStringLiteral("ur"), QStringLiteral("اردو")},
      {QStringLiteral("hi"), QStringLiteral("हिंदी")},    {QStringLiteral("pt"), QStringLiteral("Português")},
  };
  // A code missing from the table gets the Russian name, which is how "ru" is answered.
  return names.value(languageCode, QStringLiteral("русский"));
}

QString SettingsViewModel::languageName() const {
  return nativeLanguageName(QLocale::languageToCode(TranslationScope::instance().locale().language()));
}

// Gives the locale's full name, such as "en_US", whereas languageName() looks its name up by the
// bare "en".
QString SettingsViewModel::languageCode() const {
  return TranslationScope::instance().locale().name();
}

void SettingsViewModel::searchPrefLanguage(const QString& text) {
  QVariantList rows;
  for (const LanguageModel& language : supportedLanguages()) {
    if (containsFolded(language.englishName, text))
      rows.append(QVariantMap{{QStringLiteral("nativeName"), language.nativeName},
                              {QStringLiteral("englishName"), language.englishName},
                              {QStringLiteral("code"), language.code}});
  }
  languages_ = rows;
  emit languagesChanged();
}

void SettingsViewModel::chooseLanguage(const QString& code) {
  Utils::changeLanguage(code, Utils::localeForCode(code), langCubit_);
  // The task is not awaited: this call returns while the request is in flight, and the task works
  // on its own copy of the code.
  updateLanguage(code);
}

QCoro::Task<void> SettingsViewModel::updateLanguage(QString code) {
  CoroutineGuard guard(this, repository_);
  OverlayScope busy;
  MainAppResponse reply = co_await repository_.customersApi().setLanguage(code);
  // A refusal leaves the new language in force here and says nothing: the choice is this
  // machine's first.
  if (guard && reply.statusIs(1)) {
    fToast().toast(i18n(QStringLiteral("Preferred language updated successfully")), ToastService::Success);
    sessions_.current()->publish(std::move(reply.session));
  }
}

// Built on each read from the stored search and selection, so the two setters below only store and
// signal. With "usd" the single row is returned, with "euro" the list is empty.
QVariantList SettingsViewModel::currencies() const {
  QVariantList rows;
  if (containsFolded(Currency, currencySearch_))
    rows.append(
        QVariantMap{{QStringLiteral("name"), Currency}, {QStringLiteral("selected"), selectedCurrency_ == Currency}});
  return rows;
}

void SettingsViewModel::searchCurrency(const QString& text) {
  currencySearch_ = text;
  emit currenciesChanged();
}

// The name is stored as given; one that differs from Currency leaves the row unselected.
void SettingsViewModel::selectCurrency(const QString& name) {
  selectedCurrency_ = name;
  emit currenciesChanged();
}

void SettingsViewModel::searchLegal(const QString& text) {
  QStringList rows;
  for (const QString& title : LegalTitles) {
    if (containsFolded(title, text))
      rows.append(title);
  }
  legalRows_ = rows;
  emit legalRowsChanged();
}

// Compares with the English title, so callers must pass the untranslated one. "Terms of Service"
// gives "/terms-and-services"; every other title, known or not, gives "/privacy-policy".
QString SettingsViewModel::legalPath(const QString& title) {
  return title.toLower() == QStringLiteral("terms of service") ? QStringLiteral("/terms-and-services")
                                                               : QStringLiteral("/privacy-policy");
}

void SettingsViewModel::openLegal(const QString& title) {
  Utils::launchURL(productPage(legalPath(title)));
}

QString SettingsViewModel::walletTotal() const {
  const Number& total = sessionCubit_.session().accountValueInDollar;
  // Zero is tested before formatting, since a formatted zero would still be text and the dialog
  // would warn about an empty wallet.
  return total == Number(0) ? QString()
                            : MoneyFormat::format(total, MoneyFormat::Style::Total, MoneyFormat::Unit::dollar());
}

QString SettingsViewModel::username() const {
  return sessionCubit_.session().username();
}

QString SettingsViewModel::profileUsername() const {
  const QString name = username();
  return name.isEmpty() ? QString() : name + QStringLiteral(".velorapay");
}

// Borrows the dashboard's helper, so a change to that rule changes the letter here too.
QString SettingsViewModel::avatarLetter() const {
  return DashboardPageState::firstCharacter(username());
}

// Lowers the type once, because logoutTask() compares it with "centralized" exactly; "Centralized"
// therefore counts as well. A second press during a running command is dropped.
void SettingsViewModel::logout(const QString& walletType) {
  if (!working())
    logoutTask(walletType.toLower());
}

QCoro::Task<void> SettingsViewModel::logoutTask(QString walletType) {
  CoroutineGuard guard(this, repository_);
  // Taken before the first await. The task runs up to that point at once, so working() is already
  // true when logout() returns.
  const auto hold = working_.hold();
  OverlayScope busy;
  const MainAppResponse reply = co_await repository_.customersApi().logout();
  // Once the session is over, the cookie and the credentials on this machine may already be the
  // next account's: they are left alone.
  if (!guard)
    co_return;
  // Whatever the answer, this machine forgets the account: a kept cookie would leave it one
  // passcode away.
  Utils::removeCookie();
  if (walletType == QStringLiteral("centralized"))
    Utils::setCredentials({});
  if (reply.statusIs(1))
    fToast().toast(i18n(QStringLiteral("Logged out")), ToastService::Success);
  if (walletType != QStringLiteral("centralized"))
    co_return;
  fToast().toast(i18n(QStringLiteral("logout successfully")), ToastService::Success);
  // Closed by hand instead of at the end of the scope, so the overlay is gone before the entry
  // page is opened.
  busy.close();
  // Ends the user session, and this view model with it: nothing may follow.
  sessions_.signOut(Route::auth());
}

void SettingsViewModel::deleteAccount(const QString& password) {
  // Tested before the working flag, so the prompt for a password appears even while another
  // command runs.
  if (password.isEmpty())
    fToast().toast(i18n(QStringLiteral("Please enter account password")), ToastService::Error);
  else if (!working())
    deleteAccountTask(password);
}

QCoro::Task<void> SettingsViewModel::deleteAccountTask(QString password) {
  CoroutineGuard guard(this, repository_);
  const auto hold = working_.hold();
  OverlayScope busy;
  const DeleteAccountResponse reply = co_await repository_.customersApi().deleteAccount(password);
  password.fill(QChar(0));
  // The same: what is on this machine after the session ended is the next account's.
  if (!guard)
    co_return;
  if (reply.status == 1) {
    // Closed on the backend: nothing of the account stays on this machine, whether or not
    // the user ever presses "Ok".
    Utils::setCredentials({});
    Utils::removeCookie();
  }
  onDeleteAnswer(reply);
}

// On status 1 the user session stays open: the signal only reports the closure, and
// closeDeletePopupClearData() signs out later.
void SettingsViewModel::onDeleteAnswer(const DeleteAccountResponse& reply) {
  if (reply.status == 1) {
    emit accountClosed();
    return;
  }
  // A refusal in the backend's own words; any other answer is a failure too, never silence.
  QString text = !reply.error.isEmpty() ? reply.error : reply.msg;
  // Only status 0 shows the backend's text: error if it has one, else msg. Status 0 with both
  // empty, or status 5 with any text, shows the general message.
  if (reply.status != 0 || text.isEmpty())
    text = i18n(QStringLiteral("Something went wrong"));
  fToast().toast(text, ToastService::Error);
}

void SettingsViewModel::closeDeletePopupClearData() {
  Utils::setCredentials({});
  Utils::removeCookie();
  fToast().toast(i18n(QStringLiteral("Account deleted successfully")), ToastService::Success);
  // Must stay last, as in logoutTask(): it ends the session that owns this view model.
  sessions_.signOut(Route::auth());
}
