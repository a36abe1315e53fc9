// Whether Qt Multimedia has a backend here that decodes at least one container. A library of
// its own, loaded only when a film is about to play, so that Qt Multimedia and the sound and
// codec libraries under it are not loaded with the program.
#include <QList>
#include <QMediaFormat>

extern "C" Q_DECL_EXPORT bool velorapayDecodesFilms() {
  return !QMediaFormat().supportedFileFormats(QMediaFormat::Decode).isEmpty();
}
