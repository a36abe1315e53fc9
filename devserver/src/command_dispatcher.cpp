/*
 * Turns one JSON command into one reply. The envelope's single member names the command and holds
 * its arguments; dispatch picks the handler in Accounts, the wallet or the market data, and handle
 * turns exceptions into error replies. Commands are tested in groups by the session they need:
 * first those that work without one, then the account commands, then the wallet commands. The
 * reply to a missing session differs between the groups, so the place of a command in the chain is
 * part of its behaviour.
 */
#include "command_dispatcher.h"

#include "wallet_catalog.h"

#include <iostream>

namespace {

using Lookup = Accounts::SessionLookup;

const char* const kLoginRequired = "Login is required!";

std::optional<std::string> cookieOf(const std::map<std::string, std::string>& cookies, const std::string& name) {
  const auto it = cookies.find(name);
  if (it == cookies.end())
    return std::nullopt;
  return it->second;
}

// An absent key gives an empty string, while a present one goes through the same checks as a
// required parameter.
std::string optionalTextParameter(const nlohmann::json& arguments, std::string_view key) {
  return arguments.contains(key) ? textParameter(arguments, key) : std::string();
}

// Throws instead of returning null, so callers can use the reference directly; handle turns the
// InputError into a 400 reply.
const WalletCurrency& currencyFor(const std::string& chain, const std::string& token) {
  const WalletCurrency* currency = findWalletCurrency(chain, token);
  if (!currency)
    throw InputError("no wallet currency on chain \"" + chain + "\"" + (token.empty() ? "" : " with token " + token));
  return *currency;
}

} // namespace

// Splits at ';' and then at the first '=', so values may contain '=' themselves. The value "null"
// counts as no cookie, pieces without '=' are skipped and a repeated name keeps its last value.
// For example "a=1; b=null; c=x=y" gives a = "1" and c = "x=y".
std::map<std::string, std::string> parseCookies(const std::string& header) {
  std::map<std::string, std::string> cookies;
  std::size_t start = 0;
  while (start < header.size()) {
    std::size_t end = header.find(';', start);
    if (end == std::string::npos)
      end = header.size();
    std::string pair = header.substr(start, end - start);
    const auto first = pair.find_first_not_of(' ');
    pair = first == std::string::npos ? "" : pair.substr(first);
    const auto equals = pair.find('=');
    if (equals != std::string::npos && pair.substr(equals + 1) != "null")
      cookies[pair.substr(0, equals)] = pair.substr(equals + 1);
    start = end + 1;
  }
  return cookies;
}

// Keeps the serialized list until the market version changes, so repeated requests cost one string
// copy. The lock covers both the check and the rebuild, which keeps the text and its version in
// step between threads.
std::string CommandDispatcher::marketList() {
  std::lock_guard lock(marketListMutex_);
  // Read before the rows are collected: if the market moves on during the build, the stored number
  // is the older one and the next call builds again.
  const std::uint64_t version = context_.market.version();
  if (marketListVersion_ != version) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const MarketCoin& coin : context_.market.coins())
      list.push_back(context_.market.marketRow(coin, context_.baseUrl));
    marketList_ = nlohmann::ordered_json{{"status", 1}, {"list", list}}.dump();
    marketListVersion_ = version;
  }
  return marketList_;
}

CommandReply CommandDispatcher::handle(const std::string& body, const std::map<std::string, std::string>& cookies) {
  // With exceptions switched off, bad JSON comes back as a discarded value, which is tested next.
  const nlohmann::json envelope = nlohmann::json::parse(body, nullptr, false);
  if (envelope.is_discarded())
    return errorReply(400, "The body is not valid JSON");
  // Exactly one member is required because begin() is taken as the command below.
  if (!envelope.is_object() || envelope.size() != 1 || !envelope.begin().value().is_object())
    return errorReply(400, "A command is a JSON object with one member holding an object");
  const std::string command = envelope.begin().key();
  try {
    return dispatch(command, envelope.begin().value(), cookies);
  } catch (const InputError& error) {
    return errorReply(400, error.what());
  } catch (const nlohmann::json::exception& error) {
    // Must stand before the std::exception handler, its base class, or a missing member would be
    // answered with 500 instead of 400.
    return errorReply(400, std::string("Wrong or missing member: ") + error.what());
  } catch (const std::exception& error) {
    // The details go to the log only; the client gets a fixed text.
    std::clog << "command " << command << " failed: " << error.what() << std::endl;
    return errorReply(500, "Internal error");
  }
}

