# What the scripts share. Sourced, not run.

set -euo pipefail

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)
jobs=${BRIMLUX_JOBS:-$(nproc)}

# install_packages GROUP...: installs those packages of the groups that are missing.
install_packages() {
    local group package missing=() as_root=()
    for group in "$@"; do
        for package in $(sed -n "/^\[$group\]/,/^\$/{/^[a-z]/p}" "$root/scripts/packages.txt"); do
            [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
                missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing, and there is no sudo to install them: as root, install sudo or run" \
                "\"apt-get update && apt-get install --no-install-recommends ${missing[*]}\", then try again." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing what is missing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2 </dev/null

    # A bare system needs hundreds of packages, which take minutes to fetch and unpack: each phase says how many.
    local install=(apt-get install -y -qq --no-install-recommends "${missing[@]}") fetched installed
    fetched=$("${install[@]}" --print-uris </dev/null |
        awk '{ n++; bytes += $3 } END { printf "%d packages (%.0f MB)", n, bytes / 1e6 }')
    installed=$("${install[@]}" --simulate </dev/null | awk '/^Inst / { n++ } END { print n + 0 }')
    echo "Downloading $fetched" >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}" --download-only >&2 </dev/null
    echo "Installing $installed packages" >&2
    # dpkg reports each package that it unpacks and sets up on standard output, and its errors on standard error.
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}" >/dev/null </dev/null
}

# build PRESET [TARGET...]: builds into build/PRESET, leaving standard input and output to the caller.
build() {
    local preset=$1
    shift
    {
        [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
        cmake --build "$root/build/$preset" --parallel "$jobs" --target "${@:-all}"
    } >&2 </dev/null
}
