#pragma once

class PlatformServices;
class QQuickView;

// Creates the Linux implementation of every platform service, owned by the window, and
// registers each by role in the registry, in the order of the roles.
void RegisterGeneratedPlugins(PlatformServices& registry, QQuickView& window);
