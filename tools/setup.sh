# Shared by ./run and ./test: install the Debian packages the build and the tests need, then
# configure and build in Release. Sourced, not run.

DIATROFI_PACKAGES=(
  cmake ninja-build g++ pkg-config clang-format dpkg-dev desktop-file-utils appstream
  qt6-base-dev qt6-webengine-dev libgl-dev qt6-tools-dev qt6-l10n-tools qt6-image-formats-plugins
  libzip-dev
  fonts-dejavu-core python3 python3-pil poppler-utils adwaita-qt6
  xvfb xauth x11-apps imagemagick
)

diatrofi_setup() {
  local missing=()
  for p in "${DIATROFI_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
  # Chromium inside Qt WebEngine refuses its sandbox when run as root.
  if [ "$(id -u)" -eq 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
  fi
}

diatrofi_build() {
  if [ ! -f build/CMakeCache.txt ]; then
    # ccache, where a developer has it, makes a rebuild in another work tree cheap.
    local launcher=()
    if command -v ccache >/dev/null; then
      launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    # DIATROFI_CMAKE_ARGS: more settings for a fresh build folder (.ci/run's warnings as errors).
    # shellcheck disable=SC2086
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" ${DIATROFI_CMAKE_ARGS:-}
  fi
  cmake --build build -j"$(nproc)"
}
