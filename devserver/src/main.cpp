/*
 * Answers help and version requests, parses the options, starts the server and prints how to reach
 * it, then runs the Qt event loop until a stop signal arrives. A waiting thread turns that signal
 * into a queued quit, after which the server is stopped and the thread joined. Exit codes are 2
 * for bad options and 1 for a failed start.
 */
#include "dev_server.h"
#include "options.h"

#include <QCoreApplication>

#include <csignal>
#include <iostream>
#include <pthread.h>
#include <thread>

// velorapay-devserver: the development backend on loopback. Ends on SIGINT or SIGTERM.
int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      std::cout << kUsage << "\n\n" << kHelp;
      return 0;
    }
    if (arg == "-v" || arg == "--version") {
      std::cout << "velorapay-devserver " << VELORAPAY_VERSION << '\n';
      return 0;
    }
  }
  ServerOptions options;
  try {
    options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& error) {
    std::cerr << error.what() << '\n';
    return 2;
  }

  // Signals are taken by one waiting thread, so the handlers need no async-signal care.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Threads inherit the mask of their creator, so this must come before Qt and the server start
  // any; a thread left unblocked could take the signal by its default action and end the process.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  QCoreApplication app(argc, argv);
  DevServer server(options);
  try {
    server.start();
  } catch (const std::exception& error) {
    std::cerr << "velorapay-devserver: " << error.what() << '\n';
    return 1;
  }
  std::cout << "velorapay-devserver listening on " << server.baseUrl() << "/\n"
            << "  push gateway: " << (options.plainHttp ? "ws" : "wss") << "://127.0.0.1:" << server.pushPort() << "/\n"
            << "  data folder: " << std::filesystem::absolute(options.dataDir).string() << '\n';
  if (!options.plainHttp)
    std::cout << "  certificate (trust this one): " << std::filesystem::absolute(server.certificatePath()).string()
              << '\n';
  std::cout << "  control token: " << server.controlToken() << " (also in "
            << (std::filesystem::absolute(options.dataDir) / "control-token").string() << ")" << std::endl;

  std::thread signalWaiter([&stopSignals] {
    int received = 0;
    sigwait(&stopSignals, &received);
    // Queued, so quit() runs in the main thread's event loop and not on this thread.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
  });
  const int code = app.exec();
  server.stop();
  signalWaiter.join();
  return code;
}
