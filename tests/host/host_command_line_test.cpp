#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {
struct ProgramRun {
  int exitCode = -1;
  QString out;
  QString err;
};

// Runs the built program as a user would, without any display.
ProgramRun velorapay(const QStringList& arguments, const QString& platform = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(variable);
  if (!platform.isEmpty())
    environment.insert("QT_QPA_PLATFORM", platform);
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(VELORAPAY_HOST_BINARY), arguments);
  if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit)
    return {};
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
          QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(HostCommandLine, VersionAnswersWithoutADisplay) {
  const ProgramRun run = velorapay({"--version"});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out.trimmed(), "velorapay " VELORAPAY_VERSION);
}

TEST(HostCommandLine, HelpListsTheOptionsWithoutADisplay) {
  const ProgramRun run = velorapay({"--help"});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  for (const char* option : {"--help", "--version", "--endpoint", "--trust-cert", "--push-gateway"})
    EXPECT_TRUE(run.out.contains(option)) << option;
}

TEST(HostCommandLine, RefusesAnUnknownOption) {
  const ProgramRun run = velorapay({"--no-such-option", "--help"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains("no-such-option")) << run.err.toStdString();
}

TEST(HostCommandLine, RefusesAnEndpointThatIsNotHttps) {
  const ProgramRun run = velorapay({"--endpoint", "http://backend.example.com/"}, "offscreen");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains("https")) << run.err.toStdString();
}
} // namespace
