/*
 * Sends the wallet commands with the session cookie in one of two ways: command() answers a
 * failure with the fallback given beside it, whereas commandOutcome() takes no fallback and leaves
 * the failure visible to the caller. Plain commands build their body with parameters(), account
 * settings pass through a source map and one hashed field record, and chain queries nest their
 * arguments under the chain and its wallet. Both send operations share sendBody, so they transmit
 * the same body for the same arguments.
 */
#include "data/api/apis/customers_api.h"

#include "data/api/apis/command_body.h"

namespace {
using CommandBody::parameters;
using CommandBody::text;
using Json = nlohmann::ordered_json;

// An absent text becomes JSON null rather than an empty string, so the key is still sent.
Json optionalText(const std::optional<QString>& value) {
  return value ? text(*value) : Json();
}

// {"blockChain": {chain: {"wallet": {operation: arguments}}, "responseFormat": "json"}}
Json blockChainBody(const QString& chainKey, const char* operation, Json arguments) {
  Json wallet = Json::object();
  wallet[operation] = std::move(arguments);
  Json chain = Json::object();
  chain["wallet"] = std::move(wallet);
  return parameters("blockChain", {{chainKey.toStdString(), std::move(chain)}});
}

} // namespace

QCoro::Task<UsernameAvailabilityResponse> CustomersApi::checkUsernameAvailability(QString username) {
  return command(parameters("userNameExists", {{"username", text(username)}}), Cookie::Session,
                 UsernameAvailabilityResponse{0});
}

// Sends the same body as checkUsernameAvailability; keep the two in step when the command changes.
QCoro::Task<Outcome<UsernameAvailabilityResponse>> CustomersApi::checkUsernameAvailabilityOutcome(QString username) {
  return commandOutcome<UsernameAvailabilityResponse>(parameters("userNameExists", {{"username", text(username)}}),
                                                      Cookie::Session);
}

QCoro::Task<Outcome<ValidateAddressResponse>> CustomersApi::validateAddress(QString address) {
  return commandOutcome<ValidateAddressResponse>(parameters("validateAddress", {{"address", text(address)}}),
                                                 Cookie::Session);
}

QCoro::Task<MainAppResponse> CustomersApi::getAppStatus() {
  return command(parameters("status", {}), Cookie::Session, MainAppResponse::failure());
}

QCoro::Task<Outcome<MainAppResponse>> CustomersApi::getAppStatusOutcome() {
  return commandOutcome<MainAppResponse>(parameters("status", {}), Cookie::Session);
}

// A setting that lacks "type", "name" or "value" is still sent, with null in that place, because
// the field record looks its values up by key.
QCoro::Task<MainAppResponse> CustomersApi::updateSetting(SourceMap setting) {
  return command(CommandBody::fields("staticUpdateUser", {ApiUtils::initiateField(setting)}), Cookie::Session,
                 MainAppResponse::failure(QStringLiteral("Error occured update setting")));
}

// The request is built exactly as in updateSetting; only the failure text differs.
QCoro::Task<MainAppResponse> CustomersApi::addContact(SourceMap contacts) {
  return command(CommandBody::fields("staticUpdateUser", {ApiUtils::initiateField(contacts)}), Cookie::Session,
                 MainAppResponse::failure(QStringLiteral("Error occured add contact")));
}

// "en_us" is hashed as {type: language, name: preferred_language, value: en_us}. The type and name
// texts are part of the hash, so altering either one changes the id under which the setting is
// sent.
QCoro::Task<MainAppResponse> CustomersApi::setLanguage(QString code) {
  return updateSetting(ApiUtils::settingSource(QStringLiteral("language"), QStringLiteral("preferred_language"), code));
}

// Type and name equal those of the passcode field in AuthenticationApi::enableBiometrics, so the
// same passcode gets the same field id from either class.
QCoro::Task<MainAppResponse> CustomersApi::setPasscode(QString passcode) {
  return updateSetting(ApiUtils::settingSource(QStringLiteral("biometrics"), QStringLiteral("passcode"), passcode));
}

// The value stays a text, so "1" is sent as a JSON string, unlike the notification flags of
// AuthenticationApi, which are sent as integers.
QCoro::Task<MainAppResponse> CustomersApi::setTwoFactor(QString value) {
  return updateSetting(ApiUtils::settingSource(QStringLiteral("privacy"), QStringLiteral("twofa_auth"), value));
}

QCoro::Task<MainAppResponse> CustomersApi::setPushToken(QString token) {
  return updateSetting(ApiUtils::settingSource(QStringLiteral("firebase_token"), QStringLiteral("fcm_token"), token));
}

// Goes through addContact rather than updateSetting, so that a failure carries the contact text.
QCoro::Task<MainAppResponse> CustomersApi::saveContacts(QString encodedList) {
  return addContact(ApiUtils::settingSource(QStringLiteral("contacts"), QStringLiteral("contacts"), encodedList));
}

QCoro::Task<CoinDetailsResponse> CustomersApi::getCoinDetails(QString coinId) {
  return command(parameters("getCoin", {{"coin", text(coinId)}}), Cookie::Session,
                 CoinDetailsResponse{0, std::nullopt});
}

QCoro::Task<MarketResponse> CustomersApi::getMarketsData() {
  return command(parameters("listCoins", {}), Cookie::Session, MarketResponse{0, {}});
}

