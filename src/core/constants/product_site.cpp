#include "core/constants/product_site.h"

#include <QtGlobal>

QString productWebsite() {
  const QString configured = qEnvironmentVariable("VELORAPAY_WEBSITE");
  return configured.isEmpty() ? QStringLiteral(VELORAPAY_WEBSITE) : configured;
}

QString productPage(const QString& path) {
  QString site = productWebsite();
  while (site.endsWith(QLatin1Char('/')))
    site.chop(1);
  return site + path;
}
