#pragma once

#include <QString>

// The product's web site, opened by "Back to Official Website": the VELORAPAY_WEBSITE
// environment variable when set, otherwise the build setting of the same name.
QString productWebsite();
// A page of the product's web site, such as "/privacy-policy".
QString productPage(const QString& path);
// A page of the help centre ("Help & Support"), such as "/en/": the site is the
// VELORAPAY_HELP_CENTRE environment variable when set, otherwise the build setting.
QString helpCentrePage(const QString& path);
