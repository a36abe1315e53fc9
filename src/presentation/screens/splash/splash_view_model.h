#pragma once

#include <QCoro/QCoroTask>
#include <QObject>

class Repository;
class Sessions;

// Decides the first page of a run from the backend's start-page answer and the credentials
// stored on this machine. Belongs to the splash page; it never opens the dashboard itself.
class SplashViewModel : public QObject {
  Q_OBJECT
public:
  SplashViewModel(Repository& repository, Sessions& sessions, QObject* parent = nullptr)
      : QObject(parent), repository_(repository), sessions_(sessions) {}

  // What became of one question: the splash either moved on or stays where it is.
  enum class Outcome { MovedOn, Stayed };

  // Asks the backend which page to start on and acts on the answer.
  QCoro::Task<Outcome> getAppStatus();

private:
  Repository& repository_;
  Sessions& sessions_;
};
