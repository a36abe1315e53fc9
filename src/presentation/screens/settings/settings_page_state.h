#pragma once

#include "presentation/screens/settings/settings_view_model.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What the settings page and its dialogs hold: the session's settings view model.
class SettingsPageState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(SettingsViewModel* viewModel READ viewModel CONSTANT)

public:
  explicit SettingsPageState(QObject* parent = nullptr);
  SettingsViewModel* viewModel() const { return viewModel_; }

private:
  QPointer<SettingsViewModel> viewModel_;
};
