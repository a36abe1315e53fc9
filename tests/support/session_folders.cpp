/*
 * Tells tests whether they run in the isolated session, which folders that session uses, and which
 * files there hold given bytes. The answers come from the environment and the disk at each call;
 * nothing is cached.
 */
#include "support/session_folders.h"

#include <QDirIterator>
#include <QFile>

bool insideTestSession() {
  return qEnvironmentVariable("VELORAPAY_TEST_SESSION") == QLatin1String("1");
}

QStringList sessionFolders() {
  QStringList folders;
  for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
    if (qEnvironmentVariableIsSet(name))
      folders.append(qEnvironmentVariable(name));
  }
  return folders;
}

QStringList filesContaining(const QString& root, const QByteArray& needle) {
  QStringList found;
  QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    QFile file(path);
    // Reads the whole file at once, so a match cannot be missed across a block boundary. A file
    // that cannot be opened is left out of the result.
    if (file.open(QIODevice::ReadOnly) && file.readAll().contains(needle))
      found.append(path);
  }
  return found;
}
