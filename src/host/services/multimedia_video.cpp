#include "services/multimedia_video.h"

#include <QMediaFormat>

bool MultimediaVideo::canPlay() const {
  return !QMediaFormat().supportedFileFormats(QMediaFormat::Decode).isEmpty();
}
