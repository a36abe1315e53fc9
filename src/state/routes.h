#pragma once

#include <QString>
#include <optional>

// Every top-level route, one entry each: its name and the page that shows it, relative to the
// presentation folder.
// The enum, the router's table, the names and the window's pages all come from this list.
#define VELORAPAY_ROUTES(X)                                                                                            \
  X(SplashRoute, "screens/splash/Splash.qml")                                                                          \
  X(OnboardRoute, "screens/onboard/Onboard.qml")                                                                       \
  X(DashboardRoute, "screens/dashboard/Dashboard.qml")                                                                 \
  X(AuthRoute, "screens/auth/Auth.qml")                                                                                \
  X(UserValidationRoute, "screens/user_validation/UserValidation.qml")                                                 \
  X(UserForgetPasscodeRoute, "screens/user_forget_passcode/UserForgetPasscode.qml")                                    \
  X(UserForgetUsermameRoute, "screens/user_forget_usermame/UserForgetUsermame.qml")                                    \
  X(InternetConnectionRoute, "screens/internet_connection/InternetConnection.qml")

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
#define VELORAPAY_ROUTE_ENUMERATOR(name, page) name,
  enum class Name { VELORAPAY_ROUTES(VELORAPAY_ROUTE_ENUMERATOR) };
#undef VELORAPAY_ROUTE_ENUMERATOR

  Name name = Name::SplashRoute;
  std::optional<UserValidationRouteArgs> args;

  static Route splash() {
    return {Name::SplashRoute, {}};
  }
  static Route onboard() {
    return {Name::OnboardRoute, {}};
  }
  static Route auth() {
    return {Name::AuthRoute, {}};
  }
  static Route dashboard() {
    return {Name::DashboardRoute, {}};
  }
  static Route internetConnection() {
    return {Name::InternetConnectionRoute, {}};
  }
  static Route userForgetPasscode() {
    return {Name::UserForgetPasscodeRoute, {}};
  }
  static Route userForgetUsermame() {
    return {Name::UserForgetUsermameRoute, {}};
  }
  // The unlock page is always opened for a passcode and a centralized wallet.
  static Route userValidation() {
    return {Name::UserValidationRoute, UserValidationRouteArgs{std::nullopt, "passcode", "centralized"}};
  }

  QString routeName() const; // "UserValidationRoute"
  QString path() const;      // "/user-validation-route"; the splash is "/"
  QString page() const;      // "screens/user_validation/UserValidation.qml"
  bool operator==(const Route&) const = default;
};
