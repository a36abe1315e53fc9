#pragma once

#include <QCoro/QCoroTask>

class Navigator;
class Repository;
class SessionCubit;

// Decides the first page of a run from the backend's start-page answer and the credentials
// stored on this machine. Shared through the single-instance registry; it never opens the
// dashboard itself.
class SplashViewModel {
public:
  SplashViewModel(Repository& repository, SessionCubit& sessionCubit)
      : repository_(repository), sessionCubit_(sessionCubit) {}

  // What became of one question: the splash either moved on or stays where it is.
  enum class Outcome { MovedOn, Stayed };

  // Asks the backend which page to start on and acts on the answer.
  QCoro::Task<Outcome> getAppStatus();
  // The backend no longer knows the session: the stored credentials choose the page.
  QCoro::Task<void> getCredentials();

  Repository& repository() const { return repository_; }

private:
  Repository& repository_;
  SessionCubit& sessionCubit_;
};
