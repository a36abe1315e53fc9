/*
 * Gives access to the view models that live in the session, looked up by type through its keep().
 * Each function hands over a factory that supplies the dependencies, and returns a reference to
 * the object the session holds, so callers must not delete it or use it beyond the session. Pages
 * asking for the same type in one session therefore share its state.
 */
#include "presentation/session/session_view_models.h"

#include "presentation/screens/contacts/contacts_view_model.h"
#include "presentation/screens/dashboard/dashboard_view_model.h"
#include "presentation/screens/home/home_view_model.h"
#include "presentation/screens/market/market_view_model.h"
#include "presentation/screens/news/news_view_model.h"
#include "presentation/screens/settings/settings_view_model.h"
#include "presentation/screens/transactions/transaction_view_model.h"
#include "state/user_session.h"

namespace {

// The market's and the news' timers rest while the unlock page covers the wallet.
template <class ViewModel>
std::unique_ptr<ViewModel> restingWhileCovered(UserSession& session, std::unique_ptr<ViewModel> made) {
  // The view model is the connection's context, so the connection ends with it and the lambda's
  // raw pointer is not used afterwards. Returning the unique_ptr moves ownership only; the
  // object's address, captured here, stays the same.
  QObject::connect(&session, &UserSession::coveredChanged, made.get(),
                   [&session, viewModel = made.get()] { viewModel->setCovered(session.covered()); });
  return made;
}

} // namespace

namespace SessionViewModels {

DashboardViewModel& dashboard(UserSession& session) {
  return session.keep<DashboardViewModel>([] { return std::make_unique<DashboardViewModel>(); });
}

HomeViewModel& home(UserSession& session, Repository& repository, SessionCubit& sessionCubit) {
  return session.keep<HomeViewModel>(
      [&] { return std::make_unique<HomeViewModel>(repository, sessionCubit, session); });
}

TransactionViewModel& transactions(UserSession& session, Repository& repository, SessionCubit& sessionCubit) {
  return session.keep<TransactionViewModel>(
      [&] { return std::make_unique<TransactionViewModel>(repository, sessionCubit); });
}

ContactsViewModel& contacts(UserSession& session, Repository& repository, SessionCubit& sessionCubit) {
  return session.keep<ContactsViewModel>([&] {
    // The contacts work on the same history view model as the history page. Asking for it inside
    // the factory makes it first if no page has opened it yet, so keep() is entered again for
    // another type while the contacts are being made. The pointer passes no ownership.
    return std::make_unique<ContactsViewModel>(repository, sessionCubit, session,
                                               &transactions(session, repository, sessionCubit));
  });
}

MarketViewModel& market(UserSession& session, Repository& repository) {
  // The covering hook is attached inside the factory, so it is connected once for each view model
  // made, not on each call.
  return session.keep<MarketViewModel>(
      [&] { return restingWhileCovered(session, std::make_unique<MarketViewModel>(repository)); });
}

NewsViewModel& news(UserSession& session, Repository& repository) {
  return session.keep<NewsViewModel>(
      [&] { return restingWhileCovered(session, std::make_unique<NewsViewModel>(repository)); });
}

// The language cubit and the sessions come from the caller and are handed on by the factory; the
// session itself is used only for keeping the result.
SettingsViewModel& settings(UserSession& session, Repository& repository, SessionCubit& sessionCubit,
                            LangCubit& langCubit, Sessions& sessions) {
  return session.keep<SettingsViewModel>(
      [&] { return std::make_unique<SettingsViewModel>(repository, sessionCubit, langCubit, sessions); });
}

} // namespace SessionViewModels
