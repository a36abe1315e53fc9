/*
 * Turns a route into text: routeName() gives the enumerator's name, path() derives the path from
 * that name, and toString() prints the unlock page's arguments.
 */
#include "presentation/routes/routes.h"

QString UserValidationRouteArgs::toString() const {
  // All three texts go into one arg() call, which replaces the markers in a single pass, so a key
  // containing "%2" is printed as it stands.
  return QStringLiteral("UserValidationRouteArgs{key: %1, validationType: %2, walletType: %3}")
      .arg(key.value_or(QStringLiteral("null")), validationType, walletType);
}

QString Route::routeName() const {
  // A new Name needs a case here: without one the name is empty and path() returns "/", the same
  // as the splash.
  switch (name) {
  case Name::SplashRoute: return QStringLiteral("SplashRoute");
  case Name::OnboardRoute: return QStringLiteral("OnboardRoute");
  case Name::DashboardRoute: return QStringLiteral("DashboardRoute");
  case Name::AuthRoute: return QStringLiteral("AuthRoute");
  case Name::UserValidationRoute: return QStringLiteral("UserValidationRoute");
  case Name::UserForgetPasscodeRoute: return QStringLiteral("UserForgetPasscodeRoute");
  case Name::UserForgetUsermameRoute: return QStringLiteral("UserForgetUsermameRoute");
  case Name::InternetConnectionRoute: return QStringLiteral("InternetConnectionRoute");
  }
  return {};
}

QString Route::path() const {
  if (name == Name::SplashRoute)
    return QStringLiteral("/");
  // The name in lower case with a "-" before each inner capital letter.
  const QString n = routeName();
  QString out = QStringLiteral("/");
  for (qsizetype i = 0; i < n.size(); ++i) {
    // OnboardRoute becomes "/onboard-route"; i > 0 keeps the first capital from giving
    // "/-onboard-route".
    if (i > 0 && n[i].isUpper())
      out += QLatin1Char('-');
    out += n[i].toLower();
  }
  return out;
}
