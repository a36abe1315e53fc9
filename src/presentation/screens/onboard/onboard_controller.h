#pragma once

#include "presentation/screens/page_state.h"

#include <QObject>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <memory>

class Navigator;
class Video;

// The rules of the onboarding page. The page plays the introduction film and reports here what
// its player does; this decides when the film gives way to the entry page, and makes sure it
// always does: a film that cannot be played, stops moving or ends early hands over too,
// instead of leaving the user on a page without input.
class OnboardController : public PageState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool done READ done NOTIFY doneChanged)
  Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
  Q_PROPERTY(QUrl film READ film CONSTANT)
  // Whether the page's window can draw the film. Qt Quick's software renderer draws no video:
  // there the film would play unseen behind its first picture, so the page gives way at once.
  Q_PROPERTY(bool filmDrawn READ filmDrawn WRITE setFilmDrawn NOTIFY filmDrawnChanged)

public:
  // How long the film may show no progress while it should be moving (loading included).
  static constexpr std::chrono::milliseconds StallLimit{5000};

  // From the page: the platform's video service, when the host registered one, and the
  // application's router once attached.
  explicit OnboardController(QObject* parent = nullptr);
  OnboardController(const Video* video, Navigator* navigator, std::chrono::milliseconds stallLimit,
                    QObject* parent = nullptr);

  // What the player plays: a file copy of the bundled film. Qt's GStreamer backend reads a
  // resource through an application source that now and then ends the stream before the first
  // picture ("No valid frames decoded before end of stream"); read from a file, it has not failed.
  QUrl film() const { return film_; }
  // Set once, when the page hands over to the entry page.
  bool done() const { return done_; }
  // Whether the film should be running now: loaded, not handed over, not covered by another page.
  bool playing() const { return loaded_ && !done_ && !covered_; }
  bool filmDrawn() const { return filmDrawn_; }
  void setFilmDrawn(bool drawn);

  // Whether a progress report at this position (ms) of a film of this duration (ms) is the
  // hand-over point: the position's whole seconds equal the duration's whole seconds minus one.
  static bool isHandOverPoint(qint64 positionMs, qint64 durationMs);

  // The film has loaded and can start.
  Q_INVOKABLE void loaded();
  Q_INVOKABLE void progressed(qint64 positionMs, qint64 durationMs);
  // The player reached the end of the film.
  Q_INVOKABLE void ended();
  // The film cannot be loaded, decoded or played.
  Q_INVOKABLE void failed(const QString& reason);
  // Another page (the no-internet page) lies over this one: the film waits beneath it, and a
  // hand-over waits until the page shows again, so that it replaces this page and no other.
  Q_INVOKABLE void setCovered(bool covered);

signals:
  void doneChanged();
  void playingChanged();
  void filmDrawnChanged();

private:
  void attach(MyApp& app) override;
  // Why is empty when the film reached its hand-over point; otherwise it is logged.
  void handOver(const QString& why);
  // The same once the page is up: it may still be being put on the route stack.
  void handOverSoon(const QString& why);
  void openEntryPage();
  void updatePlaying(bool wasPlaying);

  Navigator* navigator_;
  bool done_ = false;
  bool loaded_ = false;
  bool covered_ = false;
  bool filmDrawn_ = true;
  bool entryPagePending_ = false;
  qint64 lastPosition_ = -1;
  QTimer stall_;
  std::unique_ptr<QTemporaryFile> filmCopy_;
  QUrl film_;
};
