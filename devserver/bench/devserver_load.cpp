// Load figures for the development backend: commands per second for the start-page
// question ("status" with a live session) and the market list ("listCoins"), over HTTPS
// with keep-alive on loopback. Bounded: a fixed number of requests per client and a time cap.
//
//   devserver_load [clients=4] [requests-per-client=500] [seconds-cap=20]

#include "crypto_text.h"
#include "dev_server.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <thread>

namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

// Gives each caller a client of its own. Certificate verification stays on, with the server's own
// certificate as the authority, and keep-alive lets later requests skip the TLS handshake.
std::unique_ptr<httplib::Client> connect(const DevServer& server) {
  auto client = std::make_unique<httplib::Client>(server.baseUrl());
  client->set_ca_cert_path(server.certificatePath().c_str());
  client->enable_server_certificate_verification(true);
  client->set_keep_alive(true);
  client->set_tcp_nodelay(true);
  return client;
}

// The proof is computed from the current time, so the headers are made again for each request and
// not kept with the body.
httplib::Headers headers(const std::string& cookie) {
  return {{"project", crypto_text::saltedProof(VELORAPAY_APP_PREFIX, std::chrono::system_clock::now())},
          {"Cookie", "VLPCOOKIE=" + cookie}};
}

// The id is the MD5 of the field written out as text, for example "{type: otp, target: T, name:
// otp, value: V}". Without a target, both the text and the map leave it out, so the two must be
// changed together.
Json field(const std::string& type, const std::string& name, const std::string& value, const std::string& target = "") {
  const std::string source =
      "{type: " + type + (target.empty() ? "" : ", target: " + target) + ", name: " + name + ", value: " + value + "}";
  Json map = {{"id", crypto_text::md5Hex(source)}, {"type", type}, {"name", name}, {"value", value}};
  if (!target.empty())
    map["target"] = target;
  return map;
}

// Fields are keyed by their own id, so two identical fields collapse into one entry.
Json command(const std::string& name, const std::vector<Json>& fields) {
  Json map = Json::object();
  for (const Json& f : fields)
    map[f["id"].get<std::string>()] = f;
  return {{name, {{"fields", map}, {"responseFormat", "json"}}}};
}

// Takes what stands between the first '=' and the first ';'. In "VLPCOOKIE=abc; Path=/" these are
// at 9 and 13, so three characters from position 10 give "abc". The request must have received a
// response.
std::string cookieOf(const httplib::Result& res) {
  const std::string header = res->get_header_value("Set-Cookie");
  return header.substr(header.find('=') + 1, header.find(';') - header.find('=') - 1);
}

// Signs one user up through the three steps and returns its session cookie.
std::string signUp(const DevServer& server, const std::string& dataDir) {
  auto client = connect(server);
  const std::string email = "load@example.com";
  const std::string password = "Load#Test123";
  client->Post("/", headers("null"), command("staticCreateUser", {field("email", "email_address", email)}).dump(),
               "application/json");
  // The code is mailed before the first request is answered, and the data directory is new, so the
  // first line of the mailbox is the one wanted.
  std::ifstream mailbox(dataDir + "/mailbox.jsonl");
  std::string line;
  std::getline(mailbox, line);
  const std::string code = Json::parse(line)["code"];
  // The code field carries the address as its target; the backend refuses a code whose target
  // differs from the e-mail.
  auto confirmed = client->Post(
      "/", headers("null"),
      command("staticCreateUser", {field("email", "email_address", email), field("otp", "otp", code, email)}).dump(),
      "application/json");
  httplib::Headers signupHeaders = headers("");
  // Headers is a multimap: without the erase, emplace would add a second Cookie header beside the
  // first.
  signupHeaders.erase("Cookie");
  signupHeaders.emplace("Cookie", "createUserCookie=" + cookieOf(confirmed));
  client->Post("/", signupHeaders, command("staticCreateUser", {field("password", "password", password)}).dump(),
               "application/json");
  // Completing the sign-up opens no session, so a login has to follow to get the cookie.
  auto login = client->Post(
      "/", headers("null"),
      command("staticLoginUser", {field("email", "email_address", email), field("password", "password", password)})
          .dump(),
      "application/json");
  return cookieOf(login);
}

void measure(const DevServer& server, const std::string& label, const std::string& body, const std::string& cookie,
             int clients, int requests, int secondsCap) {
  std::atomic<long> done = 0;
  std::atomic<long> failed = 0;
  // Checked before each request, so one already under way may still finish after the cap.
  const auto deadline = Clock::now() + std::chrono::seconds(secondsCap);
  const auto started = Clock::now();
  std::vector<std::thread> threads;
  for (int c = 0; c < clients; ++c) {
    threads.emplace_back([&] {
      auto client = connect(server);
      for (int i = 0; i < requests && Clock::now() < deadline; ++i) {
        // A transport error leaves no response and counts as failed, as does a status other than
        // 200.
        const auto res = client->Post("/", headers(cookie), body, "application/json");
        (res && res->status == 200 ? done : failed)++;
      }
    });
  }
  for (std::thread& t : threads)
    t.join();
  // The time includes starting the threads and their TLS handshakes, and the rate counts
  // successful commands only.
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  std::cout << label << ": " << done << " commands in " << seconds << " s = " << static_cast<long>(done / seconds)
            << " commands/s (" << clients << " clients, " << failed << " failed)" << std::endl;
}

} // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // atoi gives 0 for text that is not a number, which the lower bound turns into 1.
  const int clients = argc > 1 ? std::max(1, std::atoi(argv[1])) : 4;
  const int requests = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 100000) : 500;
  const int secondsCap = argc > 3 ? std::clamp(std::atoi(argv[3]), 1, 120) : 20;

  // Declared before the server, so the directory is removed only after the server has been
  // destroyed.
  QTemporaryDir dir;
  ServerOptions options;
  options.port = 0;
  options.pushPort = 0;
  options.dataDir = dir.path().toStdString();
  // Makes password hashing cheap, which shortens the sign-up and login that come before the
  // measurements.
  options.fastHash = true;
  DevServer server(options);
  server.start();

  const std::string cookie = signUp(server, dir.path().toStdString());
  measure(server, "start page (status)", R"({"status":{"responseFormat":"json"}})", cookie, clients, requests,
          secondsCap);
  measure(server, "market list (listCoins)", R"({"listCoins":{"responseFormat":"json"}})", cookie, clients, requests,
          secondsCap);
  server.stop();
  return 0;
}
