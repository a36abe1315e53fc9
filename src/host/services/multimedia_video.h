#pragma once

#include "platform/video.h"

// Qt Multimedia can play a film when its backend (GStreamer or FFmpeg) loaded and offers at
// least one container it decodes.
class MultimediaVideo : public Video {
  Q_OBJECT
public:
  using Video::Video;
  bool canPlay() const override;
};
