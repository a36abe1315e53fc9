/*
 * Derives a route's name, page and path from the single route list in the header, so a new entry
 * there needs no change here.
 */
#include "state/routes.h"

QString UserValidationRouteArgs::toString() const {
  // The three-argument arg() substitutes in one pass, so a "%2" inside the key stays as text.
  return QStringLiteral("UserValidationRouteArgs{key: %1, validationType: %2, walletType: %3}")
      .arg(key.value_or(QStringLiteral("null")), validationType, walletType);
}

namespace {
struct RouteEntry {
  const char* name;
  const char* page;
};

#define VELORAPAY_ROUTE_ENTRY(name, page) {#name, page},
// Expanded from the same list as Route::Name, so the enum's value is the index of its row.
constexpr RouteEntry table[] = {VELORAPAY_ROUTES(VELORAPAY_ROUTE_ENTRY)};
#undef VELORAPAY_ROUTE_ENTRY

const RouteEntry& entryOf(Route::Name name) {
  return table[static_cast<int>(name)];
}
} // namespace

QString Route::routeName() const {
  return QString::fromLatin1(entryOf(name).name);
}

QString Route::page() const {
  return QString::fromLatin1(entryOf(name).page);
}

QString Route::path() const {
  if (name == Name::SplashRoute)
    return QStringLiteral("/");
  // The name in lower case with a "-" before each inner capital letter.
  const QString n = routeName();
  QString out = QStringLiteral("/");
  for (qsizetype i = 0; i < n.size(); ++i) {
    // The first capital gets no dash: "AuthRoute" gives "/auth-route", not "/-auth-route".
    if (i > 0 && n[i].isUpper())
      out += QLatin1Char('-');
    out += n[i].toLower();
  }
  return out;
}
