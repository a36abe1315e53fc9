#pragma once

#include <QStringList>

// The Inter typeface, embedded in the resources at build time from the system's copy.
namespace InterTypeface {
inline constexpr const char* family = "Inter";

// Adds the embedded faces to the application's font database once; later calls do nothing.
// Returns the face files that loaded, such as "Inter-SemiBold.otf".
QStringList load();
} // namespace InterTypeface

namespace InterTypeface {
// Loads the faces and makes Inter the application's default font, so that text without a
// style of its own (the toolkit's controls and dialogs) is in Inter too.
void installAsDefault();
} // namespace InterTypeface
