#pragma once

#include <QString>

// Whether the session the client holds is still live: "active" or "timeout". Lives for
// the run and is never stored. Before anything sets it, it reads "timeout": no live
// session is known yet.
namespace SessionMarker {
inline constexpr auto Active = "active";
inline constexpr auto Timeout = "timeout";
} // namespace SessionMarker

QString sessionMarker();
void setSessionMarker(const QString& value);
