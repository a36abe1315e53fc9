// Any posted body, handled by the development backend's dispatcher against a real store,
// once without a session and once with a live one. Bad input is answered with 400; a
// crash, an escaped exception or a sanitizer report is a fault.
#include "accounts.h"
#include "backend_context.h"
#include "command_dispatcher.h"
#include "crypto_text.h"
#include "database.h"
#include "mailbox.h"
#include "market_data.h"
#include "store_schema.h"
#include "wallet.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace {

nlohmann::json field(const std::string& type, const std::string& name, const std::string& value) {
  const std::string id = crypto_text::md5Hex("{type: " + type + ", name: " + name + ", value: " + value + "}");
  return {{id, {{"id", id}, {"type", type}, {"name", name}, {"value", value}}}};
}

std::string fieldsBody(const std::string& command, nlohmann::json fields) {
  return nlohmann::json{{command, {{"fields", std::move(fields)}, {"responseFormat", "json"}}}}.dump();
}

std::string cookieValue(const CommandReply& reply) {
  if (reply.setCookies.empty())
    return {};
  const std::string& header = reply.setCookies.back();
  const std::size_t equals = header.find('=');
  return header.substr(equals + 1, header.find(';') - equals - 1);
}

class Backend {
public:
  Backend() : folder_(std::filesystem::temp_directory_path() / ("request-fuzz-" + crypto_text::randomHex(8))) {
    std::filesystem::create_directories(folder_);
    database_ = std::make_unique<Database>(folder_ / "velorapay.db");
    createSchema(*database_->connect());
    mailbox_ = std::make_unique<Mailbox>(folder_ / "mailbox.jsonl");
    market_ = std::make_unique<MarketData>(std::chrono::system_clock::now());
    ServerOptions options;
    options.fastHash = true;
    options.codeResendPauseSeconds = 0;
    context_ = std::make_unique<BackendContext>(
        BackendContext{*database_, *mailbox_, *market_, options, "https://127.0.0.1:1", true, {}});
    context_->notifyUser = [](std::int64_t, const std::string&, const std::string&) {};
    accounts_ = std::make_unique<Accounts>(*context_);
    wallet_ = std::make_unique<Wallet>(*context_);
    dispatcher_ = std::make_unique<CommandDispatcher>(*context_, *accounts_, *wallet_);
  }
  ~Backend() { std::filesystem::remove_all(folder_); }

  CommandReply handle(const std::string& body, bool withSession) {
    if (!withSession)
      return dispatcher_->handle(body, {});
    if (accounts_->lookupSession(session_).state != Accounts::SessionLookup::State::Live)
      signUp();
    return dispatcher_->handle(body, {{"VLPCOOKIE", session_}});
  }

private:
  // A new account each time the last one's session is gone: an input may log out, close
  // the account or change its password.
  void signUp() {
    const std::string email = "fuzz" + std::to_string(++accountsMade_) + "@example.com";
    const std::string password = "Secret#123";
    dispatcher_->handle(fieldsBody("staticCreateUser", field("email", "email_address", email)), {});
    const std::string mail = mailbox_->contents();
    const std::size_t line = mail.rfind('\n', mail.size() - 2);
    const std::string code =
        nlohmann::json::parse(mail.substr(line == std::string::npos ? 0 : line + 1))["code"].get<std::string>();
    const std::string codeId = crypto_text::md5Hex("{type: otp, target: " + email + ", name: otp, value: " + code + "}");
    nlohmann::json fields = field("email", "email_address", email);
    fields[codeId] = {{"id", codeId}, {"type", "otp"}, {"name", "otp"}, {"value", code}, {"target", email}};
    const std::string signupCookie = cookieValue(dispatcher_->handle(fieldsBody("staticCreateUser", fields), {}));
    dispatcher_->handle(fieldsBody("staticCreateUser", field("password", "password", password)),
                        {{"createUserCookie", signupCookie}});
    nlohmann::json login = field("email", "email_address", email);
    login.update(field("password", "password", password));
    session_ = cookieValue(dispatcher_->handle(fieldsBody("staticLoginUser", login), {}));
    if (session_.empty())
      __builtin_trap(); // the set-up itself failed: nothing after this would reach a session
  }

  std::filesystem::path folder_;
  std::unique_ptr<Database> database_;
  std::unique_ptr<Mailbox> mailbox_;
  std::unique_ptr<MarketData> market_;
  std::unique_ptr<BackendContext> context_;
  std::unique_ptr<Accounts> accounts_;
  std::unique_ptr<Wallet> wallet_;
  std::unique_ptr<CommandDispatcher> dispatcher_;
  std::string session_;
  int accountsMade_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Backend backend;
  const std::string body(reinterpret_cast<const char*>(data), size);
  for (const bool withSession : {false, true}) {
    const CommandReply reply = backend.handle(body, withSession);
    if (reply.httpStatus == 500)
      __builtin_trap(); // an exception the dispatcher did not expect
    if (reply.serializedBody.empty())
      reply.body.dump(); // the reply must be writable: a text that is not UTF-8 would throw here
  }
  return 0;
}
