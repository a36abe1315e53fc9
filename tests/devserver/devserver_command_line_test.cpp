// The development backend's command line, as a person first meets it.

#include "support/program_run.h"

#include <gtest/gtest.h>

namespace {
// Runs the real server program as a child process and checks what it prints and the code it ends
// with: 0 with text on its output for help and version, 2 with a message on its error stream for
// an option it does not know.
ProgramRun devserver(const QStringList& arguments) {
  return runProgram(QStringLiteral(VELORAPAY_DEVSERVER_BINARY), arguments, QProcessEnvironment::systemEnvironment(),
                    30'000);
}

TEST(DevserverCommandLine, HelpAndVersionAnswerAndEndWell) {
  for (const char* help : {"--help", "-h"}) {
    const ProgramRun run = devserver({help});
    EXPECT_EQ(run.exitCode, 0) << help;
    for (const char* option : {"usage:", "--port", "--push-port", "--data", "--http", "--version"})
      EXPECT_TRUE(run.out.contains(option)) << help << " " << option;
  }
  for (const char* version : {"--version", "-v"}) {
    const ProgramRun run = devserver({version});
    EXPECT_EQ(run.exitCode, 0) << version;
    // Trimming drops the line end. The name and the version are joined as adjacent string
    // literals, so the version macro must be a literal too.
    EXPECT_EQ(run.out.trimmed(), "velorapay-devserver " VELORAPAY_VERSION);
  }
}

TEST(DevserverCommandLine, AnUnknownOptionIsRefusedWithTheUsage) {
  const ProgramRun run = devserver({"--no-such-option"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.err.contains("unknown option --no-such-option")) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains("usage:"));
}
} // namespace
