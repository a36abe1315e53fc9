/*
 * Hands the QML states the contacts view model of the current session; without a session they hold
 * null instead.
 */
#include "presentation/screens/contacts/contacts_page_state.h"

#include "my_app.h"
#include "presentation/session/session_view_models.h"
#include "state/user_session.h"

namespace {

ContactsViewModel* sessionContacts(MyApp& app) {
  UserSession* session = app.sessions().current();
  return session ? &SessionViewModels::contacts(*session, app.repository(), app.blocProviders().sessionCubit())
                 : nullptr;
}

} // namespace

void ContactsPageState::attach(MyApp& app) {
  viewModel_ = sessionContacts(app);
}

void ContactFormState::componentComplete() {
  MyApp* app = MyApp::of(this);
  ContactsViewModel* contacts = app ? sessionContacts(*app) : nullptr;
  if (!contacts)
    return;
  // Built only here because kind is a QML property, which has its value once the component is
  // complete; a later change of kind leaves the form as it is.
  viewModel_ =
      std::make_unique<ContactFormViewModel>(app->repository(), app->blocProviders().sessionCubit(), *contacts, kind_);
  emit viewModelChanged();
}
