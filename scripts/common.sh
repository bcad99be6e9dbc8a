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

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2 </dev/null
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null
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
