#pragma once

// Test helpers for the development backend: a server on a free loopback port with a fresh
// data folder, and a client that speaks to it as the desktop client does (the "project"
// header, the session cookie it keeps, field records with their MD5 ids).

#include "dev_server.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace devtest {

using Json = nlohmann::ordered_json;

inline std::string md5Hex(const std::string& text) {
  return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Md5).toHex().toStdString();
}

inline std::string projectHeader(const QDateTime& utc = QDateTime::currentDateTimeUtc()) {
  const QDate d = utc.date();
  const QTime t = utc.time();
  const int n = d.year() + d.month() + d.day() + t.hour() + t.minute();
  return QByteArray::fromStdString(md5Hex(VELORAPAY_APP_PREFIX + std::to_string(n))).toBase64().toStdString();
}

// The resume proof: Base64 of the MD5 hex of the stored cookie followed by the minute term.
inline std::string resumeProof(const std::string& cookie) {
  const QDateTime utc = QDateTime::currentDateTimeUtc();
  const int n = utc.date().year() + utc.date().month() + utc.date().day() + utc.time().hour() + utc.time().minute();
  return QByteArray::fromStdString(md5Hex(cookie + std::to_string(n))).toBase64().toStdString();
}

// One field record as the client builds it: the id is the MD5 of the source map's text form.
inline std::pair<std::string, Json> field(const std::string& type, const std::string& name, const Json& value,
                                          const std::optional<std::string>& target = std::nullopt) {
  const std::string valueText = value.is_string() ? value.get<std::string>() : value.dump();
  const std::string source =
      "{type: " + type + (target ? ", target: " + *target : "") + ", name: " + name + ", value: " + valueText + "}";
  const std::string id = md5Hex(source);
  Json map = {{"id", id}, {"type", type}, {"name", name}, {"value", value}};
  if (target)
    map["target"] = *target;
  return {id, map};
}

inline Json fieldsCommand(const std::string& command, const std::vector<std::pair<std::string, Json>>& fields) {
  Json map = Json::object();
  for (const auto& [id, record] : fields)
    map[id] = record;
  return {{command, {{"fields", map}, {"responseFormat", "json"}}}};
}

struct Reply {
  int status = 0; // HTTP status; 0 when no reply came
  Json body;
  std::vector<std::string> cookies; // name=value of each Set-Cookie
};

class Server {
public:
  explicit Server(ServerOptions extra = {}) {
    extra.port = 0;
    extra.pushPort = 0;
    extra.dataDir = dir_.path().toStdString();
    extra.fastHash = true;
    extra.threads = 16;
    options_ = extra;
    server_ = std::make_unique<DevServer>(extra);
    server_->start();
  }
  // Stops the server and starts it again on the same ports and data: what was stored stays,
  // what it held in memory (the push gateway's tokens) is gone.
  void restart() {
    options_.port = server_->port();
    options_.pushPort = server_->pushPort();
    server_.reset();
    server_ = std::make_unique<DevServer>(options_);
    server_->start();
  }
  DevServer* operator->() const { return server_.get(); }
  std::string dataDir() const { return dir_.path().toStdString(); }

  std::unique_ptr<httplib::Client> rawClient() const {
    auto client = std::make_unique<httplib::Client>(server_->baseUrl());
    client->set_ca_cert_path(server_->certificatePath().c_str());
    client->enable_server_certificate_verification(true);
    client->set_read_timeout(30, 0);
    client->set_tcp_nodelay(true);
    return client;
  }

  // A control request's status and body as they came (mailbox: one JSON text per line).
  Reply controlRequest(const std::string& path, const Json& body = Json::object()) const {
    auto client = rawClient();
    const httplib::Headers headers = {{"X-Control-Token", server_->controlToken()}};
    const bool reads = path == "mailbox" || path == "faults";
    const auto res = reads ? client->Get("/__control/" + path, headers)
                           : client->Post("/__control/" + path, headers, body.dump(), "application/json");
    EXPECT_TRUE(res) << "control " << path;
    Reply reply;
    if (!res)
      return reply;
    reply.status = res->status;
    if (path == "mailbox") {
      reply.body = Json::array();
      std::size_t start = 0;
      while (start < res->body.size()) {
        const std::size_t end = res->body.find('\n', start);
        reply.body.push_back(Json::parse(res->body.substr(start, end - start)));
        start = end == std::string::npos ? res->body.size() : end + 1;
      }
    } else {
      reply.body = Json::parse(res->body, nullptr, false);
    }
    return reply;
  }
  Json control(const std::string& path, const Json& body = Json::object()) const {
    return controlRequest(path, body).body;
  }

