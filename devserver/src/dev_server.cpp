/*
 * Runs the development backend on loopback: an HTTP or HTTPS server for commands, pictures, pages,
 * the release feed and test controls, with a push gateway beside it. start() opens the stores,
 * binds the port, builds the services that need the resulting base URL, registers the routes and
 * only then starts the listener thread. A posted command passes the application check and the
 * injected faults before the dispatcher answers it. Everything lives in State, which the handlers
 * share across worker threads, and stop() takes it down in an order that lets waiting workers
 * finish.
 */
#include "dev_server.h"

#include "accounts.h"
#include "command_dispatcher.h"
#include "crypto_text.h"
#include "fault_injection.h"
#include "png_picture.h"
#include "push_gateway.h"
#include "store_schema.h"
#include "tls_identity.h"
#include "transaction_seed.h"
#include "wallet.h"

#include <httplib.h>
#include <sodium.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <iostream>
#include <regex>
#include <thread>

namespace {

// The message for status 413 in start() spells this limit out as 1 MiB, so the two must change
// together.
constexpr std::size_t kMaxBody = 1024 * 1024;
// With the charset named, httplib sends replies as they are: it compresses only the bare
// "application/json", and with Brotli at its slowest quality whenever the client accepts "br"
// (Qt does), which took seconds for a long transaction history on a loopback hop.
constexpr const char* kJson = "application/json; charset=utf-8";

// The mode given to open() counts only when the file is created; fchmod also narrows a file left
// by an earlier run. It comes before the write, so the text never lies in a file with wider
// permissions. A short write counts as a failure.
void writePrivateFile(const std::filesystem::path& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0)
    throw std::runtime_error("cannot write " + path.string());
  ::fchmod(fd, 0600);
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  if (!written)
    throw std::runtime_error("cannot write " + path.string());
}

// Works character by character, so the ampersands it adds are not escaped again: "<b>&" becomes
// "&lt;b&gt;&amp;". The result fits element text and attributes in double quotes; a single quote
// passes through unchanged.
std::string htmlEscape(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '&':
      out += "&amp;";
      break;
    case '"':
      out += "&quot;";
      break;
    default:
      out += c;
    }
  }
  return out;
}

void sendJson(httplib::Response& res, int status, const nlohmann::ordered_json& body) {
  res.status = status;
  res.set_content(body.dump(), kJson);
}

} // namespace

// Members are destroyed in reverse order, so the declaration order matters: context refers to the
// database, mailbox and market, and accounts, wallet and dispatcher are built on context, so each
// is declared after what it uses. The threads must be joined before State goes, because destroying
// a joinable std::thread ends the process; stop() does that.
struct DevServer::State {
  explicit State(ServerOptions options) : options(std::move(options)) {}

  ServerOptions options;
  std::optional<TlsIdentity> tls;
  std::unique_ptr<Database> database;
  std::unique_ptr<Mailbox> mailbox;
  std::unique_ptr<MarketData> market;
  std::unique_ptr<BackendContext> context;
  std::unique_ptr<Accounts> accounts;
  std::unique_ptr<Wallet> wallet;
  std::unique_ptr<CommandDispatcher> dispatcher;
  std::unique_ptr<PushGateway> push;
  std::unique_ptr<httplib::Server> http;
  FaultInjection faults;
  std::string controlToken;
  // Both ports stay 0 until start() has bound them; baseUrl() reads this one.
  int port = 0;
  int pushPort = 0;
  std::thread listener;
  std::thread drift; // steps the market while --market-drift asks for it
  std::mutex driftMutex;
  std::condition_variable driftStop;
  // Guarded by driftMutex, like the wait that tests it.
  bool stopping = false;
  std::mutex picturesMutex;
  std::map<std::string, std::string> pictures; // path → PNG bytes, drawn once
  std::mutex releaseMutex;
  std::string releasedVersion = "0.0.0"; // what the release feed names; a test control sets it

  void openStores();
  void routeCommands();
  void routePictures();
  void routePages();
  void routeReleases();
  void routeControls();
  int pushToUser(std::int64_t userId, const std::string& title, const std::string& body, const std::string& kind = {});
  std::string picture(const std::string& key, const std::function<std::string()>& draw);
};

