# What ./play, ./test and .ci/run share. They source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages [EXTRA...]: installs whatever is missing of packages.txt and of the extra packages.
install_packages() {
  local wanted missing=() package as_root=()
  mapfile -t wanted < <(grep -Ev '^(#|$)' "$root/packages.txt")
  wanted+=("$@")
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    if [[ ! -f $root/build/build.ninja ]]; then
      echo "This system has no apt-get. It needs its own equivalents of these Debian packages:" >&2
      printf '  %s\n' "${wanted[@]}" >&2
    fi
    return
  fi
  for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *ii* ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  # One unreachable source fails the update, though the others may have all that is needed.
  "${as_root[@]}" apt-get update -qq >&2 || true
  if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >&2; then
    echo "Could not install them. As root, run: apt-get install ${missing[*]}" >&2
    return 1
  fi
}

# A compiler can take most of a gigabyte, so a machine with many cores and little memory gets fewer jobs.
job_count() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
  echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < gigabytes ? cores : gigabytes))}"
}

# build PRESET FOLDER [TARGET...]: builds what has changed, by default of everything.
build() {
  local preset=$1 folder=$root/$2
  shift 2
  [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
  cmake --build "$folder" --parallel "$(job_count)" --target "${@:-all}" >&2
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
  ctest --test-dir "$root/$1" --parallel "$(job_count)" --output-on-failure --no-tests=error "${@:2}"
}
