#!/usr/bin/env bash
# Installs what Vendrel needs to build, run and test on Debian 12, skipping
# packages that are already there. Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(build-essential cmake qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev poppler-utils fonts-dejavu-core xvfb xauth xfoil
          clang libclang-rt-14-dev qt6-svg-dev libpolyclipping-dev libdxflib-dev
          python3-ezdxf pkg-config zlib1g-dev libeigen3-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          desktop-file-utils appstream dpkg-dev file gzip "$@")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
