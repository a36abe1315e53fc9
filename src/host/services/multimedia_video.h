#pragma once

#include "platform/video.h"

// Qt Multimedia can play a film when its backend (GStreamer or FFmpeg) loaded and offers at
// least one container it decodes. Asked through the film probe library, so that Qt Multimedia
// loads only when the film is about to play.
class MultimediaVideo : public Video {
  Q_OBJECT
public:
  using Video::Video;
  bool canPlay() const override;
};
