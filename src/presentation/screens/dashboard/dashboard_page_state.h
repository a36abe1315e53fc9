#pragma once

#include "presentation/screens/dashboard/dashboard_view_model.h"
#include "presentation/screens/page_state.h"
#include "state/update_notice.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class SessionCubit;

// What the dashboard page holds: the session's dashboard view model (the session owns it, so
// the page index outlives the page), the user's name for the avatar and the application's
// update notice.
class DashboardPageState : public PageState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(DashboardViewModel* viewModel READ viewModel CONSTANT)
  Q_PROPERTY(QString avatarLetter READ avatarLetter NOTIFY avatarLetterChanged)
  Q_PROPERTY(UpdateNotice* updateNotice READ updateNotice CONSTANT)

public:
  using PageState::PageState;
  DashboardViewModel* viewModel() const { return viewModel_; }
  UpdateNotice* updateNotice() const { return updateNotice_; }
  // The first character of the user's name (a whole character, even outside the Basic
  // Multilingual Plane); empty without a name.
  QString avatarLetter() const;
  static QString firstCharacter(const QString& text);

signals:
  void avatarLetterChanged();

private:
  void attach(MyApp& app) override;

  QPointer<DashboardViewModel> viewModel_;
  QPointer<UpdateNotice> updateNotice_;
  const SessionCubit* sessionCubit_ = nullptr; // the application's: outlives the page
};
