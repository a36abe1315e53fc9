/*
 * Registers the embedded font files with Qt and can make their family the application's default.
 * The loading runs inside a static's initializer, so later calls just return the list kept from
 * the first.
 */
#include "core/themes/inter_typeface.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTypeface, "velorapay.typeface")

namespace InterTypeface {

QStringList load() {
  static const QStringList styles = [] {
    QStringList loaded;
    const QDir faces(QStringLiteral(":/fonts"));
    for (const QString& file : faces.entryList({QStringLiteral("*.otf"), QStringLiteral("*.ttf")})) {
      const int id = QFontDatabase::addApplicationFont(faces.filePath(file));
      // addApplicationFont gives -1 on failure; the file is skipped and the others still load.
      if (id < 0) {
        qCWarning(lcTypeface) << "could not load" << file;
        continue;
      }
      for (const QString& family : QFontDatabase::applicationFontFamilies(id))
        qCDebug(lcTypeface) << "loaded" << family << "from" << file;
      loaded << file;
    }
    if (loaded.isEmpty())
      qCWarning(lcTypeface) << "no Inter face embedded; text falls back to the system font";
    return loaded;
  }();
  return styles;
}

} // namespace InterTypeface

namespace InterTypeface {

void installAsDefault() {
  load();
  // Starting from the current default font keeps its size and weight, so only the family changes.
  QFont font = QGuiApplication::font();
  font.setFamily(QString::fromLatin1(family));
  QGuiApplication::setFont(font);
}

} // namespace InterTypeface