// The "crypto" parameter is an empty object: {"news": {"crypto": {}, "responseFormat": "json"}}.
QCoro::Task<NewsResponse> CustomersApi::getNewsData() {
  return command(parameters("news", {{"crypto", Json::object()}}), Cookie::Session, NewsResponse{});
}

QCoro::Task<UsernameAddressesResponse> CustomersApi::getInternalUsernameAddresses(QString username) {
  return command(parameters("getUserName", {{"username", text(username)}}), Cookie::Session,
                 UsernameAddressesResponse{0, {}});
}

QCoro::Task<MainAppResponse> CustomersApi::logout() {
  // Built by hand, since both CommandBody builders append the response format.
  Json body = Json::object();
  body["logout"] = Json::object(); // no "responseFormat"
  return command(std::move(body), Cookie::Session, MainAppResponse::failure(QStringLiteral("Error occured logout")));
}

QCoro::Task<DeleteAccountResponse> CustomersApi::deleteAccount(QString password) {
  return command(parameters("deleteMyAccount", {{"password", text(password)}}), Cookie::Session,
                 DeleteAccountResponse{0, QString(), QString()});
}

QCoro::Task<DeleteAccountResponse> CustomersApi::recoverAccount(QString password) {
  return command(parameters("recoverMyAccount", {{"password", text(password)}}), Cookie::Session,
                 DeleteAccountResponse{0, QString(), QString()});
}

QCoro::Task<TransactionResponseModel> CustomersApi::getAllCurrenciesTransaction() {
  return command(parameters("listRawTransactions", {}), Cookie::Session, TransactionResponseModel{});
}

QCoro::Task<CurrencyRateResponse> CustomersApi::getCoinRate(QString coinId) {
  return command(parameters("exchangeRate", {{"coin", text(coinId)}}), Cookie::Session, CurrencyRateResponse{0});
}

QCoro::Task<CurrencyTransactionResponse>
CustomersApi::getCurrencyTransaction(QString chainKey, std::optional<QString> token, QString assetType) {
  // For an asset type other than "token" this stays an empty object. Chain key "abc" then gives
  // {"blockChain": {"abc": {"wallet": {"listTransactions": {}}}, "responseFormat": "json"}}.
  Json listTransactions = Json::object();
  if (assetType == QLatin1String("token"))
    listTransactions["token"] = optionalText(token);
  return command(blockChainBody(chainKey, "listTransactions", std::move(listTransactions)), Cookie::Session,
                 CurrencyTransactionResponse{});
}

QCoro::Task<SendQuoteModel> CustomersApi::getSendQuote(QString address, QString amount, QString chainKey,
                                                       std::optional<QString> token, QString assetType) {
  Json estimate = Json::object();
  // The comparison is exact, so "Token" counts as a coin here, while sendBody lowercases the type
  // first. The token is inserted before address and amount because the object keeps insertion
  // order.
  if (assetType == QLatin1String("token"))
    estimate["token"] = optionalText(token);
  estimate["address"] = text(address);
  estimate["amount"] = text(amount);
  // Only the message is set; the other members keep their defaults.
  SendQuoteModel fallback;
  fallback.msg = QStringLiteral("get quote error");
  return command(blockChainBody(chainKey, "estimateTransactionCost", std::move(estimate)), Cookie::Session,
                 std::move(fallback));
}

namespace {

Json sendBody(const QString& address, const QString& amount, const QString& chain, const std::optional<QString>& token,
              const QString& assetType) {
  Json body;
  // Lowercased first, so "TOKEN" also picks the token form. A token send without a token still has
  // the key, with null as its value.
  if (assetType.toLower() == QLatin1String("token")) {
    // Chain "abc", token "T", address "X" and amount "5" give {"sendCoins": {"coin": "abc",
    // "token": "T", "address": "X", "amount": "5", "responseFormat": "json"}}.
    body = parameters(
        "sendCoins",
        {{"coin", text(chain)}, {"token", optionalText(token)}, {"address", text(address)}, {"amount", text(amount)}});
  } else {
    // A coin send has exactly these three keys, in this order, and no "responseFormat".
    Json arguments = Json::object();
    arguments["coin"] = text(chain);
    // The amount goes out as the caller's text, so no digit is lost through a floating-point
    // number. It stands before the address here, but after it in a token send.
    arguments["amount"] = text(amount);
    arguments["address"] = text(address);
    body = Json::object();
    body["sendCoins"] = std::move(arguments);
  }
  return body;
}

} // namespace

QCoro::Task<SendResponseModel> CustomersApi::send(QString address, QString amount, QString chain,
                                                  std::optional<QString> token, QString assetType) {
  // This fallback looks the same whether the backend refused or the answer never arrived, so it
  // does not prove that nothing was sent.
  return command(sendBody(address, amount, chain, token, assetType), Cookie::Session,
                 SendResponseModel{0, QStringLiteral("send error"), QString(), {}});
}

QCoro::Task<Outcome<SendResponseModel>> CustomersApi::sendOutcome(QString address, QString amount, QString chain,
                                                                  std::optional<QString> token, QString assetType) {
  return commandOutcome<SendResponseModel>(sendBody(address, amount, chain, token, assetType), Cookie::Session);
}
