#pragma once

#include <QObject>

// Prepares push messaging for the application (the platform's counterpart of an app
// initialisation with the messaging project's options).
class MessagingSetup : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  virtual bool isConfigured() const = 0;
  virtual void initialize() = 0;
};
