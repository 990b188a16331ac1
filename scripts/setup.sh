# Sourced by scripts/test, scripts/run and the other scripts: installs the
# Debian packages the build needs, only those that are missing, or, for a
# check, tells which are missing.
QUORELL_PACKAGES=(
  cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev fonts-wine xvfb xauth poppler-utils imagemagick openbox
  libacl1-dev acl
)

# Prints those of the given packages (by default all the build needs) that
# are not installed, one a line.
quorell_missing() {
  local p
  (($#)) || set -- "${QUORELL_PACKAGES[@]}"
  for p in "$@"; do
    if ! dpkg -s "$p" >/dev/null 2>&1; then echo "$p"; fi
  done
}

# Installs nothing: says which of the given packages are missing and fails
# when any is.  For the checks, which leave installing to the set-up.
quorell_report_missing() {
  local missing
  missing="$(quorell_missing "$@" | tr '\n' ' ')"
  [ -z "$missing" ] && return 0
  echo "Missing packages: ${missing% } (scripts/test installs them)" >&2
  return 1
}

quorell_install_missing() {
  local missing=()
  mapfile -t missing < <(quorell_missing)
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" != 0 ]; then sudo="sudo"; fi
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

quorell_build() {
  local dir="${QUORELL_BUILD_DIR:-build}"
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
