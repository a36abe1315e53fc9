/*
 * Turns the command-line words into a ServerOptions, starting from the struct's defaults and
 * overwriting one field for each option it recognises. A single left-to-right pass matches each
 * word, and an option that takes a value pulls the following word itself and moves the pass beyond
 * it. Whole numbers share one range check. Refused input leaves as std::invalid_argument, so the
 * caller never receives a half-filled result.
 */
#include "options.h"

#include <stdexcept>

const char* const kUsage = "usage: velorapay-devserver [--port N] [--push-port N] [--data FOLDER] [--reset] [--http]\n"
                           "                           [--session-idle SECONDS] [--demo-balance DOLLARS] [--fast-hash]\n"
                           "                           [--market-drift SECONDS]";

const char* const kHelp =
    "The Velorapay development backend: the wallet's command protocol, a push gateway and test\n"
    "controls on loopback, with its data in SQLite. Ends on SIGINT or SIGTERM.\n"
    "\n"
    "  --port N               command port (default 8443; 0 picks a free one)\n"
    "  --push-port N          push gateway port (default: the command port + 1)\n"
    "  --data FOLDER          where the data, the certificate and the mailbox live (default devserver-data)\n"
    "  --reset                forget accounts, sessions and mail (the certificate stays)\n"
    "  --http                 plain HTTP and ws instead of HTTPS and wss (loopback either way)\n"
    "  --session-idle SECONDS a session unused this long times out (default 900)\n"
    "  --demo-balance DOLLARS opening value of each currency of a new wallet (default 1000)\n"
    "  --fast-hash            lightest password hashing: for tests only\n"
    "  --market-drift SECONDS the market moves on an hour this often (default 0: only when stepped)\n"
    "  -h, --help             this text\n"
    "  -v, --version          the version\n";

namespace {

// std::stoi stops at the first character that is not a digit, so its count is compared with the
// whole length: "80x" gives value 80 but used 2 of 3, and is refused. A number too large for int
// throws inside and is refused by the same test, with used at 0.
int toInt(const std::string& text, int low, int high, const std::string& name) {
  std::size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || value < low || value > high)
    throw std::invalid_argument(name + " takes a whole number from " + std::to_string(low) + " to " +
                                std::to_string(high));
  return value;
}

} // namespace

ServerOptions parseOptions(const std::vector<std::string>& args) {
  ServerOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Advancing i here makes the loop skip the value: "--port 9000" at i = 0 leaves i at 1, and
    // the loop goes on at 2. arg stays bound to the option's own word, so error messages still
    // name the option.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size())
        throw std::invalid_argument(arg + " needs a value\n" + kUsage);
      return args[++i];
    };
    if (arg == "--port") {
      options.port = toInt(value(), 0, 65535, arg);
    } else if (arg == "--push-port") {
      // The -1 that means "derive it from the command port" is below the accepted range, so it can
      // come only from the default.
      options.pushPort = toInt(value(), 0, 65535, arg);
    } else if (arg == "--data") {
      options.dataDir = value();
    } else if (arg == "--reset") {
      options.reset = true;
    } else if (arg == "--http") {
      options.plainHttp = true;
    } else if (arg == "--session-idle") {
      options.sessionIdleSeconds = toInt(value(), 1, 30 * 24 * 3600, arg);
    } else if (arg == "--demo-balance") {
      const std::string& text = value();
      std::size_t used = 0;
      // Starts outside the accepted range, so text that std::stod refuses fails the check below
      // even when it is empty.
      double amount = -1;
      try {
        amount = std::stod(text, &used);
      } catch (const std::exception&) {
      }
      // Written as a negated range because std::stod accepts "nan": both comparisons with it are
      // false, so it is refused, where amount < 0 || amount > 1e9 would let it through.
      if (used != text.size() || !(amount >= 0 && amount <= 1e9))
        throw std::invalid_argument("--demo-balance takes a dollar amount from 0 to 1e9");
      options.demoBalanceUsd = amount;
    } else if (arg == "--market-drift") {
      options.marketDriftSeconds = toInt(value(), 0, 24 * 3600, arg);
    } else if (arg == "--fast-hash") {
      options.fastHash = true;
    } else {
      throw std::invalid_argument("unknown option " + arg + "\n" + kUsage);
    }
  }
  return options;
}
