#include "presentation/screens/user_forget_passcode/user_forget_passcode_page_state.h"

#include "presentation/screens/page_view_model.h"

UserForgetPasscodePageState::UserForgetPasscodePageState(QObject* parent)
    : QObject(parent), viewModel_(pageViewModel<UpdateBiometricsViewModel>([](MyApp& app) {
        return std::make_unique<UpdateBiometricsViewModel>(app.repository(), app.blocProviders().sessionCubit(),
                                                           app.sessions());
      })) {}
