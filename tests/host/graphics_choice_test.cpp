/*
 * Checks how the program decides between drawing on the graphics device, drawing in software and
 * leaving the matter to the user's own setting. Each case builds a temporary folder in place of
 * the system's device folder and an environment of its own, then passes both to choose. The result
 * therefore does not depend on the machine the tests run on.
 */
#include "graphics_choice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using GraphicsChoice::Drawing;

struct ChoiceCase {
  const char* name;
  QStringList devices; // nodes in the device folder
  const char* variable; // set in the environment, when not null
  Drawing expected;
};

class GraphicsChoiceCase : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(GraphicsChoiceCase, DrawsInSoftwareOnlyWithoutARenderNodeAndTheUsersChoice) {
  const ChoiceCase& c = GetParam();
  QTemporaryDir devices;
  ASSERT_TRUE(devices.isValid());
  // The kernel's nodes are character devices, as /dev/null is.
  for (const QString& device : c.devices)
    ASSERT_TRUE(QFile::link("/dev/null", devices.filePath(device))) << device.toStdString();
  // Starts out empty rather than as a copy of the process environment, so a variable set on the
  // test machine cannot change the answer.
  QProcessEnvironment environment;
  if (c.variable)
    environment.insert(c.variable, "opengl");
  EXPECT_EQ(GraphicsChoice::choose(environment, devices.path()), c.expected);
}

// A variable set by the user wins with or without a render node. Failing that, any one render node
// is enough: renderD129 alone counts just as renderD128 beside card0 does.
INSTANTIATE_TEST_SUITE_P(
    Machines, GraphicsChoiceCase,
    ::testing::Values(ChoiceCase{"RenderNode", {"card0", "renderD128"}, nullptr, Drawing::OnTheDevice},
                      ChoiceCase{"RenderNodeOnly", {"renderD129"}, nullptr, Drawing::OnTheDevice},
                      ChoiceCase{"EmptyFolder", {}, nullptr, Drawing::InSoftware},
                      // A display controller alone (cardN) cannot be drawn on by a program.
                      ChoiceCase{"DisplayControllerOnly", {"card0"}, nullptr, Drawing::InSoftware},
                      ChoiceCase{"BackendChosenWithoutRenderNode", {}, "QT_QUICK_BACKEND", Drawing::AsTheUserChose},
                      ChoiceCase{"GraphicsApiChosenWithoutRenderNode", {}, "QSG_RHI_BACKEND", Drawing::AsTheUserChose},
                      ChoiceCase{"BackendChosenWithRenderNode", {"renderD128"}, "QT_QUICK_BACKEND",
                                 Drawing::AsTheUserChose}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GraphicsChoice, AMissingDeviceFolderMeansSoftware) {
  QTemporaryDir parent;
  ASSERT_TRUE(parent.isValid());
  // The folder dri is not created inside parent, so this is a path that does not exist, unlike the
  // EmptyFolder case above.
  EXPECT_EQ(GraphicsChoice::choose(QProcessEnvironment(), parent.filePath("dri")), Drawing::InSoftware);
}
} // namespace
