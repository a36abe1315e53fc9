#include "utilities/ui_services.h"

#include "lang/localization.h"
#include "platform/file_locations.h"
#include "platform/platform_services.h"
#include "platform/share.h"
#include "platform/url_opener.h"
#include "utilities/toast_service.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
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
  if (it == overlays_.end())
    return;
  overlays_.erase(it);
  emit overlaysChanged();
  emit overlayClosed(id);
}

void UiServices::closeAllOverlays() {
  while (!overlays_.isEmpty())
    closeOverlay(overlays_.last().id);
}

const UiServices::Overlay* UiServices::topMost(OverlayKind kind) const {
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
  return text ? QVariant(*text) : QVariant::fromValue(nullptr);
}

bool UiServices::share(const QString& text, const std::optional<QByteArray>& pngBytes) {
  if (!pngBytes)
    return false;
  const PlatformServices& services = PlatformServices::instance();
  auto* locations = services.get<FileLocations>(PlatformServices::FileLocations);
  auto* sheet = services.get<Share>(PlatformServices::Share);
  if (!locations || !sheet) {
    qCWarning(lcUi) << "sharing needs the file locations and share services; nothing shared";
    return false;
  }
  // The picture goes inside the documents folder, never to the root of the file system.
  const QString documents = locations->documentsDir();
  if (documents.isEmpty() || !QDir().mkpath(documents)) {
    qCWarning(lcUi) << "no documents folder to write the shared picture to";
    return false;
  }
  const QString path = QDir(documents).filePath(sharedPictureName);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(*pngBytes) != pngBytes->size()) {
    qCWarning(lcUi) << "could not write the shared picture:" << file.errorString();
    return false;
  }
  file.close();
  sheet->shareFile(path, text);
  return true;
}

bool UiServices::shareFunction(const QString& text, const QVariant& pngBytes) {
  if (!pngBytes.isValid() || pngBytes.isNull())
    return share(text, std::nullopt);
  return share(text, pngBytes.toByteArray());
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
