#pragma once

#include <QByteArray>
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

  // Writes the picture to "velorapayaddress.png" in the documents folder and hands it with the
  // text to the share sheet. No bytes: nothing happens. Returns whether the sheet was asked.
  bool share(const QString& text, const std::optional<QByteArray>& pngBytes);
  Q_INVOKABLE bool shareFunction(const QString& text, const QVariant& pngBytes);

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
