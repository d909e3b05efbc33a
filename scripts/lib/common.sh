# What the scripts share: installing the tools, building, and a Wine with a screen to run things in.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/lib/progress.sh"

# The scripts' name, as their messages begin.
script=scripts/${0##*/}

# usage_on_request ARGUMENT...: with -h or --help among them, prints the comment at the top of the script, which says
# what it does and how it is called, and ends.
usage_on_request() {
    local argument
    for argument; do
        [[ $argument == -h || $argument == --help ]] || continue
        sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"
        exit 0
    done
}

# check_architecture HOW VALUE: ends with status 2 unless VALUE names one of the two builds; HOW is where it was
# given. Before anything is configured: CMake would leave a build folder for a name that it does not know.
check_architecture() {
    [[ $2 == x86 || $2 == x64 ]] && return
    echo "$script: $1 names no architecture: there are x86 (the product, 32-bit) and x64 (64-bit, for the tests)." >&2
    exit 2
}

packages=(g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix mingw-w64-tools libwine-dev wine wine64 xvfb xauth
    fonts-liberation fonts-wine cmake ninja-build ccache googletest)

# quietly LOG COMMAND...: shows the command's output only when it fails.
quietly() {
    local log=$root/build/$1
    shift
    mkdir -p "$(dirname "$log")"
    "$@" >"$log" 2>&1 </dev/null || {
        tail -n 40 "$log" >&2
        return 1
    }
}

# quietly_showing TEXT LOG COMMAND...: quietly, with TEXT and the time that it has taken in the status line meanwhile,
# for a command that says nothing for long.
quietly_showing() {
    local text=$1 since=$SECONDS pid status=0
    shift
    quietly "$@" &
    pid=$!
    progress_start
    while kill -0 "$pid" 2>/dev/null; do
        elapsed "$since"
        progress "$text, $elapsed"
        sleep 0.2
    done
    wait "$pid" || status=$?
    elapsed "$since"
    progress_end "$( ((status == 0)) && echo done || echo failed) after $elapsed"
    return "$status"
}

# install_packages [WHAT]: installs those of the packages that are missing; WHAT says what they are.
install_packages() {
    local installed sudo=()
    installed=$(dpkg-query -W -f '${db:Status-Status}\n' "${packages[@]}" 2>/dev/null | grep -cx installed || true)
    ((installed == ${#packages[@]})) && return
    step "Installing ${1:-the compilers, Wine and the build tools}"
    ((EUID == 0)) || sudo=(sudo)
    apt_log=$root/build/apt.log apt_total=
    mkdir -p "$root/build"
    : >"$apt_log"
    { "${sudo[@]}" apt-get -q update && "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -q install -y --no-install-recommends "${packages[@]}"; } 2>&1 </dev/null | each_line apt_line || {
        progress_end
        tail -n 40 "$apt_log" >&2
        return 1
    }
    progress_end
}

configure() {
    [[ -e $root/build/$1/build.ninja ]] || quietly "$1/configure.log" cmake -S "$root" --preset "$1"
}

# build_line [LINE]: ninja's status lines become the status line; the compilers' messages stay.
build_line() {
    (($#)) || return 0
    if [[ $1 =~ ^\[[0-9]+/[0-9]+\]\  ]]; then
        progress "$1"
    elif ! [[ $1 =~ ^(--|ninja:\ (Entering|no\ work))|^env\ CCACHE ]]; then
        show_line "$1"
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1 status=0
    shift
    step "Building $preset"
    configure "$preset"
    progress_start
    NINJA_STATUS='[%f/%t] ' ninja -k 4 ${JOBS:+-j "$JOBS"} -C "$root/build/$preset" "$@" 2>&1 | each_line build_line ||
        status=$?
    progress_end
    return "$status"
}

dist_of() { if [[ $1 == bench ]]; then echo "$root/build/bench/dist"; else echo "$root/dist/$1"; fi; }

# install_copy PRESET: makes the folder that is registered in the preset's Wine and that everything run there uses, a
# copy of the installable one, so that what the DTM writes beside itself (its log.txt) stays out of what is shipped.
# Made afresh at each start: programs are linked to, data files copied, as a run may change those.
install_copy() {
    local dist installed=$root/build/$1/installed
    dist=$(dist_of "$1")
    rm -rf "$installed"
    mkdir -p "$installed" "$dist"
    rm -f "$dist/log.txt" # left there by runs before the copy was made
    (
        cd "$dist"
        find . -type f \( -name '*.dll' -o -name '*.exe' \) -exec cp --link --parents -t "$installed" {} +
        find . -type f ! -name '*.dll' ! -name '*.exe' -exec cp --parents -t "$installed" {} +
    )
    export TARNO_REGISTERED_FOLDER=Z:$installed
}

start_virtual_display() {
    [[ -n ${xvfb:-} ]] && return
    local number
    exec {number}< <(exec Xvfb -displayfd 1 -screen 0 1600x1200x24 -nolisten tcp -noreset 2>/dev/null)
    xvfb=$!
    read -r -u "$number" number
    export DISPLAY=:$number
    # Xlib reads the resource files again on every query while it has no resources at all, as on a bare server.
    export XENVIRONMENT=/dev/null
}

stop_wine() {
    [[ -n ${WINEPREFIX_IN_USE:-} ]] || return 0
    WINEPREFIX=$WINEPREFIX_IN_USE wineserver -k 2>/dev/null || true
    WINEPREFIX=$WINEPREFIX_IN_USE wineserver -w 2>/dev/null || true
    exec {wine_lock}>&-
    WINEPREFIX_IN_USE=
}

clean_up() {
    stop_wine
    [[ -z ${xvfb:-} ]] || kill "$xvfb" 2>/dev/null || true
}
trap clean_up EXIT

# set_up_wine32: the 32-bit Wine is unpacked on its first use, which shows how far that has come.
set_up_wine32() {
    mkdir -p "$root/build/x86"
    "$root/scripts/lib/wine32" --version >"$root/build/x86/wine32.log"
}

# new_prefix: Wine's Windows folders and registry in $WINEPREFIX, set as the pictures of the pages are drawn.
new_prefix() {
    "$WINE" wineboot --init &&
        "$WINE" reg add 'HKCU\Control Panel\Desktop' /v FontSmoothing /d 2 /f &&
        wineserver -w
}

# start_wine PRESET: afterwards "$WINE" runs that preset's programs, with its components registered from
# build/PRESET/installed.
start_wine() {
    local preset=$1 dll components=()
    stop_wine
    [[ -n ${DISPLAY:-} ]] || start_virtual_display
    export WINEPREFIX=$root/build/$preset/wine WINEDEBUG=${WINEDEBUG:--all} LC_ALL=C.UTF-8
    export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d;winemenubuilder.exe=d"
    export WINE=wine
    [[ $preset != x86 ]] || { WINE=$root/scripts/lib/wine32 && set_up_wine32; } || return

    mkdir -p "$WINEPREFIX"
    exec {wine_lock}>"$WINEPREFIX.lock"
    flock "$wine_lock"
    WINEPREFIX_IN_USE=$WINEPREFIX
    if [[ ! -e $WINEPREFIX/ready ]]; then
        step "Preparing Wine for $preset"
        quietly_showing "making its Windows folders and registry in build/$preset/wine (once)" "$preset/wine.log" \
            new_prefix || return
        touch "$WINEPREFIX/ready"
    fi
    # Keep the server up between programs: a cold start takes seconds.
    wineserver --persistent=120 {wine_lock}>&-

    install_copy "$preset"
    for dll in testbed/Fdt100 OrviskSatellite_01 OrviskSatellite_02 Trn610DTM Trn610GUI; do
        dll=$root/build/$preset/installed/$dll.dll
        [[ ! -e $dll ]] || components+=("Z:${dll//\//\\}")
    done
    register "$preset" "${components[@]}"
}

# register PRESET DLL...: registers the DLLs in the preset's Wine.
register() {
    local preset=$1
    shift
    quietly "$preset/wine.log" "$WINE" regsvr32 /s "$@" {wine_lock}>&- && return
    # Under heavy load Wine now and then fails to start the registration program at all; only that is tried again.
    if grep -q 'ShellExecuteEx failed: Internal error' "$root/build/$preset/wine.log"; then
        echo "Wine could not start the registration (ShellExecuteEx failed: Internal error); trying once more." >&2
        quietly "$preset/wine.log" "$WINE" regsvr32 /s "$@" {wine_lock}>&- && return
    fi
    echo "The $preset components could not be registered." >&2
    return 1
}

# run_program PROGRAM [ARGUMENT...]: Wine's background processes would hold a pipe open, so output goes through a file.
run_program() {
    local log status=0
    log=$(mktemp)
    "$WINE" "$@" >"$log" 2>&1 </dev/null || status=$?
    tr -d '\r' <"$log"
    rm -f "$log"
    return "$status"
}
