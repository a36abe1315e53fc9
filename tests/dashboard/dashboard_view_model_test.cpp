/*
 * Checks how the dashboard's view model answers a chosen menu title. A page title sets pageIndex
 * and emits pageChosen, the help title goes to the url opener and leaves the page alone, and other
 * titles are refused. The fixture registers a recording opener, so opened addresses can be
 * compared. The remaining tests cover the menu's entries, the life of the page index across
 * sessions and the letter used for an avatar.
 */
#include "api/api_test_fixture.h"
#include "presentation/screens/dashboard/dashboard_page_state.h"
#include "presentation/screens/dashboard/dashboard_view_model.h"
#include "presentation/session/session_view_models.h"
#include "state/user_session.h"
#include "support/recording_url_opener.h"

#include <QSignalSpy>

namespace {

class DashboardTest : public ApiFixture {
protected:
  // The opener is registered by pointer to a member. Each test gets its own fixture object, so the
  // registration has to be made again for each one.
  void SetUp() override {
    ApiFixture::SetUp();
    PlatformServices::instance().registerService(PlatformServices::UrlOpener, &opener);
  }
  // Members are built before SetUp runs, so the view model exists before the opener is registered
  // and cannot pick it up in its constructor.
  RecordingUrlOpener opener;
  DashboardViewModel viewModel;
};

struct ChoiceCase {
  const char* title;
  bool known;
  int pageAfter; // starting from Market
};

// Takes the parameter through WithParamInterface because TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class Choosing : public DashboardTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(Choosing, SetsThePageOfTheEntry) {
  // Leaves a known page in place first: a refused title must return false and keep Market, not
  // fall back to Home.
  viewModel.choose(QStringLiteral("Market"));
  EXPECT_EQ(viewModel.choose(QString::fromUtf8(GetParam().title)), GetParam().known);
  EXPECT_EQ(viewModel.pageIndex(), GetParam().pageAfter);
  EXPECT_TRUE(opener.opened.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Entries, Choosing,
                         ::testing::Values(ChoiceCase{"Dashboard", true, DashboardViewModel::Home},
                                           ChoiceCase{"Transactions", true, DashboardViewModel::Transactions},
                                           ChoiceCase{"Contacts", true, DashboardViewModel::Contacts},
                                           ChoiceCase{"Community", true, DashboardViewModel::Community},
                                           ChoiceCase{"News", true, DashboardViewModel::News},
                                           ChoiceCase{"Settings", true, DashboardViewModel::Settings},
                                           ChoiceCase{"Spacer", false, DashboardViewModel::Market},
                                           ChoiceCase{"Wallets", false, DashboardViewModel::Market}));

TEST_F(DashboardTest, HelpOpensTheHelpCentreAndKeepsThePage) {
  viewModel.choose(QStringLiteral("News"));
  // Created after News was chosen, so that choice is not counted and the spy must stay at zero.
  QSignalSpy chosen(&viewModel, &DashboardViewModel::pageChosen);
  // The base address is read from the environment, so it is set around this one call and removed
  // at once to keep it from later tests in the process. The address opened is this base with en/
  // added.
  qputenv("VELORAPAY_HELP_CENTRE", "https://help.example.com/");
  EXPECT_TRUE(viewModel.choose(QStringLiteral("Help & Support")));
  qunsetenv("VELORAPAY_HELP_CENTRE");
  EXPECT_EQ(opener.opened, QList<QUrl>{QUrl(QStringLiteral("https://help.example.com/en/"))});
  EXPECT_EQ(viewModel.pageIndex(), DashboardViewModel::News);
  EXPECT_EQ(chosen.count(), 0);
}

// Choosing the page on show builds it again: the choice is published all the same.
TEST_F(DashboardTest, ChoosingThePageOnShowPublishesAgain) {
  // Two equal choices give two signals, so pageChosen is not a change signal: its handlers also
  // run when the index stays the same.
  QSignalSpy chosen(&viewModel, &DashboardViewModel::pageChosen);
  viewModel.choose(QStringLiteral("Dashboard"));
  viewModel.choose(QStringLiteral("Dashboard"));
  EXPECT_EQ(chosen.count(), 2);
  EXPECT_EQ(viewModel.pageIndex(), DashboardViewModel::Home);
}

// The gap is an entry itself and counts towards the nine. It sits at index 6, between the pages
// and Help & Support.
TEST_F(DashboardTest, TheMenuHasNineEntriesWithOneGap) {
  const QVariantList entries = viewModel.entries();
  ASSERT_EQ(entries.size(), 9);
  EXPECT_EQ(entries[6].toMap().value("spacer"), true);
  EXPECT_EQ(entries[7].toMap().value("title"), "Help & Support");
  EXPECT_EQ(entries[5].toMap().value("icon"), "assets/images/news_dasboard_icon.png");
}

// The page index belongs to the session: it survives the page, and the next session opens
// on the home page.
TEST_F(DashboardTest, ANewSessionOpensOnTheHomePage) {
  // The view model is asked for anew through the current session each time. The second call must
  // find the same one, still on Contacts, while after signIn the current session is another and so
  // is its view model.
  SessionViewModels::dashboard(*sessions.current()).choose(QStringLiteral("Contacts"));
  EXPECT_EQ(SessionViewModels::dashboard(*sessions.current()).pageIndex(), DashboardViewModel::Contacts);
  sessions.signIn(Session{}, Route::dashboard());
  EXPECT_EQ(SessionViewModels::dashboard(*sessions.current()).pageIndex(), DashboardViewModel::Home);
}

struct LetterCase {
  const char* name;
  const char* letter;
};

class AvatarLetter : public ::testing::TestWithParam<LetterCase> {};

// A character here is what a reader sees as one, not one QString unit. Taking a single unit would
// cut a surrogate pair in half or drop the accent from its e.
TEST_P(AvatarLetter, IsTheWholeFirstCharacter) {
  EXPECT_EQ(DashboardPageState::firstCharacter(QString::fromUtf8(GetParam().name)),
            QString::fromUtf8(GetParam().letter));
}

INSTANTIATE_TEST_SUITE_P(Names, AvatarLetter,
                         ::testing::Values(LetterCase{"annie", "a"}, LetterCase{"", ""},
                                           LetterCase{"\xF0\x9D\x94\xB8nna", "\xF0\x9D\x94\xB8"}, // 𝔸, two UTF-16 units
                                           LetterCase{"e\xCC\x81mile", "e\xCC\x81"}, // e + combining accent
                                           LetterCase{"\xD8\xB3\xD8\xA7\xD8\xB1\xD8\xA9", "\xD8\xB3"}));

} // namespace
