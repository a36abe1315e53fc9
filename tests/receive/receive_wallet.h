#pragma once

// A wallet to open the receive page on: a coin, a token on two networks, a coin without an
// address yet; and the share sheet and documents folder the Share button reaches.

#include "data/models/session.h"
#include "platform/file_locations.h"
#include "platform/platform_services.h"
#include "platform/share.h"

#include <QTemporaryDir>

namespace receive_test {

inline CurrencyModel currency(const char* coin, const char* name, const QString& address, const char* type = "coin",
                              const char* network = "", const char* networkId = "", const char* standard = "") {
  CurrencyModel c;
  c.coin = QString::fromLatin1(coin);
  c.name = QString::fromLatin1(name);
  c.address = address;
  c.type = QString::fromLatin1(type);
  c.network = QString::fromLatin1(network);
  c.networkId = QString::fromLatin1(networkId);
  c.standard = QString::fromLatin1(standard);
  return c;
}

inline const QString BitcoinAddress = QStringLiteral("bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq");
inline const QString EthereumAddress = QStringLiteral("0x742d35Cc6634C0532925a3b844Bc454e4438f44e");
inline const QString TronAddress = QStringLiteral("TLa2f6VPqDgRE67v1736s7bJ8Ray5wYjU7");

inline QList<CurrencyModel> wallet() {
  return {currency("btc", "Bitcoin", BitcoinAddress), currency("ETH", "Ethereum", EthereumAddress),
          currency("usdt", "Tether", EthereumAddress, "token", "Ethereum", "erc20", "ERC-20"),
          currency("usdt", "Tether", TronAddress, "Token", "Tron", "trc20", "TRC-20"),
          currency("doge", "Dogecoin", QString())};
}

inline Session session(const char* walletType, const char* username) {
  Session s;
  s.walletType = QString::fromLatin1(walletType);
  s.currencyList = wallet();
  SessionDetails details;
  if (*username)
    details.userName = ParametersModel{{}, QString::fromLatin1(username)};
  s.details = details;
  return s;
}

// A desktop that offers every way of sharing, with a file chooser that answers what the test
// set (by default: it has none) and remembers what it was asked.
class ScriptedShare : public Share {
public:
  QList<Way> ways() const override { return {Way::CopyText, Way::CopyPicture, Way::SavePicture}; }
  QCoro::Task<SaveChoice> chooseSaveFile(QString title, QString folder, QString name) override {
    asked.append({title, folder, name});
    co_return answer;
  }
  SaveChoice answer;
  QList<QStringList> asked; // title, folder, name
};

class TemporaryPictures : public FileLocations {
public:
  QString picturesDir() const override { return folder.filePath(QStringLiteral("Pictures")); }
  QString cacheDir() const override { return folder.filePath(QStringLiteral("cache")); }
  QTemporaryDir folder;
};

} // namespace receive_test
