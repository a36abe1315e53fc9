/*
 * Checks the router's page stack and the text of its route arguments. The stack tests each build a
 * fresh router, change it through push, replace or pop, then compare the paths from bottom to top
 * and count the signals. An accepted change sends currentRouteChanged; a refused one leaves the
 * stack as it was and sends navigationFailed instead.
 */
#include "presentation/routes/app_router.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// Leaves the arguments empty. For the unlock page that is the very case the router must refuse;
// the sign-in page is accepted without them.
Route plain(Route::Name name) {
  return {name, std::nullopt};
}

// The bottom page comes first, so the last entry is the page on top.
QStringList paths(const AppRouter& router) {
  QStringList out;
  for (const Route& route : router.stack())
    out << route.path();
  return out;
}
} // namespace

// The comparison covers order as well as content, so adding, moving or renaming a route means
// changing this list too.
TEST(AppRouter, RouteTableHoldsEveryRouteWithItsPath) {
  QStringList table;
  for (Route::Name name : AppRouter::routes())
    table << Route{name, {}}.path();
  EXPECT_EQ(table,
            (QStringList{"/", "/onboard-route", "/dashboard-route", "/auth-route", "/user-validation-route",
                         "/user-forget-passcode-route", "/user-forget-usermame-route", "/internet-connection-route"}));
}

TEST(AppRouter, StartsWithTheSplashAlone) {
  AppRouter router;
  EXPECT_EQ(router.depth(), 1);
  EXPECT_EQ(router.currentPath(), "/");
  EXPECT_EQ(router.currentRouteName(), "SplashRoute");
  EXPECT_TRUE(router.currentArguments().isEmpty());
}

TEST(AppRouter, PushReplaceAndPopMoveTheTopAndNotify) {
  AppRouter router;
  QSignalSpy changes(&router, &AppRouter::currentRouteChanged);

  router.replace(Route::dashboard());
  EXPECT_EQ(paths(router), QStringList{"/dashboard-route"});
  router.push(Route::internetConnection());
  EXPECT_EQ(paths(router), (QStringList{"/dashboard-route", "/internet-connection-route"}));
  EXPECT_EQ(router.currentPath(), "/internet-connection-route");
  // Replacing swaps the top entry only: the dashboard beneath stays, which is why the pop below
  // can return to it.
  router.replace(plain(Route::Name::AuthRoute));
  EXPECT_EQ(paths(router), (QStringList{"/dashboard-route", "/auth-route"}));
  router.pop();
  EXPECT_EQ(paths(router), QStringList{"/dashboard-route"});
  // Two replaces, one push and one pop make four changes, each announced once.
  EXPECT_EQ(changes.count(), 4);
}

TEST(AppRouter, KeepsTheLastPageOnPop) {
  AppRouter router;
  QSignalSpy changes(&router, &AppRouter::currentRouteChanged);
  QSignalSpy failures(&router, &AppRouter::navigationFailed);
  router.pop();
  EXPECT_EQ(paths(router), QStringList{"/"});
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(failures.count(), 1);
}

TEST(AppRouter, RefusesTheUnlockPageWithoutItsArguments) {
  AppRouter router;
  QSignalSpy changes(&router, &AppRouter::currentRouteChanged);
  QSignalSpy failures(&router, &AppRouter::navigationFailed);

  router.push(plain(Route::Name::UserValidationRoute));
  router.replace(plain(Route::Name::UserValidationRoute));

  EXPECT_EQ(paths(router), QStringList{"/"});
  EXPECT_EQ(changes.count(), 0);
  // Stops the test here if nothing was recorded, since first() must not be called on an empty
  // list.
  ASSERT_EQ(failures.count(), 2);
  EXPECT_TRUE(failures.first().first().toString().contains("UserValidationRouteArgs"));
  EXPECT_FALSE(AppRouter::buildError(plain(Route::Name::UserValidationRoute)).isEmpty());
}

TEST(AppRouter, BuildsTheUnlockPageForAPasscodeAndACentralizedWallet) {
  AppRouter router;
  Route unlock = Route::userValidation();
  unlock.args->validationType = "biometrics"; // the page is always built for the passcode
  router.push(unlock);
  EXPECT_EQ(router.currentPath(), "/user-validation-route");
  EXPECT_TRUE(router.currentPath().contains("user-validation"));
  EXPECT_EQ(router.currentArguments(), (QVariantMap{{"validationType", "passcode"}, {"walletType", "centralized"}}));
}

TEST(RouteArgs, TextForm) {
  EXPECT_EQ(Route::userValidation().args->toString(),
            "UserValidationRouteArgs{key: null, validationType: passcode, walletType: centralized}");
  // A set key is printed as it is, while the absent one above is printed as null.
  const UserValidationRouteArgs keyed{QString("unlock"), "passcode", "centralized"};
  EXPECT_EQ(keyed.toString(),
            "UserValidationRouteArgs{key: unlock, validationType: passcode, walletType: centralized}");
}
