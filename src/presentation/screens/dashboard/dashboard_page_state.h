#pragma once

#include "presentation/screens/dashboard/dashboard_view_model.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What the dashboard page holds: the session's dashboard view model (the session owns it, so
// the page index outlives the page), and the user's name for the avatar.
class DashboardPageState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(DashboardViewModel* viewModel READ viewModel CONSTANT)
  Q_PROPERTY(QString avatarLetter READ avatarLetter NOTIFY avatarLetterChanged)

public:
  explicit DashboardPageState(QObject* parent = nullptr);
  DashboardViewModel* viewModel() const { return viewModel_; }
  // The first character of the user's name (a whole character, even outside the Basic
  // Multilingual Plane); empty without a name.
  QString avatarLetter() const;
  static QString firstCharacter(const QString& text);

signals:
  void avatarLetterChanged();

private:
  QPointer<DashboardViewModel> viewModel_;
};