  // Adds rows to the user's history (the fields of devserver/README.md's seed-transactions)
  // or count rows generated from seed over the last days; expects them all to be added.
  void seedTransactions(const std::string& email, const Json& rows) const {
    expectSeeded(controlRequest("seed-transactions", {{"email", email}, {"transactions", rows}}), rows.size());
  }
  void seedTransactions(const std::string& email, int count, std::uint64_t seed, int days = 400) const {
    expectSeeded(
        controlRequest("seed-transactions", {{"email", email}, {"count", count}, {"seed", seed}, {"days", days}}),
        static_cast<std::size_t>(count));
  }

  // The newest code mailed to the address.
  std::string lastCode(const std::string& email) const {
    std::string code;
    for (const Json& mail : control("mailbox"))
      if (mail["to"] == email)
        code = mail["code"];
    return code;
  }

private:
  static void expectSeeded(const Reply& reply, std::size_t count) {
    EXPECT_EQ(reply.status, 200) << reply.body.dump();
    EXPECT_EQ(reply.body.is_object() ? reply.body.value("added", std::size_t{0}) : 0, count) << reply.body.dump();
  }

  QTemporaryDir dir_;
  ServerOptions options_;
  std::unique_ptr<DevServer> server_;
};

// A client that keeps the last cookie an accepted reply set, as the desktop client does.
class Client {
public:
  explicit Client(const Server& server) : http_(server.rawClient()) {}

  Reply post(const Json& body, bool withCookie = true, const std::string& cookieName = "VLPCOOKIE") {
    httplib::Headers headers = {{"Accept", "application/json"}, {"project", projectHeader()}};
    if (withCookie)
      headers.emplace("Cookie", cookieName + "=" + cookie.value_or("null"));
    return send(body.dump(), headers, withCookie);
  }

  Reply send(const std::string& text, const httplib::Headers& headers, bool keepCookie = true) {
    Reply reply;
    const auto res = http_->Post("/", headers, text, "application/json");
    if (!res)
      return reply;
    reply.status = res->status;
    reply.body = Json::parse(res->body, nullptr, false);
    for (const auto& [name, value] : res->headers) {
      if (name == "Set-Cookie")
        reply.cookies.push_back(value.substr(0, value.find(';')));
    }
    if (keepCookie && reply.status >= 200 && reply.status < 300 && !reply.cookies.empty()) {
      const std::string& last = reply.cookies.back();
      cookie = last.substr(last.find('=') + 1);
    }
    return reply;
  }

  Reply login(const std::string& email, const std::string& password) {
    return post(fieldsCommand("staticLoginUser",
                              {field("email", "email_address", email), field("password", "password", password)}));
  }

  Reply setting(const std::string& type, const std::string& name, const Json& value) {
    return post(fieldsCommand("staticUpdateUser", {field(type, name, value)}));
  }

  Reply status() { return post({{"status", {{"responseFormat", "json"}}}}); }

  std::optional<std::string> cookie;

private:
  std::unique_ptr<httplib::Client> http_;
};

// Signs up through the three steps, with the code read from the mailbox, then logs in.
inline Client signUp(const Server& server, const std::string& email, const std::string& password = "Secret#123") {
  Client client(server);
  const Reply first = client.post(fieldsCommand("staticCreateUser", {field("email", "email_address", email)}), false);
  EXPECT_EQ(first.body["status"], 0.75) << first.body.dump();
  const Reply second =
      client.post(fieldsCommand("staticCreateUser", {field("email", "email_address", email),
                                                     field("otp", "otp", server.lastCode(email), email)}));
  EXPECT_EQ(second.body["status"], 0.9) << second.body.dump();
  const Reply third = client.post(fieldsCommand("staticCreateUser", {field("password", "password", password)}), true,
                                  "createUserCookie");
  EXPECT_EQ(third.body["status"], 1) << third.body.dump();
  const Reply login = client.login(email, password);
  EXPECT_EQ(login.body["status"], 1) << login.body.dump();
  return client;
}

// One currency's history: the chain key, and the token code for a token.
inline Json historyCommand(const std::string& chain, const std::string& token = "") {
  const Json list = token.empty() ? Json::object() : Json({{"token", token}});
  return {{"blockChain", {{chain, {{"wallet", {{"listTransactions", list}}}}}, {"responseFormat", "json"}}}};
}

inline const Json* currency(const Json& session, const std::string& coin) {
  for (const Json& c : session["currencyList"])
    if (c["coin"] == coin)
      return &c;
  return nullptr;
}

} // namespace devtest