void DevServer::State::openStores() {
  std::filesystem::create_directories(options.dataDir);
  // Replaces the permissions of a directory that already exists too, so only the owner can enter
  // it.
  std::filesystem::permissions(options.dataDir, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
  // Must happen before the database is opened. The -wal and -shm files go with the main file,
  // since a leftover log belongs to the deleted database. Names that do not exist are skipped
  // without an error, and other files in the directory stay.
  if (options.reset) {
    for (const char* name : {"velorapay.db", "velorapay.db-wal", "velorapay.db-shm", "mailbox.jsonl"})
      std::filesystem::remove(options.dataDir / name);
  }
  database = std::make_unique<Database>(options.dataDir / "velorapay.db");
  {
    // The inner block ends the lease, so this connection is back in the pool for the first
    // request.
    auto connection = database->connect();
    createSchema(*connection);
  }
  mailbox = std::make_unique<Mailbox>(options.dataDir / "mailbox.jsonl");
  market = std::make_unique<MarketData>(std::chrono::system_clock::now());
}

// Drawing happens under the lock, so simultaneous requests for one picture draw it once. For the
// same reason draw must not call picture() itself: the mutex is not recursive. The caller gets a
// copy of the bytes.
std::string DevServer::State::picture(const std::string& key, const std::function<std::string()>& draw) {
  std::lock_guard lock(picturesMutex);
  auto it = pictures.find(key);
  if (it == pictures.end())
    it = pictures.emplace(key, draw()).first;
  return it->second;
}

// Pushes to the user's registered token; a message of a kind the user turned off in the
// notification settings is dropped. Answers how many connections it reached.
int DevServer::State::pushToUser(std::int64_t userId, const std::string& title, const std::string& body,
                                 const std::string& kind) {
  std::optional<std::string> token;
  {
    // The block returns the connection before the push is sent, so a slow delivery does not keep
    // it.
    auto db = database->connect();
    if (!kind.empty()) {
      auto wanted = db->prepare("SELECT num_value FROM parameters WHERE user_id = ? AND name = ?");
      // The kind "news" looks up "news_notifications". A user without that row still gets the
      // message; a stored 0 drops it, and so does NULL, which reads as 0.
      if (wanted.bind(1, userId).bind(2, kind + "_notifications").step() && wanted.real(0) == 0)
        return 0;
    }
    auto query = db->prepare("SELECT text_value FROM parameters WHERE user_id = ? AND name = 'fcm_token'");
    if (query.bind(1, userId).step())
      token = query.optionalText(0);
  }
  // A user without a token, or with an empty one, counts as zero connections reached.
  return token && !token->empty() ? push->push(*token, title, body) : 0;
}

void DevServer::State::routeCommands() {
  // The order of the steps matters. The "project" header is checked first, so a rejected request
  // uses up none of the failures or delays a test has set. The delay comes before the planned
  // failure, so one command can meet both. A planned failure returns before the dispatcher is
  // called, so the command it replaces changes nothing.
  http->Post("/", [this](const httplib::Request& req, httplib::Response& res) {
    if (!crypto_text::proofIsCurrent(req.get_header_value("project"), VELORAPAY_APP_PREFIX,
                                     std::chrono::system_clock::now())) {
      sendJson(res, 403, {{"status", 0}, {"msg", "Unknown application: the \"project\" header does not match"}});
      return;
    }
    faults.hold();
    if (const auto canned = faults.takeFailure()) {
      res.status = canned->status;
      res.set_content(canned->body, kJson);
      return;
    }
    const CommandReply reply = dispatcher->handle(req.body, parseCookies(req.get_header_value("Cookie")));
    // set_header adds a line and does not replace an earlier one, so each cookie gets its own
    // Set-Cookie header.
    for (const std::string& cookie : reply.setCookies)
      res.set_header("Set-Cookie", cookie);
    // A reply written out in advance goes out as it stands, which spares dumping the JSON again;
    // its body member is ignored.
    if (!reply.serializedBody.empty()) {
      res.status = reply.httpStatus;
      res.set_content(reply.serializedBody, kJson);
    } else {
      sendJson(res, reply.httpStatus, reply.body);
    }
  });
}

void DevServer::State::routePictures() {
  // The coin id may itself contain hyphens; the last one before the size separates the two, so
  // "usd-coin-small.png" gives "usd-coin" and "small". Other sizes do not match and end as 404.
  http->Get(R"(/images/coins/([a-z0-9-]+)-(thumb|small|large)\.png)",
            [this](const httplib::Request& req, httplib::Response& res) {
              const std::optional<MarketCoin> coin = market->find(req.matches[1].str());
              if (!coin) {
                res.status = 404;
                // Only the status is set here and in the routes below; the error handler in
                // start() fills in the JSON body.
                return;
              }
              const std::string size = req.matches[2].str();
              const int pixels = size == "thumb" ? 25 : size == "small" ? 64 : 200;
              // The path names both coin and size, so it serves as the cache key. Unknown coins
              // have already returned, so made-up paths do not fill the cache.
              res.set_content(picture(req.path, [&] { return discPng(pixels, coin->colour); }), "image/png");
              res.set_header("Cache-Control", "max-age=86400");
            });
  http->Get(R"(/images/news/([a-z0-9-]+)\.png)", [this](const httplib::Request& req, httplib::Response& res) {
    const NewsArticle* article = market->findNews(req.matches[1].str());
    if (!article) {
      res.status = 404;
      return;
    }
    res.set_content(picture(req.path, [&] { return bannerPng(480, 270, article->colour); }), "image/png");
    res.set_header("Cache-Control", "max-age=86400");
  });
}

void DevServer::State::routePages() {
  http->Get(R"(/news/([a-z0-9-]+))", [this](const httplib::Request& req, httplib::Response& res) {
    const NewsArticle* article = market->findNews(req.matches[1].str());
    if (!article) {
      res.status = 404;
      return;
    }
    res.set_content("<!doctype html><meta charset=utf-8><title>" + htmlEscape(article->title) + "</title><h1>" +
                        htmlEscape(article->title) + "</h1><p>" + htmlEscape(article->text) + "</p><p>" +
                        htmlEscape(article->sourceName) + "</p>",
                    "text/html; charset=utf-8");
  });
  // Nothing is looked up: any lower-case hexadecimal text, with or without 0x, gets a page that
  // repeats it.
  http->Get(R"(/explorer/([a-z]+)/tx/(0x[0-9a-f]+|[0-9a-f]+))",
            [](const httplib::Request& req, httplib::Response& res) {
              res.set_content("<!doctype html><meta charset=utf-8><title>Transaction</title><h1>Transaction on " +
                                  htmlEscape(req.matches[1].str()) + "</h1><p>" + htmlEscape(req.matches[2].str()) +
                                  "</p><p>Recorded by the Velorapay development backend.</p>",
                              "text/html; charset=utf-8");
            });
}

// The release feed the client reads for newer versions, and each version's release notes.
void DevServer::State::routeReleases() {
  http->Get("/releases.json", [this](const httplib::Request&, httplib::Response& res) {
    std::string version;
    {
      // The version is copied under the lock, so both parts of the reply name the same one even if
      // a control changes it meanwhile.
      std::lock_guard lock(releaseMutex);
      version = releasedVersion;
    }
    sendJson(res, 200, {{"version", version}, {"notes", context->baseUrl + "/releases/" + version}});
  });
  // Any text of digits and dots gets a page, whether or not the feed has named that version.
  http->Get(R"(/releases/([0-9.]+))", [](const httplib::Request& req, httplib::Response& res) {
    const std::string version = htmlEscape(req.matches[1].str());
    res.set_content("<!doctype html><meta charset=utf-8><title>Velorapay " + version + "</title><h1>Velorapay " +
                        version + "</h1><p>Release notes of the Velorapay development backend.</p>",
                    "text/html; charset=utf-8");
  });
}

void DevServer::State::routeControls() {
  // Wraps a control handler with the checks they all share: the token first, then the body. The
  // handler is captured by value because the routes outlive this method.
  const auto guarded = [this](auto handler) {
    return [this, handler](const httplib::Request& req, httplib::Response& res) {
      if (!crypto_text::equalsConstantTime(req.get_header_value("X-Control-Token"), controlToken)) {
        sendJson(res, 403, {{"status", 0}, {"msg", "control token required"}});
        return;
      }
      // An empty body counts as {}, so controls can be called with their defaults alone. With
      // exceptions switched off, unreadable JSON yields a discarded value, which is not an object
      // and gets the same 400 as an array would.
      const nlohmann::json body =
          req.body.empty() ? nlohmann::json::object() : nlohmann::json::parse(req.body, nullptr, false);
      if (!body.is_object()) {
        sendJson(res, 400, {{"status", 0}, {"msg", "the body must be a JSON object"}});
        return;
      }
      // value() throws when a key is present with the wrong type, as in {"count": "x"}, and at()
      // when it is missing. Handlers rely on this catch and do not check types themselves.
      try {
        handler(body, res);
      } catch (const nlohmann::json::exception& error) {
        sendJson(res, 400, {{"status", 0}, {"msg", error.what()}});
      }
    };
  };
  http->Get("/__control/mailbox", guarded([this](const nlohmann::json&, httplib::Response& res) {
              res.set_content(mailbox->contents(), "application/x-ndjson");
            }));
  http->Post("/__control/expire-sessions", guarded([this](const nlohmann::json& body, httplib::Response& res) {
               const int expired = accounts->expireSessions(body.value("email", std::string()));
               sendJson(res, 200, {{"status", 1}, {"expired", expired}});
             }));
  http->Post("/__control/fail-next", guarded([this](const nlohmann::json& body, httplib::Response& res) {
               const int status = body.value("status", 500);
               // The 501 is the exception's id in the JSON library, not an HTTP status. Throwing
               // this type lets guarded answer 400 with the message.
               if (status < 100 || status > 599)
                 throw nlohmann::json::other_error::create(501, "status must be an HTTP status", nullptr);
               faults.failNext(body.value("count", 1), status, body.value("body", std::string()));
               sendJson(res, 200, {{"status", 1}});
             }));
  http->Post("/__control/delay", guarded([this](const nlohmann::json& body, httplib::Response& res) {
               // The delay is held between 0 and 60000 ms, so 90000 becomes one minute and a
               // negative number becomes no delay.
               faults.delayNext(body.value("count", -1), std::clamp(body.value("ms", 0), 0, 60000));
               sendJson(res, 200, {{"status", 1}});
             }));
  http->Get("/__control/faults", guarded([this](const nlohmann::json&, httplib::Response& res) {
              sendJson(res, 200,
                       {{"status", 1}, {"failuresLeft", faults.failuresLeft()}, {"delaysLeft", faults.delaysLeft()}});
            }));
  http->Post("/__control/cut", guarded([this](const nlohmann::json& body, httplib::Response& res) {
               const int ms = std::clamp(body.value("ms", 0), 0, 60000);
               faults.cutFor(ms);
               // The refusal is set before the open connections are dropped, so a client that
               // reconnects at once already meets it.
               push->refuse(std::chrono::milliseconds(ms));
               sendJson(res, 200, {{"status", 1}, {"dropped", push->drop()}});
             }));
  http->Post("/__control/push-drop", guarded([this](const nlohmann::json&, httplib::Response& res) {
               sendJson(res, 200, {{"status", 1}, {"dropped", push->drop()}});
             }));
  http->Post("/__control/clear-faults", guarded([this](const nlohmann::json&, httplib::Response& res) {
               faults.clear();
               // Passes a zero duration, since cut sets the gateway's refusal separately from the
               // faults.
               push->refuse({});
               sendJson(res, 200, {{"status", 1}});
             }));
  http->Post("/__control/seed-transactions", guarded([this](const nlohmann::json& body, httplib::Response& res) {
               const CommandReply reply = seedTransactions(*database, body, unixNow());
               sendJson(res, reply.httpStatus, reply.body);
             }));
  http->Post("/__control/market-step", guarded([this](const nlohmann::json& body, httplib::Response& res) {
               // Out-of-range hours are adjusted, not rejected: 0 becomes 1 and 500 becomes 168,
               // one week.
               market->step(std::clamp(body.value("hours", 1), 1, 168));
               sendJson(res, 200, {{"status", 1}});
             }));
  // Any text, so that tests can make the feed name a version the client cannot read.
  http->Post("/__control/release", guarded([this](const nlohmann::json& body, httplib::Response& res) {
               std::lock_guard lock(releaseMutex);
               // A missing or non-text "version" throws before the assignment, so the feed keeps
               // its previous version.
               releasedVersion = body.at("version").get<std::string>();
               sendJson(res, 200, {{"status", 1}});
             }));
  http->Post("/__control/push", guarded([this](const nlohmann::json& body, httplib::Response& res) {
               const std::string title = body.value("title", std::string("Velorapay"));
               const std::string text = body.value("body", std::string());
               const std::string kind = body.value("kind", std::string());
               // pushToUser builds a setting's name from the kind, so only these three pass. An
               // empty kind skips the setting check.
               if (!kind.empty() && kind != "news" && kind != "promotions" && kind != "price_changes") {
                 sendJson(res, 400, {{"status", 0}, {"msg", "kind is news, promotions or price_changes"}});
                 return;
               }
               // "raw" wins over "token", and "token" over "email". The first two go straight to
               // the gateway, so no user is looked up and the notification settings play no part.
               if (body.contains("raw")) {
                 const int delivered =
                     push->pushRaw(body.value("token", std::string()), body.value("raw", std::string()));
                 sendJson(res, 200, {{"status", 1}, {"delivered", delivered}});
                 return;
               }
               if (body.contains("token")) {
                 const int delivered = push->push(body.at("token").get<std::string>(), title, text);
                 sendJson(res, 200, {{"status", 1}, {"delivered", delivered}});
                 return;
               }
               std::int64_t userId = 0;
               {
                 // The lease ends with this block because pushToUser takes its own; otherwise one
                 // request would hold two connections.
                 auto db = database->connect();
                 auto user = db->prepare("SELECT id FROM users WHERE email = ?");
                 if (!user.bind(1, body.value("email", std::string())).step()) {
                   sendJson(res, 404, {{"status", 0}, {"msg", "no such user"}});
                   return;
                 }
                 userId = user.integer(0);
               }
               sendJson(res, 200, {{"status", 1}, {"delivered", pushToUser(userId, title, text, kind)}});
             }));
}

// Only stores the options; files, ports and threads wait for start().
DevServer::DevServer(ServerOptions options) : state_(std::make_unique<State>(std::move(options))) {}

DevServer::~DevServer() {
  stop();
}

void DevServer::start() {
  // A repeated call returns 1, so only a negative result is a failure. It must come before the
  // control token is drawn.
  if (sodium_init() < 0)
    throw std::runtime_error("libsodium could not start");
  // TLS writes go through write(), and a client that hangs up while its answer is written (a
  // page left while its picture loads) would otherwise end the whole process with SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  State& s = *state_;
  s.openStores();
  if (!s.options.plainHttp) {
    // tls stays empty with plain HTTP; the push gateway receives it in either case, and
    // certificatePath() then answers an empty text.
    s.tls = ensureTlsIdentity(s.options.dataDir);
    s.http = std::make_unique<httplib::SSLServer>(s.tls->certificate.c_str(), s.tls->privateKey.c_str());
  } else {
    s.http = std::make_unique<httplib::Server>();
  }
  if (!s.http->is_valid())
    throw std::runtime_error("the HTTP server could not be set up (certificate or key unreadable?)");
  const int threads = s.options.threads;
  // The server owns and deletes the queue that this function returns.
  s.http->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
  s.http->set_payload_max_length(kMaxBody);
  // A kept-alive connection holds a worker while it idles; the client opens one per command,
  // so idle ones are let go soon.
  s.http->set_keep_alive_timeout(2);
  s.http->set_keep_alive_max_count(1000);
  s.http->set_tcp_nodelay(true); // replies are written in pieces; do not wait for delayed ACKs
  // httplib calls this for error statuses. A reply that already has a body, such as a command's
  // own 400, is left alone; a bare status gets the usual JSON shape.
  s.http->set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
    if (!res.body.empty())
      return httplib::Server::HandlerResponse::Unhandled;
    const std::string msg = res.status == 413   ? "The body is larger than 1 MiB"
                            : res.status == 404 ? "Not found"
                                                : "Request failed";
    sendJson(res, res.status, {{"status", 0}, {"msg", msg}});
    return httplib::Server::HandlerResponse::Handled;
  }));

  // Port 0 lets the system pick a free one. The port must be known before the context is built,
  // since baseUrl() contains it.
  s.port = s.options.port == 0 ? s.http->bind_to_any_port("127.0.0.1") : s.options.port;
  if (s.options.port != 0 && !s.http->bind_to_port("127.0.0.1", s.options.port))
    throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(s.options.port));
  if (s.port <= 0)
    throw std::runtime_error("cannot listen on loopback");

  // 16 random bytes give 32 hexadecimal digits, drawn anew at each start, so a token from an
  // earlier run no longer works. The file ends in a newline that is not part of the token.
  s.controlToken = crypto_text::randomHex(16);
  writePrivateFile(s.options.dataDir / "control-token", s.controlToken + "\n");

  s.push = std::make_unique<PushGateway>();
  // A push port of 0 or more is taken as given. Otherwise it follows the main port: 8443 leads to
  // 8444, and 0 leads to 0, because the neighbour of a port the system picked may be in use.
  const int wantedPush = s.options.pushPort >= 0 ? s.options.pushPort : (s.options.port == 0 ? 0 : s.port + 1);
  s.pushPort = s.push->start(wantedPush, s.tls);

  s.context = std::make_unique<BackendContext>(
      BackendContext{*s.database, *s.mailbox, *s.market, s.options, baseUrl(), !s.options.plainHttp, {}});
  // Set before accounts and wallet are built on the context. Capturing s by reference works
  // because State sits on the heap and outlives the context it owns. No kind is passed, so the
  // notification settings do not hold these messages back.
  s.context->notifyUser = [&s](std::int64_t userId, const std::string& title, const std::string& body) {
    s.pushToUser(userId, title, body);
  };
  s.accounts = std::make_unique<Accounts>(*s.context);
  s.wallet = std::make_unique<Wallet>(*s.context);
  s.dispatcher = std::make_unique<CommandDispatcher>(*s.context, *s.accounts, *s.wallet);

  s.routeCommands();
  s.routePictures();
  s.routePages();
  s.routeReleases();
  s.routeControls();
  // Routes must be complete by now: the worker threads read the route tables without a lock.
  s.listener = std::thread([&s] { s.http->listen_after_bind(); });
  // The server's stop() does nothing until its loop runs, so a stop right after the start
  // would leave the listener accepting forever; the start returns once the loop runs.
  for (int waited = 0; !s.http->is_running() && waited < 5000; ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (s.options.marketDriftSeconds > 0) {
    s.drift = std::thread([&s] {
      std::unique_lock lock(s.driftMutex);
      // A timeout with stopping still false steps the market by one; a true predicate ends the
      // loop. The lock is held during the step, so stop() waits for a step in progress.
      while (
          !s.driftStop.wait_for(lock, std::chrono::seconds(s.options.marketDriftSeconds), [&s] { return s.stopping; }))
        s.market->step(1);
    });
  }
}

