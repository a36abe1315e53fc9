#pragma once

#include <QObject>
#include <memory>

class LangCubit;
class SessionCubit;
class ThemeCubit;

// The application-wide state holders, provided to the whole tree in this order: LangCubit,
// ThemeCubit, SessionCubit. (Connectivity is watched by the connectivity monitor.) Each is created by its own constructor
// the first time a page looks it up, and then lives as long as the providers.
class BlocProviders : public QObject {
  Q_OBJECT
public:
  explicit BlocProviders(QObject* parent = nullptr);
  ~BlocProviders() override;

  // Starts with the translation scope's locale; the scope follows every language chosen.
  LangCubit& langCubit();
  // Starts with the stored appearance; the shown theme (ActiveTheme) follows it.
  ThemeCubit& themeCubit();
  SessionCubit& sessionCubit();

  // How many of them have been looked up so far.
  int createdCount() const;

private:
  std::unique_ptr<LangCubit> lang_;
  std::unique_ptr<ThemeCubit> theme_;
  std::unique_ptr<SessionCubit> session_;
};
