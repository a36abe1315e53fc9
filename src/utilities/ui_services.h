#pragma once

#include "platform/share.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QJSEngine;
class QQmlEngine;

// The small services pages reach from views and view models: the busy overlay and the
// transaction overlay (drawn by the overlay host in the window from the state here), the
// clipboard, sharing a picture and opening a link. One instance for the process.
class UiServices : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool busyShown READ busyShown NOTIFY overlaysChanged)
  Q_PROPERTY(bool transactionShown READ transactionShown NOTIFY overlaysChanged)
  Q_PROPERTY(QVariantMap transactionData READ transactionData NOTIFY overlaysChanged)

public:
  enum class OverlayKind { Busy, Transaction };

  static UiServices& instance();
  static UiServices* create(QQmlEngine*, QJSEngine*);

  // Opens an overlay above those already open; returns its id, which `overlayClosed` names.
  // Operations hold theirs through an OverlayScope, which closes exactly that one.
  int openOverlay(OverlayKind kind, const QVariantMap& data = {});
  bool isOverlayOpen(int id) const;
  // Closes that overlay; an id already closed changes nothing.
  void closeOverlay(int id);
  // Closes every overlay: nothing of a session that ended may stay over the next page.
  void closeAllOverlays();

  // Puts the text on the clipboard, then shows the margined "Copied" toast.
  Q_INVOKABLE void copyTextMarginToast(const QString& text);
  // The clipboard's plain text; from QML, null when it holds none.
  std::optional<QString> clipboardText() const;
  Q_INVOKABLE QVariant getClipboardText() const;

  enum class ShareResult { Done, Cancelled, Failed, OwnChooserNeeded };
  // The ways the desktop offers for sharing a picture with its text; none without a share service.
  QList<::Share::Way> shareWays() const;
  // Shares a picture (PNG bytes) and its accompanying text the chosen way: the text, or the
  // picture, put on the clipboard with the "Copied" toast; or the picture saved where the user
  // chooses in the desktop's chooser, which offers "velorapayaddress.png" in the pictures
  // folder, with a toast of how it went. OwnChooserNeeded: the desktop has no chooser, so the
  // page asks with the program's own and hands the file to savePicture. Without a picture,
  // nothing happens (Failed).
  QCoro::Task<ShareResult> share(::Share::Way way, QString text, QByteArray png);
  // Writes the picture to the file (replacing it), with a toast of how it went.
  bool savePicture(const QString& path, const QByteArray& png);
  // Where a chooser starts: the shared picture's name in the pictures folder.
  QString suggestedPicturePath() const;

  // Opens the address in the browser, with "https://" in front unless it starts with "https".
  Q_INVOKABLE bool launchURL(const QString& address);
  static QString withHttpsPrefix(const QString& address);

  bool busyShown() const;
  bool transactionShown() const;
  QVariantMap transactionData() const;

signals:
  void overlaysChanged();
  void overlayClosed(int id);

private:
  UiServices() = default;

  struct Overlay {
    int id;
    OverlayKind kind;
    QVariantMap data;
  };
  const Overlay* topMost(OverlayKind kind) const;

  QList<Overlay> overlays_;
  int nextId_ = 1;
};
