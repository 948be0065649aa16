#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing when all are present.
set -euo pipefail

# Tools: g++ and make, CMake and Ninja (the presets' generator), clang++ with its sanitizer
# runtimes (the asan and tsan presets) and libFuzzer (the fuzz preset; libclang-rt-14-dev holds
# it), clang-format (.clang-format).
packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-dev libclang-rt-14-dev clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libasio-dev
  libbullet-dev librecast-dev libglm-dev libtweeny-dev libspdlog-dev
  libcli11-dev libcpp-httplib-dev libsqlite3-dev libicu-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
