#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVersionNumber>
#include <QtQml/qqmlregistration.h>

class Preferences;

// Tells the user when a newer version of the program is published. The release feed is read
// in the background at most once a day: the time of the last look-up and the release it named
// are kept in the preference store, so a start later the same day shows what was found without
// asking again. A feed that cannot be read or used is ignored, with one log line per look-up.
// A dismissed notice stays away until the feed names a newer version still. Without a feed
// address nothing is looked up. Held by the application for the whole run.
class UpdateNotice : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The application holds the one update notice")
  Q_PROPERTY(bool shown READ shown NOTIFY changed)
  Q_PROPERTY(QString version READ version NOTIFY changed)
  // "Velorapay 1.4.0 is available.", in the current language.
  Q_PROPERTY(QString message READ message NOTIFY changed)

public:
  // Where the last look-up's time and findings are kept in the preference store.
  static constexpr const char* CheckedAtKey = "releaseFeedCheckedAt";
  static constexpr const char* VersionKey = "releaseFeedVersion";
  static constexpr const char* NotesKey = "releaseFeedNotes";
  static constexpr const char* DismissedKey = "releaseNoticeDismissed";

  explicit UpdateNotice(QUrl feed, QObject* parent = nullptr);

  // Reads the feed unless a look-up began less than a day ago (by the application's clock).
  // Completes when the answer is handled; a look-up already under way is not doubled.
  QCoro::Task<void> check();

  bool shown() const;
  QString version() const;
  QString message() const;

  // Opens the published version's release notes in the browser.
  Q_INVOKABLE void openReleaseNotes() const;
  // Hides the notice of this version for good.
  Q_INVOKABLE void dismiss();

signals:
  void changed();

private:
  QVersionNumber published() const;
  QVersionNumber running() const;

  QUrl feed_;
  bool checking_ = false;
};
