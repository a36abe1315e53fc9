// Any reply text, read as every record the client reads replies into. The client's contract
// (readRecord) is that a record either reads or throws ReadError; any other exception, a
// crash or a sanitizer report would take the window down on a backend reply.
#include "data/api/models/coin_details_response.h"
#include "data/api/models/currency_rate_response.h"
#include "data/api/models/delete_account_response.h"
#include "data/api/models/market_response.h"
#include "data/api/models/news_response.h"
#include "data/api/models/registration_response_model.h"
#include "data/api/models/reset_password_response_model.h"
#include "data/api/models/send_models.h"
#include "data/api/models/transaction_responses.h"
#include "data/api/models/username_addresses_response.h"
#include "data/api/models/username_availability_response.h"
#include "data/api/models/validate_address_response.h"
#include "data/models/json_reader.h"
#include "data/models/main_app_response.h"
#include "data/models/shared_texts.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

template <class... Records> void readAs(const JsonDocument& document) {
  const SharedTexts sharing;
  (
      [&] {
        try {
          Records::fromJson(document.root());
        } catch (const ReadError&) {
        }
      }(),
      ...);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<JsonDocument> document =
      JsonDocument::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!document)
    return 0;
  readAs<MainAppResponse, CoinDetailsResponse, CurrencyRateResponse, DeleteAccountResponse, MarketResponse,
         NewsResponse, RegistrationResponseModel, ResetPasswordResponseModel, SendQuoteModel, SendResponseModel,
         CurrencyTransactionResponse, TransactionResponseModel, UsernameAddressesResponse,
         UsernameAvailabilityResponse, ValidateAddressResponse>(*document);
  // The document written back as the client's own JSON keeps every number and key.
  const Json copy = toJson(document->root());
  const std::optional<JsonDocument> again = JsonDocument::parse(copy.dump());
  if (!again || toJson(again->root()) != copy)
    __builtin_trap();
  return 0;
}
