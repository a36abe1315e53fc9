#include "services/portal_share.h"
#include "support/file_chooser_portal.h"

#include <QDBusMessage>
#include <QCoreApplication>
#include <QTest>
#include <memory>
#include <optional>
#include <gtest/gtest.h>

namespace {

using Outcome = Share::SaveChoice::Outcome;

// The chooser's answer once it came; nothing while it has not.
struct Asking {
  std::optional<Share::SaveChoice> choice;
  QCoro::Task<> task;
};

std::unique_ptr<Asking> ask(PortalShare& share, const QString& folder) {
  auto asking = std::make_unique<Asking>();
  auto run = [](PortalShare& s, QString f, Asking* into) -> QCoro::Task<> {
    into->choice = co_await s.chooseSaveFile(QStringLiteral("Save picture…"), f, QStringLiteral("velorapayaddress.png"));
  };
  asking->task = run(share, folder, asking.get());
  return asking;
}

Share::SaveChoice chooseIn(PortalShare& share, const QString& folder) {
  const auto asking = ask(share, folder);
  EXPECT_TRUE(QTest::qWaitFor([&] { return asking->choice.has_value(); }, 10000));
  return asking->choice.value_or(Share::SaveChoice{});
}

TEST(PortalShare, OffersBothCopiesAndSaving) {
  PortalShare share;
  EXPECT_EQ(share.ways(), QList({Share::Way::CopyText, Share::Way::CopyPicture, Share::Way::SavePicture}));
}

// These own the portal's name on the shared bus, or need it free, so they take turns with
// the other programs' cases that do (the suite's name is in tests/CMakeLists.txt).

// Without a portal on the bus, the caller is told to ask with its own chooser.
TEST(PortalFileChooser, WithoutAPortalThereIsNoChooser) {
  PortalShare share;
  EXPECT_EQ(chooseIn(share, "/tmp").outcome, Outcome::NoChooser);
}

TEST(PortalFileChooser, AsksInTheFolderAndTakesTheAnswer) {
  struct Case {
    const char* what;
    uint response;
    const char* uri;
    Outcome outcome;
    const char* path;
  };
  for (const Case& c : {Case{"chosen", 0, "file:///home/ann/Pictures/card%20one.png", Outcome::Chosen,
                             "/home/ann/Pictures/card one.png"},
                        Case{"cancelled", 1, "", Outcome::Cancelled, ""},
                        Case{"ended otherwise", 2, "", Outcome::NoChooser, ""},
                        // Nothing this program can write to.
                        Case{"not a local file", 0, "https://example.com/card.png", Outcome::Cancelled, ""}}) {
    SCOPED_TRACE(c.what);
    FileChooserPortal portal;
    ASSERT_TRUE(portal.isServing());
    portal.response = c.response;
    portal.uris = {QString::fromUtf8(c.uri)};
    PortalShare share;
    const Share::SaveChoice choice = chooseIn(share, "/home/ann/Pictures");
    EXPECT_EQ(choice.outcome, c.outcome);
    EXPECT_EQ(choice.path, QString::fromUtf8(c.path));

    ASSERT_EQ(portal.received.size(), 1);
    const FileChooserPortal::Call& call = portal.received.first();
    EXPECT_EQ(call.title, "Save picture…");
    EXPECT_EQ(call.options.value("current_name").toString(), "velorapayaddress.png");
    EXPECT_EQ(call.options.value("current_folder").toByteArray(), QByteArray("/home/ann/Pictures\0", 19));
    EXPECT_TRUE(call.options.value("modal").toBool());
  }
}

// Another program on the bus cannot answer in the portal's place: only the portal is heard.
TEST(PortalFileChooser, AnAnswerFromAnotherPeerIsIgnored) {
  FileChooserPortal portal;
  ASSERT_TRUE(portal.isServing());
  portal.answersAtOnce = false;
  portal.uris = {"file:///home/ann/Pictures/real.png"};
  PortalShare share;
  const auto asking = ask(share, "/tmp");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !portal.received.isEmpty(); }, 10000));

  QDBusConnection impostor = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "impostor");
  const FileChooserPortal::Call& call = portal.received.first();
  QDBusMessage forged = QDBusMessage::createTargetedSignal(call.caller, call.requestPath,
                                                           "org.freedesktop.portal.Request", "Response");
  forged << uint(0) << QVariantMap{{"uris", QStringList{"file:///home/ann/.bashrc"}}};
  ASSERT_TRUE(impostor.send(forged));
  // The bus keeps one sender's messages in order: once the ping is answered, the forged
  // answer has reached this program, and handling the pending events delivers it.
  const QDBusMessage ping = impostor.call(
      QDBusMessage::createMethodCall(call.caller, "/", "org.freedesktop.DBus.Peer", "Ping"));
  EXPECT_EQ(ping.type(), QDBusMessage::ReplyMessage);
  QCoreApplication::processEvents();
  EXPECT_FALSE(asking->choice.has_value());

  portal.answer();
  ASSERT_TRUE(QTest::qWaitFor([&] { return asking->choice.has_value(); }, 10000));
  EXPECT_EQ(asking->choice->path, "/home/ann/Pictures/real.png");
  QDBusConnection::disconnectFromBus("impostor");
}

} // namespace
