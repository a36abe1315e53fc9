/*
 * Checks where the device identifier is read from, using two files in a temporary folder that is
 * new for each test. The reader gets both paths in order of preference, and a test writes only the
 * files it wants to exist.
 */
#include "services/machine_device_info.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class MachineDeviceInfoTest : public ::testing::Test {
protected:
  QString path(const char* name) const { return dir.filePath(name); }
  void write(const char* name, const QByteArray& content) const {
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  std::optional<QString> read() const {
    return MachineDeviceInfo({path("etc-machine-id"), path("dbus-machine-id")}, nullptr).deviceId();
  }

  QTemporaryDir dir;
};

TEST_F(MachineDeviceInfoTest, PrefersTheSystemdIdentifier) {
  // The two identifiers differ, so the result shows which file was used. The line end is not part
  // of it.
  write("etc-machine-id", "4f1c2a9e0b7d4c6e8a3b5d7f9e1c3a5b\n");
  write("dbus-machine-id", "ffffffffffffffffffffffffffffffff\n");
  EXPECT_EQ(read(), QString("4f1c2a9e0b7d4c6e8a3b5d7f9e1c3a5b"));
}

TEST_F(MachineDeviceInfoTest, FallsBackToTheDbusIdentifier) {
  write("dbus-machine-id", "0123456789abcdef0123456789abcdef\n");
  EXPECT_EQ(read(), QString("0123456789abcdef0123456789abcdef"));
}

TEST_F(MachineDeviceInfoTest, SkipsAnEmptySystemdFile) {
  // A file holding only white space counts as empty, and the next one is tried.
  write("etc-machine-id", " \n");
  write("dbus-machine-id", "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(read(), QString("0123456789abcdef0123456789abcdef"));
}

TEST_F(MachineDeviceInfoTest, GivesNothingWithoutEitherFile) {
  EXPECT_EQ(read(), std::nullopt);
}
} // namespace
