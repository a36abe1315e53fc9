#pragma once

#include "platform/package_info.h"

// The program's name and the version it was built as.
class BuildPackageInfo : public PackageInfo {
  Q_OBJECT
public:
  using PackageInfo::PackageInfo;
  QString appName() const override { return QStringLiteral("Velorapay"); }
  QString version() const override { return QStringLiteral(VELORAPAY_VERSION); }
};
