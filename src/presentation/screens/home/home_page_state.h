#pragma once

#include "presentation/screens/home/home_view_model.h"
#include "presentation/screens/page_state.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What the home page holds: the session's home view model (the session owns it, so the
// selected and hovered rows outlive the page).
class HomePageState : public PageState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(HomeViewModel* viewModel READ viewModel CONSTANT)

public:
  using PageState::PageState;
  HomeViewModel* viewModel() const { return viewModel_; }

private:
  void attach(MyApp& app) override;

  QPointer<HomeViewModel> viewModel_;
};
