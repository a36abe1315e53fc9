#pragma once

#include "data/api/api_exception.h"
#include "data/api/http_log.h"
#include "data/models/json_reader.h"
#include "data/models/shared_texts.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QString>
#include <QtConcurrent/QtConcurrentRun>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

class Repository;

// An accepted reply: its HTTP status and its body, parsed when the reply declares a
// JSON content type (and parses), otherwise its text as a JSON string.
struct ApiReply {
  int statusCode = 0;
  JsonDocument body;
  qsizetype bodyBytes = 0; // the size of the body as it arrived
};

// Whether a reply is large enough to be read on a worker thread: a long history takes
// several milliseconds to read, time the window would otherwise lose frames in. Small
// replies stay on the caller's thread, where the hop would cost more than the work.
inline bool readsOffThread(qsizetype bodyBytes) {
  constexpr qsizetype OffThreadBytes = 64 * 1024;
  return bodyBytes >= OffThreadBytes;
}

// Reads a record; a read error comes back as its text, since exceptions do not cross threads.
template <class Record> std::variant<Record, std::string> readRecord(const JsonDocument& document) {
  const SharedTexts sharing;
  try {
    return Record::fromJson(document.root());
  } catch (const ReadError& error) {
    return std::string(error.what());
  }
}

// What became of a command whose caller tells a failure from a refusal.
template <class Record> struct Outcome {
  std::optional<Record> record; // read from the backend's answer
  // No record, yet the command may have been carried out: it timed out, the link dropped, the
  // answer could not be read or came after its session ended. Another status or a refused
  // connection means it was not.
  bool unknown = false;
};

// The one transport every command shares; the facades are kinds of it. Each request
// gets its own network client and cookie jar.
class ApiClient {
public:
  static constexpr auto SessionCookieName = "VLPCOOKIE";

  explicit ApiClient(Repository& repository) : repository_(repository) {}
  virtual ~ApiClient() = default;
  ApiClient(const ApiClient&) = delete;
  ApiClient& operator=(const ApiClient&) = delete;

  // Posts one command. Returns the reply for a status of 200 to 299; throws ApiException
  // for any other status, a redirect, or no reply. Stores a cookie that an accepted reply
  // to a command sent with the cookie sets, and reports an expired session to the repository's
  // session events.
  QCoro::Task<ApiReply> postData(nlohmann::ordered_json body, bool sendCookie,
                                 std::optional<QString> customizedCookie = std::nullopt);
  // How many commands of this process are under way (on the window's thread): what a caller
  // that ends the event loop waits out, so that no command's coroutine is left suspended.
  static int commandsInFlight();

protected:
  // How a command carries the session cookie.
  enum class Cookie { Session, None, CreateUser };

  // One facade operation: posts the body and reads a 200 reply with Record::fromJson.
  // Any other accepted status (after onOtherAccepted), a failed request, or a reply that
  // cannot be read gives the fallback; the failure goes to the log only.
  template <class Record>
  QCoro::Task<Record> command(nlohmann::ordered_json body, Cookie cookie, Record fallback,
                              std::function<void(const ApiReply&)> onOtherAccepted = {});

  // The same for a caller that answers each kind of failure itself: throws ApiException
  // instead of giving a fallback; a 200 reply that cannot be read is Kind::Unreadable, and
  // another accepted status (after onOtherAccepted) is Kind::Rejected.
  template <class Record>
  QCoro::Task<Record> commandOrThrow(nlohmann::ordered_json body, Cookie cookie,
                                     std::function<void(const ApiReply&)> onOtherAccepted = {});

  // The same command for a caller that answers a failure itself: what became of it, never a
  // fallback record.
  template <class Record> QCoro::Task<Outcome<Record>> commandOutcome(nlohmann::ordered_json body, Cookie cookie);

  Repository& repository() const { return repository_; }
  // The command's name, its body's first key, for the log ("?" for a body without one).
  static QString commandName(const nlohmann::ordered_json& body);

private:
  Repository& repository_;
};

template <class Record>
QCoro::Task<Record> ApiClient::commandOrThrow(nlohmann::ordered_json body, Cookie cookie,
                                              std::function<void(const ApiReply&)> onOtherAccepted) {
  const QString name = commandName(body);
  const std::optional<QString> cookieName =
      cookie == Cookie::CreateUser ? std::optional<QString>(QStringLiteral("createUserCookie")) : std::nullopt;
  ApiReply reply = co_await postData(std::move(body), cookie != Cookie::None, cookieName);
  if (reply.statusCode != 200) {
    qCInfo(lcHttp).noquote() << name << "answered" << reply.statusCode << "- no record read";
    if (onOtherAccepted)
      onOtherAccepted(reply);
    throw ApiException(QStringLiteral("answered %1").arg(reply.statusCode), ApiException::Kind::Rejected);
  }
  // No co_await inside a conditional expression: GCC 12 miscompiles it.
  std::variant<Record, std::string> read = std::string();
  if (readsOffThread(reply.bodyBytes))
    read = co_await QtConcurrent::run(&readRecord<Record>, reply.body);
  else
    read = readRecord<Record>(reply.body);
  if (auto* record = std::get_if<Record>(&read))
    co_return std::move(*record);
  const QString why = QString::fromStdString(std::get<std::string>(read));
  qCWarning(lcHttp).noquote() << name << "reply unreadable:" << why;
  throw ApiException(why, ApiException::Kind::Unreadable);
}

template <class Record>
QCoro::Task<Record> ApiClient::command(nlohmann::ordered_json body, Cookie cookie, Record fallback,
                                       std::function<void(const ApiReply&)> onOtherAccepted) {
  const QString name = commandName(body);
  try {
    co_return co_await commandOrThrow<Record>(std::move(body), cookie, std::move(onOtherAccepted));
  } catch (const ApiException&) {
    // The cause is in the log; the message may be a value the backend chose.
    qCInfo(lcHttp).noquote() << name << "gives its fallback record";
  }
  co_return fallback;
}

template <class Record>
QCoro::Task<Outcome<Record>> ApiClient::commandOutcome(nlohmann::ordered_json body, Cookie cookie) {
  Outcome<Record> outcome;
  try {
    outcome.record = co_await commandOrThrow<Record>(std::move(body), cookie);
  } catch (const ApiException& error) {
    using K = ApiException::Kind;
    outcome.unknown = error.kind() != K::Rejected && error.kind() != K::Refused;
  }
  co_return outcome;
}
