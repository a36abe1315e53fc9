// Writes the fuzz targets' seed corpora from real traffic: the bodies the client posts and
// the replies the development backend gives, plus a stored contact list and credentials
// record as the client writes them. Not part of the test run (disabled); tools/fuzz.sh
// --seeds runs it to refresh fuzz/corpus/.
#include "data/models/credentials_record.h"
#include "devserver_client.h"
#include "presentation/screens/contacts/contacts_model.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace {

using namespace devtest;

void writeSeed(const QString& folder, const QString& name, const std::string& text) {
  QDir().mkpath(folder);
  QFile file(folder + QLatin1Char('/') + name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.fileName().toStdString();
  file.write(QByteArray::fromStdString(text));
}

ContactsModel contact(const QString& name, bool internal) {
  ContactsModel c;
  c.name = name;
  c.isInternal = internal;
  c.coin = QStringLiteral("BTC");
  c.currency = QStringLiteral("Bitcoin");
  if (internal)
    c.username = QStringLiteral("velorapayuser");
  else
    c.address = QStringLiteral("bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq");
  return c;
}

} // namespace

TEST(FuzzSeeds, DISABLED_Write) {
  const QString corpus = qEnvironmentVariable("VELORAPAY_FUZZ_CORPUS");
  ASSERT_FALSE(corpus.isEmpty()) << "VELORAPAY_FUZZ_CORPUS names the corpus folder";
  Server server;
  Client ann = signUp(server, "ann@example.com");
  Client bob = signUp(server, "bob@example.com");
  server.seedTransactions("ann@example.com", 12, 7);
  ASSERT_EQ(bob.setting("username", "user_name", "bobby").body["status"], 1);
  const Json session = ann.status().body["session"];
  const std::string bobBtc = currency(bob.status().body["session"], "BTC")->at("address");

  const std::vector<std::pair<std::string, Json>> commands = {
      {"status", {{"status", {{"responseFormat", "json"}}}}},
      {"list_coins", {{"listCoins", {{"responseFormat", "json"}}}}},
      {"news", {{"news", {{"crypto", Json::object()}, {"responseFormat", "json"}}}}},
      {"get_coin", {{"getCoin", {{"coin", "bitcoin"}, {"responseFormat", "json"}}}}},
      {"exchange_rate", {{"exchangeRate", {{"coin", "bitcoin"}, {"responseFormat", "json"}}}}},
      {"raw_transactions", {{"listRawTransactions", {{"responseFormat", "json"}}}}},
      {"history_btc", historyCommand("btc")},
      {"history_usdt", historyCommand("eth", "usdt")},
      {"quote",
       {{"blockChain",
         {{"btc", {{"wallet", {{"estimateTransactionCost", {{"address", bobBtc}, {"amount", "0.001"}}}}}}},
          {"responseFormat", "json"}}}}},
      {"send_coin", {{"sendCoins", {{"coin", "btc"}, {"amount", "0.001"}, {"address", bobBtc}}}}},
      {"username_exists", {{"userNameExists", {{"username", "bobby"}, {"responseFormat", "json"}}}}},
      {"get_username", {{"getUserName", {{"username", "bobby"}, {"responseFormat", "json"}}}}},
      {"validate_address", {{"validateAddress", {{"address", bobBtc}, {"responseFormat", "json"}}}}},
      {"setting", fieldsCommand("staticUpdateUser", {field("language", "preferred_language", "ar_AE")})},
      {"login", fieldsCommand("staticLoginUser", {field("email", "email_address", "ann@example.com"),
                                                  field("password", "password", "Secret#123")})},
      {"reset_code", fieldsCommand("staticResetPassword", {field("email", "email_address", "ann@example.com")})},
      {"signup_code", fieldsCommand("staticCreateUser", {field("email", "email_address", "cy@example.com")})},
      {"close_wrong_password", {{"deleteMyAccount", {{"password", "wrong"}, {"responseFormat", "json"}}}}},
  };
  for (const auto& [name, body] : commands) {
    const QString file = QString::fromStdString(name) + QStringLiteral(".json");
    writeSeed(corpus + QStringLiteral("/request"), file, body.dump());
    writeSeed(corpus + QStringLiteral("/command_input"), file, body.begin().value().dump());
    Reply reply = ann.post(body);
    ASSERT_GT(reply.status, 0) << name;
    // A seed only needs the shape: long lists are cut to a few rows, so the fuzzer's inputs stay small.
    if (reply.body.contains("list") && reply.body["list"].is_array() && reply.body["list"].size() > 3)
      reply.body["list"].erase(reply.body["list"].begin() + 3, reply.body["list"].end());
    writeSeed(corpus + QStringLiteral("/reply"), file, reply.body.dump());
  }
  writeSeed(corpus + QStringLiteral("/reply"), QStringLiteral("session.json"), session.dump());
  writeSeed(corpus + QStringLiteral("/command_input"), QStringLiteral("cookies.txt"),
            "VLPCOOKIE=abc; createUserCookie=null");

  ContactList contacts;
  contacts.append(contact(QStringLiteral("Ann Lee"), true));
  contacts.append(contact(QStringLiteral("Cold wallet"), false));
  writeSeed(corpus + QStringLiteral("/contacts"), QStringLiteral("two.txt"), contacts.encode().toStdString());
  const CredentialsRecord record = CredentialsRecord::forPasscode(QStringLiteral("123456"), QStringLiteral("BTC"));
  writeSeed(corpus + QStringLiteral("/credentials"), QStringLiteral("stored.txt"), record.toStoredForm().toStdString());
  writeSeed(corpus + QStringLiteral("/credentials"), QStringLiteral("record.json"), record.toJson().dump());
}
