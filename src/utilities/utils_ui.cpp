#include "utilities/ui_services.h"
#include "utilities/utils.h"

#include <QCoroSignal>

namespace {
QCoro::Task<void> untilClosed(int overlayId) {
  UiServices& ui = UiServices::instance();
  while (ui.isOverlayOpen(overlayId))
    co_await qCoro(&ui, &UiServices::overlayClosed);
}
} // namespace

QCoro::Task<void> Utils::showLoading() {
  return untilClosed(UiServices::instance().openOverlay(UiServices::OverlayKind::Busy));
}

void Utils::closeLoading() {
  UiServices::instance().closeLoading();
}

QCoro::Task<void> Utils::showTransactionLoading(QVariantMap transaction) {
  return untilClosed(UiServices::instance().openOverlay(UiServices::OverlayKind::Transaction, transaction));
}

void Utils::copyTextMarginToast(const QString& text) {
  UiServices::instance().copyTextMarginToast(text);
}

std::optional<QString> Utils::getClipboardText() {
  return UiServices::instance().clipboardText();
}

bool Utils::shareFunction(const QString& text, const std::optional<QByteArray>& pngBytes) {
  return UiServices::instance().share(text, pngBytes);
}

bool Utils::launchURL(const QString& address) {
  return UiServices::instance().launchURL(address);
}
