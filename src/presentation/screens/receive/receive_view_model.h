#pragma once

#include "data/models/currency_model.h"
#include "data/models/session.h"
#include "platform/share.h"
#include "presentation/screens/page_state.h"

#include <QCoro/QCoroTask>
#include <QImage>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class SessionCubit;

// What the receive page shows for the currency it was opened with: the deposit address with
// its warning, tags and picture, the user's username, and whether the External | Internal
// switch shows. The session is read once, when the page opens; every text is in the current
// language. Made by the page and owned by it.
class ReceiveViewModel : public PageState {
  Q_OBJECT
  QML_ELEMENT
  // What the page was opened with: the coin key, a token's network name, "coin" or "token".
  Q_PROPERTY(QString coin READ coin WRITE setCoin NOTIFY changed)
  Q_PROPERTY(QString network READ network WRITE setNetwork NOTIFY changed)
  Q_PROPERTY(QString assetType READ assetType WRITE setAssetType NOTIFY changed)

  Q_PROPERTY(bool showsSwitch READ showsSwitch CONSTANT)

  // The External page. Without a matching currency only `missingText` is shown.
  Q_PROPERTY(bool found READ found NOTIFY changed)
  Q_PROPERTY(QString missingText READ missingText NOTIFY changed)
  Q_PROPERTY(QString warningText READ warningText NOTIFY changed)
  Q_PROPERTY(QStringList tags READ tags NOTIFY changed) // a token's network and standard
  Q_PROPERTY(QString name READ name NOTIFY changed)
  Q_PROPERTY(QVariantMap picture READ picture NOTIFY changed) // a currency row (currencyRow)
  Q_PROPERTY(QString address READ address NOTIFY changed)
  Q_PROPERTY(bool hasAddress READ hasAddress NOTIFY changed)
  // Under the card instead of the address while the currency has none.
  Q_PROPERTY(QString noAddressText READ noAddressText NOTIFY changed)
  Q_PROPERTY(QString shareText READ shareText NOTIFY changed)
  // What Share offers, as the desktop decides: {way, text, name} for each, in order.
  Q_PROPERTY(QVariantList shareWays READ shareWays NOTIFY changed)

  // The Internal page.
  Q_PROPERTY(bool hasUsername READ hasUsername CONSTANT)
  Q_PROPERTY(QString usernameTitle READ usernameTitle NOTIFY changed)
  Q_PROPERTY(QString usernameCaption READ usernameCaption NOTIFY changed)

public:
  // Reads the session of the running application; without one (a page drawn on its own)
  // the session is empty.
  explicit ReceiveViewModel(QObject* parent = nullptr);
  ReceiveViewModel(const SessionCubit& sessionCubit, QObject* parent = nullptr);

  QString coin() const { return coin_; }
  void setCoin(const QString& coin);
  QString network() const { return network_; }
  void setNetwork(const QString& network);
  QString assetType() const { return assetType_; }
  void setAssetType(const QString& assetType);

  bool showsSwitch() const { return showsSwitch_; }

  bool found() const { return selected_.has_value(); }
  QString missingText() const;
  QString warningText() const;
  QStringList tags() const;
  QString name() const;
  QVariantMap picture() const;
  QString address() const;
  bool hasAddress() const { return !address().isEmpty(); }
  QString noAddressText() const;
  QString shareText() const;

  bool hasUsername() const { return !username_.isEmpty(); }
  QString usernameTitle() const;
  QString usernameCaption() const;

  // Put the text on the clipboard with the "Copied" toast; nothing to copy does nothing.
  Q_INVOKABLE void copyAddress() const;
  Q_INVOKABLE void copyUsername() const;
  QVariantList shareWays() const;
  // Shares the picture of the address card with `shareText` the chosen way (a Share::Way).
  // Without an address, or a picture for the picture ways, nothing is shared. When the desktop
  // has no file chooser of its own, `ownChooserNeeded` asks the page for a file, which it hands
  // to savePictureAs.
  Q_INVOKABLE void share(int way, const QImage& cardPicture);
  // Saves the last picture Share was asked to save into that (local) file.
  Q_INVOKABLE bool savePictureAs(const QUrl& file);

signals:
  void changed();
  void ownChooserNeeded(const QUrl& suggestedFile);

private:
  void attach(MyApp& app) override;
  void read(const Session& session);
  void select();
  QCoro::Task<void> shareAs(Share::Way way, QByteArray png);

  QList<CurrencyModel> currencies_;
  QString username_;
  bool showsSwitch_ = false;
  QString coin_;
  QString network_;
  QString assetType_;
  std::optional<CurrencyModel> selected_;
  QByteArray pictureToSave_;
};
