/*
 * Forwards toast, clipboard and link requests to the UiServices singleton, so callers need only
 * the Utils interface.
 */
#include "utilities/ui_services.h"
#include "utilities/utils.h"

void Utils::copyTextMarginToast(const QString& text) {
  UiServices::instance().copyTextMarginToast(text);
}

std::optional<QString> Utils::getClipboardText() {
  return UiServices::instance().clipboardText();
}

bool Utils::launchURL(const QString& address) {
  return UiServices::instance().launchURL(address);
}
