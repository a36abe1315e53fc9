#pragma once

// The program's name on the desktop: its desktop entry (packaging/<id>.desktop), its Wayland
// app id, the entry its notifications name and its name on the session bus.
constexpr auto AppId = "com.velorapay.Velorapay";
