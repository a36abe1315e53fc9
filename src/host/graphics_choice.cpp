/*
 * Picks how windows are drawn and applies it to the process. choose() only looks at its arguments,
 * while apply() feeds it the real environment and folder; only the software case changes a Qt
 * setting, the other two just log.
 */
#include "graphics_choice.h"

#include <QDir>
#include <QLoggingCategory>
#include <QQuickWindow>

Q_LOGGING_CATEGORY(lcGraphics, "velorapay.graphics")

namespace GraphicsChoice {

Drawing choose(const QProcessEnvironment& environment, const QString& deviceFolder) {
  // Tests presence, not content: a variable set to an empty value also counts as the user's
  // choice.
  if (environment.contains(QStringLiteral("QT_QUICK_BACKEND")) || environment.contains(QStringLiteral("QSG_RHI_BACKEND")))
    return Drawing::AsTheUserChose;
  // Render nodes are character devices, which QDir lists as system files.
  const QStringList nodes = QDir(deviceFolder).entryList({QStringLiteral("renderD*")}, QDir::System | QDir::Files);
  // A missing folder lists nothing, so it also leads to software drawing.
  return nodes.isEmpty() ? Drawing::InSoftware : Drawing::OnTheDevice;
}

void apply() {
  const QString folder = QString::fromLatin1(DeviceFolder);
  switch (choose(QProcessEnvironment::systemEnvironment(), folder)) {
  case Drawing::AsTheUserChose:
    qCInfo(lcGraphics) << "drawing as QT_QUICK_BACKEND or QSG_RHI_BACKEND says";
    break;
  case Drawing::OnTheDevice:
    qCInfo(lcGraphics).noquote() << "drawing on the graphics device found in" << folder;
    break;
  case Drawing::InSoftware:
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qCInfo(lcGraphics).noquote() << "no graphics device in" << folder << "- drawing with Qt Quick's software renderer";
    break;
  }
}

} // namespace GraphicsChoice
