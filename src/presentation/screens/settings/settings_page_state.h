#pragma once

#include "presentation/screens/page_state.h"
#include "presentation/screens/settings/settings_view_model.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What the settings page and its dialogs hold: the session's settings view model.
class SettingsPageState : public PageState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(SettingsViewModel* viewModel READ viewModel CONSTANT)

public:
  using PageState::PageState;
  SettingsViewModel* viewModel() const { return viewModel_; }

private:
  void attach(MyApp& app) override;

  QPointer<SettingsViewModel> viewModel_;
};
