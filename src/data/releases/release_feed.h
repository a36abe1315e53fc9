#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <QVersionNumber>
#include <variant>

// The newest published version as the release feed names it, and the page of its release
// notes. The feed is a small JSON document of ours:
//   {"version": "1.4.0", "notes": "https://velorapay.com/releases/1.4.0"}
struct PublishedRelease {
  QVersionNumber version;
  QUrl notes;
};

// Why a feed could not be used, in a few words for the log.
struct FeedProblem {
  QString reason;
};

using FeedReading = std::variant<PublishedRelease, FeedProblem>;

// The release the feed's text names. The version must be dotted numbers; the notes page an
// https address (http only on loopback), since it is opened in the browser.
FeedReading readReleaseFeed(const QByteArray& text);

// Fetches and reads the feed at `feed`: a GET that trusts the same authorities as the
// backend's requests, waits as long, and reads at most 64 KiB.
QCoro::Task<FeedReading> fetchReleaseFeed(QUrl feed);
