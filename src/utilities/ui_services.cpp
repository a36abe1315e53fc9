/*
 * Keeps the list of open overlays and carries out the clipboard, picture sharing and link actions
 * of the pages. Overlays are stacked in opening order, and the properties QML reads are worked out
 * from that list on each call, so every change to it is followed by overlaysChanged. Sharing ends
 * on the clipboard or in savePicture(), and both report to the user through the toast queue. The
 * desktop's own abilities come from the platform service registry, and each use copes with a
 * service that is not there.
 */
#include "utilities/ui_services.h"

#include "lang/localization.h"
#include "platform/file_locations.h"
#include "platform/platform_services.h"
#include "platform/url_opener.h"
#include "utilities/toast_service.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QGuiApplication>
#include <QJSEngine>
#include <QLoggingCategory>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

Q_LOGGING_CATEGORY(lcUi, "velorapay.ui")

namespace {
const QString sharedPictureName = QStringLiteral("velorapayaddress.png");
}

UiServices& UiServices::instance() {
  static UiServices services;
  return services;
}

UiServices* UiServices::create(QQmlEngine*, QJSEngine*) {
  UiServices* services = &instance();
  QJSEngine::setObjectOwnership(services, QJSEngine::CppOwnership);
  return services;
}

int UiServices::openOverlay(OverlayKind kind, const QVariantMap& data) {
  // Ids count up from 1, which leaves 0 free for OverlayScope to mean that it holds nothing.
  const int id = nextId_++;
  overlays_.append({id, kind, data});
  emit overlaysChanged();
  return id;
}

bool UiServices::isOverlayOpen(int id) const {
  return std::any_of(overlays_.cbegin(), overlays_.cend(), [id](const Overlay& o) { return o.id == id; });
}

void UiServices::closeOverlay(int id) {
  const auto it = std::find_if(overlays_.begin(), overlays_.end(), [id](const Overlay& o) { return o.id == id; });
  // An OverlayScope may still close its id after closeAllOverlays() has done so; that second call
  // ends here without a signal.
  if (it == overlays_.end())
    return;
  // The entry goes before the signals, so a listener to overlayClosed already finds
  // isOverlayOpen(id) false.
  overlays_.erase(it);
  emit overlaysChanged();
  emit overlayClosed(id);
}

void UiServices::closeAllOverlays() {
  // Closing one at a time, newest first, sends overlayClosed for each id. The list is read afresh
  // on every pass, so a listener may close others meanwhile; one opened by a listener is closed
  // too.
  while (!overlays_.isEmpty())
    closeOverlay(overlays_.last().id);
}

const UiServices::Overlay* UiServices::topMost(OverlayKind kind) const {
  // Searched from the newest back, so with two transaction overlays open the later one supplies
  // the data. The pointer leads into overlays_ and holds only until that list changes.
  for (auto it = overlays_.crbegin(); it != overlays_.crend(); ++it) {
    if (it->kind == kind)
      return &*it;
  }
  return nullptr;
}

bool UiServices::busyShown() const {
  return topMost(OverlayKind::Busy) != nullptr;
}

bool UiServices::transactionShown() const {
  return topMost(OverlayKind::Transaction) != nullptr;
}

QVariantMap UiServices::transactionData() const {
  const Overlay* overlay = topMost(OverlayKind::Transaction);
  return overlay ? overlay->data : QVariantMap();
}

void UiServices::copyTextMarginToast(const QString& text) {
  QGuiApplication::clipboard()->setText(text); // the clipboard holds the text when this returns
  fToast().marginedToast(i18n(QStringLiteral("Copied")));
}

std::optional<QString> UiServices::clipboardText() const {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasText())
    return std::nullopt;
  return data->text();
}

QVariant UiServices::getClipboardText() const {
  const std::optional<QString> text = clipboardText();
  // A QVariant holding nullptr reaches QML as null, whereas an empty QVariant would arrive as
  // undefined.
  return text ? QVariant(*text) : QVariant::fromValue(nullptr);
}

QList<Share::Way> UiServices::shareWays() const {
  auto* share = PlatformServices::instance().get<Share>(PlatformServices::Share);
  return share ? share->ways() : QList<Share::Way>();
}

QString UiServices::suggestedPicturePath() const {
  auto* locations = PlatformServices::instance().get<FileLocations>(PlatformServices::FileLocations);
  QString folder = locations ? locations->picturesDir() : QString();
  if (folder.isEmpty())
    folder = QDir::homePath();
  return QDir(folder).filePath(sharedPictureName);
}

// The text and the picture are taken by value because the coroutine can be suspended while the
// chooser is open, when references to the caller's objects might no longer hold.
QCoro::Task<UiServices::ShareResult> UiServices::share(Share::Way way, QString text, QByteArray png) {
  if (way == Share::Way::CopyText) {
    copyTextMarginToast(text);
    co_return ShareResult::Done;
  }
  // Tested only after CopyText, which needs no picture.
  if (png.isEmpty())
    co_return ShareResult::Failed;
  if (way == Share::Way::CopyPicture) {
    // The picture itself, as an image the receiving program pastes (PNG and the other forms Qt offers).
    QGuiApplication::clipboard()->setImage(QImage::fromData(png, "PNG"));
    fToast().marginedToast(i18n(QStringLiteral("Copied")));
    co_return ShareResult::Done;
  }
  auto* share = PlatformServices::instance().get<Share>(PlatformServices::Share);
  if (!share)
    co_return ShareResult::OwnChooserNeeded;
  const QFileInfo suggested(suggestedPicturePath());
  const Share::SaveChoice choice =
      co_await share->chooseSaveFile(i18n(QStringLiteral("Save picture…")), suggested.absolutePath(), suggested.fileName());
  switch (choice.outcome) {
  case Share::SaveChoice::Outcome::Chosen:
    co_return savePicture(choice.path, png) ? ShareResult::Done : ShareResult::Failed;
  case Share::SaveChoice::Outcome::Cancelled:
    co_return ShareResult::Cancelled;
  case Share::SaveChoice::Outcome::NoChooser:
    // Gives the same result as a missing share service: the page has to ask with its own chooser.
    break;
  }
  co_return ShareResult::OwnChooserNeeded;
}

bool UiServices::savePicture(const QString& path, const QByteArray& png) {
  QSaveFile file(path);
  // The order matters: an empty path is never opened, and a short write stops before commit().
  // QSaveFile replaces the target only on commit, so a failure before it leaves an existing file
  // as it was.
  const bool saved = !path.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(png) == png.size() && file.commit();
  if (saved) {
    fToast().toast(i18n(QStringLiteral("Picture saved")), ToastService::Success);
  } else {
    qCWarning(lcUi) << "could not save the picture:" << file.errorString();
    fToast().toast(i18n(QStringLiteral("The file could not be saved.")), ToastService::Error);
  }
  return saved;
}

QString UiServices::withHttpsPrefix(const QString& address) {
  return address.startsWith(QLatin1String("https")) ? address : QStringLiteral("https://") + address;
}

bool UiServices::launchURL(const QString& address) {
  auto* opener = PlatformServices::instance().get<UrlOpener>(PlatformServices::UrlOpener);
  if (!opener) {
    qCWarning(lcUi) << "no URL opener registered; the link stays closed";
    return false;
  }
  return opener->open(QUrl(withHttpsPrefix(address)));
}
