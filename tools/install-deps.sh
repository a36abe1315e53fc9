#!/usr/bin/env bash
# Installs the Debian packages the client, the development backend and the tests need (what the
# test command, and so CI, uses, and nothing more); with `dev`, also the benchmarks' library and
# the developer's tools (the dev preset builds the benchmarks); with `packaging`, what makes the
# Debian package and checks it (only where one is made).
# Idempotent: asks apt only for what is missing, so a warm machine pays nothing.
#   bash tools/install-deps.sh [dev|packaging]
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config ccache
  # Qt and the libraries the client is built on
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools
  qcoro-qt6-dev qtkeychain-qt6-dev nlohmann-json3-dev libsimdjson-dev libqrencode-dev
  qt6-multimedia-dev qt6-websockets-dev
  # the QML modules the pages import, and those these import in turn (the file dialog's folder
  # model; the controls' selection rectangle draws with shapes)
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtqml-workerscript
  qml6-module-qtquick-shapes qml6-module-qtmultimedia qml6-module-qt5compat-graphicaleffects
  qml6-module-qt-labs-lottieqt qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
  qt6-qpa-plugins libqt6svg6
  fonts-inter
  # Arabic, Urdu and Hindi letters: Inter has none, and without these Hindi shows as empty
  # boxes and Urdu's own letters (ہ ے ں) as boxes inside Arabic-script words
  fonts-noto-core
  # playing the onboarding film (H.264 in MP4) through Qt Multimedia's GStreamer backend
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  # development backend
  libcpp-httplib-dev libssl-dev libsqlite3-dev libsodium-dev
  # tests: real keychain on a private bus, a display for screenshots, reading drawn QR codes back
  libgtest-dev libgmock-dev libzxing-dev
  dbus dbus-x11 gnome-keyring xvfb xauth
  # the fuzz targets: libFuzzer comes with clang's run-time libraries
  clang libclang-rt-14-dev
  # checking the desktop entry and the AppStream metadata
  desktop-file-utils appstream
  # the accessibility walk and the fault soak: the bus, its Python client, keyboard input under
  # Xvfb, and the screenshot the soak keeps of each violation (ImageMagick's import)
  at-spi2-core python3-pyatspi xdotool imagemagick
)
if [ "${1:-}" = dev ]; then
  # the benchmarks; formatting (.clang-format); ImageMagick (above) also redraws the pictures and
  # the film (tools/assets)
  packages+=(libbenchmark-dev clang-format)
fi
if [ "${1:-}" = packaging ]; then
  # cpack's DEB generator and Debian's package checker
  packages+=(dpkg-dev lintian)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
