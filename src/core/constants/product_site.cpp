#include "core/constants/product_site.h"

#include <QtGlobal>

QString productWebsite() {
  const QString configured = qEnvironmentVariable("VELORAPAY_WEBSITE");
  return configured.isEmpty() ? QStringLiteral(VELORAPAY_WEBSITE) : configured;
}
