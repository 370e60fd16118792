#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; installs only what is missing.
set -euo pipefail

packages=(
  g++ make ninja-build cmake pkg-config
  libboost-dev
  libprotobuf-dev protobuf-compiler
  zlib1g-dev
  swig
  python3 python3-dev python3-pytest python3-pytest-timeout python3-pytest-xdist
  python3-pip python3-venv python3-setuptools python3-wheel
  googletest libgtest-dev
  clang libclang-rt-14-dev
  ccache
  tcpdump python3-scapy
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
