/*
 * Decides whether a newer release is announced, keeping its findings in the preference store
 * rather than in members. check() reads the feed and writes the version and the notes address.
 * shown() weighs that version against the running and the dismissed one, and the text, the notes
 * and the dismissal all depend on its answer.
 */
#include "state/update_notice.h"

#include "data/releases/release_feed.h"
#include "lang/localization.h"
#include "lang/translation_scope.h"
#include "platform/package_info.h"
#include "platform/platform_services.h"
#include "platform/preferences.h"
#include "platform/url_opener.h"
#include "utilities/utils.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcUpdate, "velorapay.update")

namespace {
constexpr qint64 SecondsBetweenLookUps = 24 * 60 * 60;

Preferences* preferenceStore() {
  return PlatformServices::instance().get<Preferences>(PlatformServices::Preferences);
}

QString stored(const char* key) {
  Preferences* store = preferenceStore();
  return store ? store->value(QLatin1String(key)).value_or(QString()) : QString();
}
} // namespace

UpdateNotice::UpdateNotice(QUrl feed, QObject* parent) : QObject(parent), feed_(std::move(feed)) {
  // The message is translated on each read, so a language switch has to announce it anew.
  connect(&TranslationScope::instance(), &TranslationScope::localeChanged, this, &UpdateNotice::changed);
}

QCoro::Task<void> UpdateNotice::check() {
  Preferences* store = preferenceStore();
  if (feed_.isEmpty() || checking_ || !store)
    co_return;
  const QDateTime now = Utils::now().toUTC();
  // A missing or unreadable time is invalid and lets the look-up go ahead. One from 23 hours ago
  // stops it, one exactly 24 hours old does not.
  const QDateTime last = QDateTime::fromString(stored(CheckedAtKey), Qt::ISODate);
  // A last look-up "in the future" means the clock was put back: it does not hold the next one.
  if (last.isValid() && last <= now && last.secsTo(now) < SecondsBetweenLookUps)
    co_return;
  // Counted when asked, answered or not: an unreachable feed is not asked again the same day.
  store->setValue(QLatin1String(CheckedAtKey), now.toString(Qt::ISODateWithMs));
  // Set before the wait, so a second check() during it returns at once.
  checking_ = true;
  // The notice may be destroyed while the coroutine is suspended, so no member is touched before
  // this pointer is tested.
  const QPointer<UpdateNotice> self(this);
  const FeedReading reading = co_await fetchReleaseFeed(feed_);
  if (!self)
    co_return;
  checking_ = false;
  store = preferenceStore();
  // A failed look-up leaves the stored version and notes alone, so an earlier finding stays on
  // show.
  if (const auto* problem = std::get_if<FeedProblem>(&reading)) {
    qCWarning(lcUpdate).noquote() << "release feed" << feed_.toDisplayString() << "ignored:" << problem->reason;
    co_return;
  }
  if (!store)
    co_return;
  const auto& release = std::get<PublishedRelease>(reading);
  store->setValue(QLatin1String(VersionKey), release.version.toString());
  store->setValue(QLatin1String(NotesKey), release.notes.toString(QUrl::FullyEncoded));
  emit changed();
}

QVersionNumber UpdateNotice::published() const {
  return QVersionNumber::fromString(stored(VersionKey));
}

QVersionNumber UpdateNotice::running() const {
  auto* package = PlatformServices::instance().get<PackageInfo>(PlatformServices::PackageInfo);
  return package ? QVersionNumber::fromString(package->version()) : QVersionNumber();
}

bool UpdateNotice::shown() const {
  // Versions compare segment by segment as numbers, so 1.10.0 is newer than 1.9.0.
  const QVersionNumber latest = published();
  const QVersionNumber current = running();
  // Without knowing its own version the program cannot tell what is newer.
  if (latest.isNull() || current.isNull() || latest <= current)
    return false;
  // Only an equal version stays hidden: with 1.4.0 dismissed, 1.5.0 shows again.
  return QVersionNumber::fromString(stored(DismissedKey)) != latest;
}

QString UpdateNotice::version() const {
  return shown() ? published().toString() : QString();
}

QString UpdateNotice::message() const {
  return shown() ? i18n(QStringLiteral("Velorapay %s is available.")).replace(QLatin1String("%s"), version()) : QString();
}

void UpdateNotice::openReleaseNotes() const {
  auto* opener = PlatformServices::instance().get<UrlOpener>(PlatformServices::UrlOpener);
  const QUrl notes(stored(NotesKey));
  if (!shown() || !opener || !opener->open(notes))
    qCWarning(lcUpdate) << "the release notes could not be opened";
}

void UpdateNotice::dismiss() {
  Preferences* store = preferenceStore();
  if (!shown() || !store)
    return;
  store->setValue(QLatin1String(DismissedKey), published().toString());
  emit changed();
}
