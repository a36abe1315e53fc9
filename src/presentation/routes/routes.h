#pragma once

#include <QString>
#include <optional>

struct UserValidationRouteArgs {
  std::optional<QString> key;
  QString validationType;
  QString walletType;

  // "UserValidationRouteArgs{key: null, validationType: passcode, walletType: centralized}"
  QString toString() const;
  bool operator==(const UserValidationRouteArgs&) const = default;
};

// A top-level route: its name and, for the unlock page, its arguments.
struct Route {
  enum class Name {
    SplashRoute,
    OnboardRoute,
    DashboardRoute,
    AuthRoute,
    UserValidationRoute,
    UserForgetPasscodeRoute,
    UserForgetUsermameRoute,
    InternetConnectionRoute,
  };

  Name name = Name::SplashRoute;
  std::optional<UserValidationRouteArgs> args;

  static Route splash() { return {Name::SplashRoute, {}}; }
  static Route onboard() { return {Name::OnboardRoute, {}}; }
  static Route auth() { return {Name::AuthRoute, {}}; }
  static Route dashboard() { return {Name::DashboardRoute, {}}; }
  static Route internetConnection() { return {Name::InternetConnectionRoute, {}}; }
  static Route userForgetPasscode() { return {Name::UserForgetPasscodeRoute, {}}; }
  static Route userForgetUsermame() { return {Name::UserForgetUsermameRoute, {}}; }
  // The unlock page is always opened for a passcode and a centralized wallet.
  static Route userValidation() {
    return {Name::UserValidationRoute, UserValidationRouteArgs{std::nullopt, "passcode", "centralized"}};
  }

  QString routeName() const;  // "UserValidationRoute"
  QString path() const;       // "/user-validation-route"; the splash is "/"
  bool operator==(const Route&) const = default;
};