CommandReply CommandDispatcher::dispatch(const std::string& command, const nlohmann::json& arguments,
                                         const std::map<std::string, std::string>& cookies) {
  const auto sessionCookie = cookieOf(cookies, "VLPCOOKIE");
  // A lambda rather than a value, because a lookup marks the session as used. Only branches that
  // call it touch the session.
  const auto session = [&] { return accounts_.lookupSession(sessionCookie); };
  const auto live = [](const Lookup& lookup) { return lookup.state == Lookup::State::Live; };

  // --- Without a session --------------------------------------------------------------
  if (command == "staticLoginUser") {
    const auto fields = readFields(arguments);
    return accounts_.login(fieldText(fields, "email_address"), fieldText(fields, "password"));
  }
  if (command == "staticCreateUser") {
    const auto fields = readFields(arguments);
    // The fields present select the sign-up step: "otp" confirms a code, "password" completes the
    // sign-up, neither asks for a code. With both present, "otp" wins.
    if (const Field* code = findField(fields, "otp"))
      return accounts_.confirmSignupCode(fieldText(fields, "email_address"), fieldText(fields, "otp"),
                                         code->target.value_or(""));
    if (findField(fields, "password"))
      return accounts_.completeSignup(cookieOf(cookies, "createUserCookie"), fieldText(fields, "password"));
    return accounts_.requestSignupCode(fieldText(fields, "email_address"));
  }
  if (command == "listCoins")
    return CommandReply::serialized(200, marketList());
  if (command == "getCoin") {
    const std::optional<MarketCoin> coin = context_.market.find(textParameter(arguments, "coin"));
    if (!coin)
      return failureReply("Unknown coin");
    return {200, {{"status", 1}, {"list", context_.market.coinDetails(*coin, context_.baseUrl)}}, {}};
  }
  if (command == "exchangeRate") {
    const std::optional<MarketCoin> coin = context_.market.find(textParameter(arguments, "coin"));
    if (!coin)
      return failureReply("Unknown coin");
    return {200, {{"usd", coin->price}}, {}};
  }
  if (command == "news") {
    nlohmann::ordered_json data = nlohmann::ordered_json::array();
    for (const NewsArticle& article : context_.market.news())
      data.push_back(context_.market.newsItem(article, context_.baseUrl));
    return {200, {{"data", data}, {"total_pages", 1}}, {}};
  }

  // --- The start page and session resume ------------------------------------------------
  if (command == "status") {
    // Resume gets the raw cookie and skips the live check, since a session that has expired is
    // just what it has to accept.
    if (arguments.contains("resumeSession"))
      return accounts_.resume(sessionCookie, textParameter(arguments, "resumeSession"),
                              textParameter(arguments, "passcode"));
    const Lookup lookup = session();
    // Unknown and expired sessions get the same answer here, as a failure reply rather than the
    // HTTP 400 of the account commands.
    if (!live(lookup))
      return failureReply("session timeout");
    return accounts_.startPage(lookup.userId);
  }

  // --- Account commands: HTTP 400 "Login is required!" without a live session -----------
  if (command == "staticResetPassword") {
    const auto fields = readFields(arguments);
    if (const Field* code = findField(fields, "otp"))
      return accounts_.confirmResetCode(fieldText(fields, "email_address"), fieldText(fields, "otp"),
                                        code->target.value_or(""));
    // Asking for a code and confirming it work without a login; only setting the new password
    // needs a live session.
    if (findField(fields, "password")) {
      const Lookup lookup = session();
      if (!live(lookup))
        return errorReply(400, kLoginRequired);
      // Dereferencing the cookie relies on lookupSession reporting Live only when a cookie was
      // given. Logout below relies on the same for every state but None.
      return accounts_.changePassword(lookup.userId, *sessionCookie, fieldText(fields, "password"));
    }
    return accounts_.requestResetCode(fieldText(fields, "email_address"));
  }
  if (command == "logout") {
    // An idle session can still be ended: the cookie is known, the user wants out.
    if (session().state == Lookup::State::None)
      return errorReply(400, kLoginRequired);
    return accounts_.logout(*sessionCookie);
  }
  if (command == "staticUpdateUser" || command == "deleteMyAccount" || command == "recoverMyAccount") {
    const Lookup lookup = session();
    if (!live(lookup))
      return errorReply(400, kLoginRequired);
    // Has to come before the closed-account test, or a closed account could never be recovered.
    if (command == "recoverMyAccount")
      return accounts_.recoverAccount(lookup.userId, textParameter(arguments, "password"));
    if (lookup.accountClosed)
      return failureReply("The account is closed; recover it to continue");
    if (command == "deleteMyAccount")
      return accounts_.closeAccount(lookup.userId, textParameter(arguments, "password"));
    return accounts_.updateSettings(lookup.userId, readFields(arguments));
  }

  // --- Wallet commands: HTTP 401 without a live session -----------------------------------
  static const char* const walletCommands[] = {"userNameExists", "validateAddress", "getUserName",
                                               "blockChain",     "sendCoins",       "listRawTransactions"};
  // Unknown names end here with 400, before any session lookup. A new wallet command needs an
  // entry in this list and its own branch below, since whatever matches no branch is read as
  // blockChain.
  if (std::find(std::begin(walletCommands), std::end(walletCommands), command) == std::end(walletCommands))
    return errorReply(400, "Unknown command " + command);
  const Lookup lookup = session();
  if (!live(lookup))
    return errorReply(401, kLoginRequired);
  if (command == "userNameExists")
    return accounts_.usernameAvailability(textParameter(arguments, "username"));
  if (command == "validateAddress")
    return wallet_.validateAddress(textParameter(arguments, "address"));
  if (command == "getUserName")
    return wallet_.usernameAddresses(textParameter(arguments, "username"));
  if (command == "listRawTransactions")
    return wallet_.allTransactions(lookup.userId);
  if (command == "sendCoins") {
    // Among the wallet commands only sending is refused for a closed account; histories, quotes
    // and address checks stay available.
    if (lookup.accountClosed)
      return failureReply("The account is closed; recover it to continue");
    const auto& currency = currencyFor(textParameter(arguments, "coin"), optionalTextParameter(arguments, "token"));
    return wallet_.send(lookup.userId, currency, textParameter(arguments, "address"),
                        textParameter(arguments, "amount"));
  }
  // blockChain: {"<chain key>": {"wallet": {"<operation>": {...}}}, "responseFormat": "json"}
  const nlohmann::json* chainRequest = nullptr;
  std::string chain;
  // Finds the one member that is not "responseFormat", wherever it stands. The pointer refers into
  // the arguments, which outlive this call, so nothing is copied.
  for (const auto& [key, value] : arguments.items()) {
    if (key == "responseFormat")
      continue;
    if (chainRequest)
      throw InputError("blockChain takes one chain key");
    chain = key;
    chainRequest = &value;
  }
  if (!chainRequest)
    throw InputError("blockChain needs a chain key");
  // at() throws when "wallet" is missing or the chain's value is not an object, and handle answers
  // that with 400.
  const nlohmann::json& wallet = chainRequest->at("wallet");
  if (!wallet.is_object() || wallet.size() != 1 || !wallet.begin().value().is_object())
    throw InputError("\"wallet\" holds one operation");
  const std::string operation = wallet.begin().key();
  const nlohmann::json& operationArguments = wallet.begin().value();
  // Resolved before the operation is examined, so a wrong chain or token is reported first even
  // when the operation is unknown too.
  const auto& currency = currencyFor(chain, optionalTextParameter(operationArguments, "token"));
  if (operation == "listTransactions")
    return wallet_.currencyTransactions(lookup.userId, currency);
  if (operation == "estimateTransactionCost")
    return wallet_.quote(lookup.userId, currency, textParameter(operationArguments, "address"),
                         textParameter(operationArguments, "amount"));
  throw InputError("unknown blockChain operation " + operation);
}