// Also works before start() or when called twice: threads are joined only if joinable, and the
// server is used only if it exists. The destructor relies on this.
void DevServer::stop() {
  State& s = *state_;
  {
    std::lock_guard lock(s.driftMutex);
    // Changed under the mutex: otherwise the drift thread could test the flag just before the
    // change, miss the notification and sleep through another whole interval.
    s.stopping = true;
  }
  s.driftStop.notify_all();
  if (s.drift.joinable())
    s.drift.join();
  s.faults.clear(); // held commands go on, so that the server's workers can end
  if (s.http)
    s.http->stop();
  // The listener ends only after the server's workers have, so no handler can still be using the
  // push gateway when it is destroyed below.
  if (s.listener.joinable())
    s.listener.join();
  s.push.reset();
}

int DevServer::port() const {
  return state_->port;
}

int DevServer::pushPort() const {
  return state_->pushPort;
}

std::string DevServer::baseUrl() const {
  return std::string(state_->options.plainHttp ? "http" : "https") + "://127.0.0.1:" + std::to_string(state_->port);
}

std::string DevServer::controlToken() const {
  return state_->controlToken;
}

// Empty with plain HTTP and before start().
std::string DevServer::certificatePath() const {
  return state_->tls ? state_->tls->certificate.string() : "";
}
