#pragma once

#include "data/api/api_client.h"
#include "data/api/api_utils.h"
#include "data/api/models/coin_details_response.h"
#include "data/api/models/currency_rate_response.h"
#include "data/api/models/delete_account_response.h"
#include "data/api/models/market_response.h"
#include "data/api/models/news_response.h"
#include "data/api/models/send_models.h"
#include "data/api/models/transaction_responses.h"
#include "data/api/models/username_addresses_response.h"
#include "data/api/models/username_availability_response.h"
#include "data/api/models/validate_address_response.h"
#include "data/models/main_app_response.h"

#include <QString>
#include <optional>

// The wallet-side commands, all sent with the session cookie. Every operation returns a
// record; a failure gives the operation's fallback record.
class CustomersApi : public ApiClient {
public:
  using ApiClient::ApiClient;

  QCoro::Task<UsernameAvailabilityResponse> checkUsernameAvailability(QString username);
  // The same check for a caller that must tell a held name from a check that failed (the
  // fallback reads as a held name).
  QCoro::Task<Outcome<UsernameAvailabilityResponse>> checkUsernameAvailabilityOutcome(QString username);
  // Whether an address is one of a wallet network's: a failed request is no record, never
  // an answer that the address is wrong.
  QCoro::Task<Outcome<ValidateAddressResponse>> validateAddress(QString address);
  QCoro::Task<MainAppResponse> getAppStatus();
  // The same command for a caller that answers a failed request itself.
  QCoro::Task<Outcome<MainAppResponse>> getAppStatusOutcome();
  // Both take a plain source map: "type", "name", "value".
  QCoro::Task<MainAppResponse> updateSetting(SourceMap setting);
  QCoro::Task<MainAppResponse> addContact(SourceMap contacts);
  // The account's settings, each one setting of its own kind; view models name what they set
  // and never build the fields.
  QCoro::Task<MainAppResponse> setLanguage(QString code); // "en_us"
  QCoro::Task<MainAppResponse> setPasscode(QString passcode);
  QCoro::Task<MainAppResponse> setTwoFactor(QString value); // "1" on, "0" off
  QCoro::Task<MainAppResponse> setPushToken(QString token);
  // The whole contact list, in its stored form.
  QCoro::Task<MainAppResponse> saveContacts(QString encodedList);
  QCoro::Task<CoinDetailsResponse> getCoinDetails(QString coinId);
  QCoro::Task<MarketResponse> getMarketsData();
  QCoro::Task<NewsResponse> getNewsData();
  QCoro::Task<UsernameAddressesResponse> getInternalUsernameAddresses(QString username);
  QCoro::Task<MainAppResponse> logout();
  QCoro::Task<DeleteAccountResponse> deleteAccount(QString password);
  QCoro::Task<DeleteAccountResponse> recoverAccount(QString password);
  QCoro::Task<TransactionResponseModel> getAllCurrenciesTransaction();
  QCoro::Task<CurrencyRateResponse> getCoinRate(QString coinId);

  // The token is sent only when the asset type is exactly "token".
  QCoro::Task<CurrencyTransactionResponse> getCurrencyTransaction(QString chainKey, std::optional<QString> token,
                                                                  QString assetType);
  QCoro::Task<SendQuoteModel> getSendQuote(QString address, QString amount, QString chainKey,
                                           std::optional<QString> token, QString assetType);
  // A token send (asset type "token" in any case) names the token; a coin send does not.
  QCoro::Task<SendResponseModel> send(QString address, QString amount, QString chain, std::optional<QString> token,
                                      QString assetType);
  // The same send for a caller that must tell a refusal from an unknown outcome (a time-out may
  // have reached the backend).
  QCoro::Task<Outcome<SendResponseModel>> sendOutcome(QString address, QString amount, QString chain,
                                                      std::optional<QString> token, QString assetType);
};
