/*
 * Starts the built program as a separate process and checks its exit code and what it prints. Most
 * tests go through one helper that strips the display settings from the environment. The test of
 * two starts uses a shell script instead, since it must keep one process alive while another comes
 * and goes.
 */
#include "support/program_run.h"

#include <gtest/gtest.h>

namespace {
// Runs the built program as a user would, without any display.
ProgramRun velorapay(const QStringList& arguments, const QString& platform = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // An inherited platform setting is removed as well; otherwise it could hide that an option needs
  // a display after all.
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(variable);
  if (!platform.isEmpty())
    environment.insert("QT_QPA_PLATFORM", platform);
  return runProgram(QStringLiteral(VELORAPAY_HOST_BINARY), arguments, environment);
}

TEST(HostCommandLine, VersionAnswersWithoutADisplay) {
  const ProgramRun run = velorapay({"--version"});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out.trimmed(), "velorapay " VELORAPAY_VERSION);
}

TEST(HostCommandLine, HelpListsTheOptionsWithoutADisplay) {
  const ProgramRun run = velorapay({"--help"});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  for (const char* option : {"--help", "--version", "--endpoint", "--trust-cert", "--push-gateway", "--release-feed"})
    EXPECT_TRUE(run.out.contains(option)) << option;
}

// Two starts in one desktop session, on a private session bus or with none at all: the second
// asks the first for its window and ends with 0; the first goes on.
TEST(HostCommandLine, ASecondStartShowsTheRunningClientAndEnds) {
  // The script gets the program as $1 and the kind of bus as $2. It waits up to 15 seconds (300
  // times 0.05) for the first start to report itself, runs the second to its end and keeps its
  // exit code. kill -0 sends no signal and only asks whether the first process still exists. The
  // script exits with the second start's code, so exitCode below speaks for that one.
  const QString script = QStringLiteral(R"(
    export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    if [ "$2" = nobus ]; then unset DBUS_SESSION_BUS_ADDRESS; fi
    log=$(mktemp)
    "$1" --endpoint https://127.0.0.1:9/ 2>"$log" & first=$!
    for _ in $(seq 300); do grep -q "this is the running client" "$log" && break; sleep 0.05; done
    "$1" --endpoint https://127.0.0.1:9/ 2>/dev/null; second=$?
    for _ in $(seq 100); do grep -q "another start asked for the window" "$log" && break; sleep 0.05; done
    kill -0 $first && echo "first still running"
    kill $first; wait $first
    cat "$log"; rm -f "$log"
    exit $second
  )");
  for (const char* bus : {"bus", "nobus"}) {
    // With bash -c, the word after the script becomes $0, so "check" is only a filler that lets
    // the program be $1.
    const QStringList shell{"bash", "-c", script, "check", VELORAPAY_HOST_BINARY, bus};
    const ProgramRun run = QString(bus) == "bus" ? runProgram("dbus-run-session", QStringList{"--"} + shell)
                                                 : runProgram(shell.first(), shell.mid(1));
    const QString& out = run.out;
    ASSERT_EQ(run.exitCode, 0) << bus << ": " << out.toStdString();
    EXPECT_TRUE(out.contains("first still running")) << bus;
    EXPECT_TRUE(out.contains("this is the running client")) << bus << ": " << out.toStdString();
    EXPECT_TRUE(out.contains("another start asked for the window")) << bus << ": " << out.toStdString();
  }
}

TEST(HostCommandLine, RefusesAnUnknownOption) {
  // The help option alone would end with 0, so the 1 shows that the unknown option is not passed
  // over for it.
  const ProgramRun run = velorapay({"--no-such-option", "--help"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains("no-such-option")) << run.err.toStdString();
}

TEST(HostCommandLine, RefusesAnEndpointThatIsNotHttps) {
  // The offscreen platform is given so that a missing display cannot be the reason for the
  // failure.
  const ProgramRun run = velorapay({"--endpoint", "http://backend.example.com/"}, "offscreen");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains("https")) << run.err.toStdString();
}
} // namespace
