/*
 * Tries a file URL first, then a bare absolute path, cleaned so that /home/a/../b becomes /home/b.
 */
#include "utilities/chosen_file.h"

#include <QDir>
#include <QUrl>

QString chosenLocalFile(const QUrl& chosen) {
  if (chosen.isLocalFile())
    return chosen.toLocalFile();
  const QString path = chosen.path(QUrl::FullyDecoded);
  if (chosen.scheme().isEmpty() && chosen.host().isEmpty() && QDir::isAbsolutePath(path))
    return QDir::cleanPath(path);
  return {};
}
