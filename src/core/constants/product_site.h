#pragma once

#include <QString>

// The product's web site, opened by "Back to Official Website": the VELORAPAY_WEBSITE
// environment variable when set, otherwise the build setting of the same name.
QString productWebsite();
