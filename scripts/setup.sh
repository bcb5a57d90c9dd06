#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the benchmarks and the packaging need.
# Only what is missing is installed, so a second run costs a second.
set -euo pipefail

packages=(
  g++ make cmake ninja-build pkg-config
  qt6-base-dev qt6-base-private-dev libfontconfig-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev clang-format
  qt6-qpa-plugins fonts-liberation2
  xvfb xauth xdotool x11-utils imagemagick openbox wmctrl xclip procps
  orca python3-pyatspi at-spi2-core dbus-daemon
  dpkg-dev file desktop-file-utils appstream librsvg2-bin
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
