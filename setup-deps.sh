#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when
# any of them is missing. Used by run.sh and test.sh; --fuzz adds what
# fuzz/run.sh needs.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev libqt6sql6-sqlite libsqlite3-dev qt6-multimedia-dev libgl-dev
  qt6-qpa-plugins
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  fonts-dejavu-core sqlite3
  libhunspell-dev hunspell-en-us poppler-utils
)
for option in "$@"; do
  case "$option" in
    --gui) packages+=(xvfb xauth) ;;
    # The fuzz targets: clang and its libFuzzer and sanitizer runtimes.
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
