#!/usr/bin/env bash
# Installs the Debian 12 packages the game, its build and its tests need (only what is missing).
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libimgui-dev libgl-dev libgl1-mesa-dri
  librsvg2-dev libcairo2-dev libespeak-ng-dev espeak-ng-data libxfixes-dev
  libpocketsphinx-dev libsphinxbase-dev pocketsphinx-en-us fonts-dejavu-core
  libgtest-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev llvm-14
  xvfb openbox xdotool xclip imagemagick x11-utils tesseract-ocr time bc strace procps mount
  desktop-file-utils appstream groff-base file dpkg-dev
  pulseaudio pulseaudio-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
