#pragma once

#include <QProcessEnvironment>
#include <QString>

// Where no graphics device can be opened, Mesa draws OpenGL in software anyway (llvmpipe),
// compiling a shader pipeline for each kind of item drawn: Qt Quick's own software adaptation
// draws the same window with QPainter in half the memory and starts sooner. The user's own
// choice of a backend always wins.
namespace GraphicsChoice {

// The folder where the kernel lists the machine's graphics devices.
inline constexpr auto DeviceFolder = "/dev/dri";

enum class Drawing {
  AsTheUserChose, // QT_QUICK_BACKEND or QSG_RHI_BACKEND is set: Qt follows it
  OnTheDevice,    // a render node: Qt Quick's default graphics API
  InSoftware,     // no render node: Qt Quick's software adaptation
};

// How the windows should draw, from the environment and the device folder: a process needs a
// render node (renderD*) there to draw on a graphics card.
Drawing choose(const QProcessEnvironment& environment, const QString& deviceFolder);

// Makes that choice for this process's windows from its environment and the machine's device
// folder, and logs it. Called before the first window is made.
void apply();

} // namespace GraphicsChoice
