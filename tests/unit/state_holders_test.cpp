/*
 * Pins down when the state holders publish and in what order their listeners hear it. A test
 * builds its own holder, attaches a callback or a signal spy, pushes values in and compares what
 * came out. GenericBloc lets equal values through, while the base rule, shown by ProbeHolder,
 * drops a state equal to the current one unless it is the first. No event loop runs here, so an
 * expected delivery must happen inside the updating call.
 */
#include "lang/lang_cubit.h"
#include "state/generic_bloc.h"
#include "state/session_cubit.h"

#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace {

TEST(GenericBloc, StartsWithTheGivenValueUntoggled) {
  GenericBloc<int> bloc(7);
  EXPECT_TRUE(std::holds_alternative<GenericInitialState<int>>(bloc.state()));
  EXPECT_EQ(bloc.data(), 7);
  EXPECT_FALSE(bloc.toggle());
}

TEST(GenericBloc, EveryUpdatePublishesEvenAnEqualValue) {
  GenericBloc<std::optional<QString>> bloc(std::nullopt);
  QList<std::optional<QString>> seen;
  QObject receiver;
  bloc.subscribe(&receiver, [&](const auto& state) {
    // std::get throws on another alternative, so this also checks that what arrives is an update
    // state.
    seen.append(std::get<GenericUpdateState<std::optional<QString>>>(state).data);
  });
  bloc.onUpdateData(QStringLiteral("a"));
  // The toggle goes false, true, false over the first two updates, so two updates with "a" leave
  // different states behind.
  EXPECT_TRUE(bloc.toggle());
  bloc.onUpdateData(QStringLiteral("a"));
  EXPECT_FALSE(bloc.toggle());
  bloc.onUpdateData(std::nullopt);
  EXPECT_EQ(seen, (QList<std::optional<QString>>{QStringLiteral("a"), QStringLiteral("a"), std::nullopt}));
}

TEST(StateHolder, SubscribersHearSynchronouslyInSubscriptionOrder) {
  GenericBloc<int> bloc(0);
  QStringList order;
  QObject first, second;
  bloc.subscribe(&first, [&](const auto&) { order << "first"; });
  bloc.subscribe(&second, [&](const auto&) { order << "second"; });
  bloc.onUpdateData(1);
  EXPECT_EQ(order, (QStringList{"first", "second"}));
}

TEST(StateHolder, AGoneSubscriberIsNotCalled) {
  GenericBloc<int> bloc(0);
  int calls = 0;
  {
    // The receiver dies with this block and takes its subscription along; calls lives outside, as
    // the lambda refers to it.
    QObject receiver;
    bloc.subscribe(&receiver, [&](const auto&) { ++calls; });
    bloc.onUpdateData(1);
  }
  bloc.onUpdateData(2);
  EXPECT_EQ(calls, 1);
}

TEST(SessionCubit, StartsWithTheEmptySession) {
  SessionCubit cubit;
  EXPECT_TRUE(std::holds_alternative<SessionInitial>(cubit.state()));
  EXPECT_EQ(cubit.session(), Session{});
}

TEST(SessionCubit, TheSameSessionObjectIsPublishedOnce) {
  SessionCubit cubit;
  QSignalSpy spy(&cubit, &StateHolderBase::stateChanged);
  auto session = std::make_shared<const Session>(Session{{}, QStringLiteral("enabled"), {}, 5, {}});
  cubit.onUpdateSession(session);
  cubit.onUpdateSession(session);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(cubit.sharedSession(), session);
  EXPECT_TRUE(std::holds_alternative<SessionUpdated>(cubit.state()));
}

TEST(SessionCubit, AnEqualButNewSessionIsPublished) {
  SessionCubit cubit;
  QSignalSpy spy(&cubit, &StateHolderBase::stateChanged);
  // Each call brings a new Session, and both go out although their contents are equal.
  cubit.onUpdateSession(Session{});
  cubit.onUpdateSession(Session{});
  EXPECT_EQ(spy.count(), 2);
}

TEST(SessionCubit, TheFirstPublicationGoesOutAndANullSessionBecomesEmpty) {
  SessionCubit cubit;
  QSignalSpy spy(&cubit, &StateHolderBase::stateChanged);
  // The empty session put in place of null equals the initial one, yet this first publication is
  // still signalled.
  cubit.onUpdateSession(std::shared_ptr<const Session>{});
  EXPECT_EQ(spy.count(), 1);
  ASSERT_NE(cubit.sharedSession(), nullptr);
  EXPECT_EQ(cubit.session(), Session{});
}

TEST(LangCubit, PublishesThenHandsTheLocaleToTheTranslationScope) {
  LangCubit cubit(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_TRUE(std::holds_alternative<LangInitial>(cubit.state()));
  QStringList events;
  QObject receiver;
  cubit.subscribe(&receiver, [&](const LangState&) { events << "state " + cubit.locale().name(); });
  QObject::connect(&cubit, &LangCubit::localeSelected, &receiver,
                   [&](const QLocale& locale) { events << "scope " + locale.name(); });

  const QLocale arabic(QLocale::Arabic, QLocale::UnitedArabEmirates);
  cubit.onUpdateLanguage(arabic);
  cubit.onUpdateLanguage(arabic); // same locale: no new state, the scope is told again
  cubit.onUpdateLanguage(QLocale(QLocale::Spanish, QLocale::Spain));
  // Three calls give five events: two for Arabic, one for its repeat and two for Spanish.
  EXPECT_EQ(events, (QStringList{"state ar_AE", "scope ar_AE", "scope ar_AE", "state es_ES", "scope es_ES"}));
}

// A holder whose states can equal its initial one, to show the publication rule itself.
class ProbeHolder : public StateHolder<std::variant<int>> {
public:
  ProbeHolder() : StateHolder(0) {}
  using StateHolder::publish;
};

// Traced: the first 0 goes out, the second is dropped, 1 goes out, its repeat is dropped, and
// going back to 0 counts as a change, which makes three.
TEST(StateHolder, PublishesOnlyChangesButAlwaysTheFirstState) {
  ProbeHolder holder;
  QSignalSpy spy(&holder, &StateHolderBase::stateChanged);
  holder.publish(0); // equal to the initial state, but the first publication
  holder.publish(0);
  holder.publish(1);
  holder.publish(1);
  holder.publish(0);
  EXPECT_EQ(spy.count(), 3);
  EXPECT_EQ(std::get<int>(holder.state()), 0);
}

} // namespace
