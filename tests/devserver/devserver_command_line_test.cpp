// The development backend's command line, as a person first meets it.

#include <QProcess>
#include <gtest/gtest.h>

namespace {
struct ServerRun {
  int exitCode = -1;
  QString out;
  QString err;
};

ServerRun devserver(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(VELORAPAY_DEVSERVER_BINARY), arguments);
  if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit)
    return {};
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
          QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(DevserverCommandLine, HelpAndVersionAnswerAndEndWell) {
  for (const char* help : {"--help", "-h"}) {
    const ServerRun run = devserver({help});
    EXPECT_EQ(run.exitCode, 0) << help;
    for (const char* option : {"usage:", "--port", "--push-port", "--data", "--http", "--version"})
      EXPECT_TRUE(run.out.contains(option)) << help << " " << option;
  }
  for (const char* version : {"--version", "-v"}) {
    const ServerRun run = devserver({version});
    EXPECT_EQ(run.exitCode, 0) << version;
    EXPECT_EQ(run.out.trimmed(), "velorapay-devserver " VELORAPAY_VERSION);
  }
}

TEST(DevserverCommandLine, AnUnknownOptionIsRefusedWithTheUsage) {
  const ServerRun run = devserver({"--no-such-option"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.err.contains("unknown option --no-such-option")) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains("usage:"));
}
} // namespace
