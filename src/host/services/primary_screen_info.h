#pragma once

#include "platform/screen_info.h"

// The primary screen's usable area (without panels) and pixel ratio.
class PrimaryScreenInfo : public ScreenInfo {
  Q_OBJECT
public:
  using ScreenInfo::ScreenInfo;
  QSizeF availableSize() const override;
  qreal devicePixelRatio() const override;
};
