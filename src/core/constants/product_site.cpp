/*
 * Joins a configured site and a path into a page address, reading the environment anew at each
 * call.
 */
#include "core/constants/product_site.h"

#include <QtGlobal>

namespace {
QString configured(const char* variable, const char* built) {
  // A variable set to empty text counts as unset.
  const QString value = qEnvironmentVariable(variable);
  return value.isEmpty() ? QString::fromUtf8(built) : value;
}

QString pageOf(QString site, const QString& path) {
  // The path brings its own slash: "site//" with "/en/" gives "site/en/".
  while (site.endsWith(QLatin1Char('/')))
    site.chop(1);
  return site + path;
}
} // namespace

QString productWebsite() {
  return configured("VELORAPAY_WEBSITE", VELORAPAY_WEBSITE);
}

QString productPage(const QString& path) {
  return pageOf(productWebsite(), path);
}

QString helpCentrePage(const QString& path) {
  return pageOf(configured("VELORAPAY_HELP_CENTRE", VELORAPAY_HELP_CENTRE), path);
}
