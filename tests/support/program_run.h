#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// One run of a built program, as a person starts it from a shell: its exit code (-1 when it
// did not end normally in time) and what it wrote.
struct ProgramRun {
  int exitCode = -1;
  QString out;
  QString err;
};

inline ProgramRun runProgram(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                             int timeoutMs = 60'000) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit)
    return {};
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
          QString::fromLocal8Bit(process.readAllStandardError())};
}
