# What the scripts share: installing the tools, building, and a Wine with a screen to run things in.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/lib/progress.sh"

# The scripts' name, as their messages begin.
script=scripts/${0##*/}
# The processes that hold the locks of hold_lock, ended with the script, each as own records it.
lock_holders=()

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

# refuse TEXT: ends with status 2, before anything is done, with what is wrong with the arguments and how the script is
# called, as the lines of the comment at its top that show a call say it. help_says may say what --help adds; set
# empty, for a script whose arguments are another program's, it leaves --help unmentioned.
refuse() {
    {
        printf '%s: %s\nUsage:\n' "$script" "$1"
        sed -n '2,/^[^#]/s/^#   /  /p' "$0"
        [[ -z ${help_says-what it does} ]] || printf '%s --help says %s.\n' "$script" "${help_says-what it does}"
    } >&2
    exit 2
}

# take_at_most COUNT WHAT ARGUMENT...: refuses the arguments when there are more than COUNT of them; WHAT says what the
# script takes. Quietly leaving one out would leave the user to find out which of them counted.
take_at_most() {
    local most=$1 what=$2
    shift 2
    (($# <= most)) || refuse "\"${*:most+1:1}\" is one argument too many: it takes $what."
}

# check_architecture HOW VALUE: ends with status 2 unless VALUE names one of the two builds; HOW is where it was
# given. Before anything is configured: CMake would leave a build folder for a name that it does not know.
check_architecture() {
    [[ $2 == x86 || $2 == x64 ]] && return
    echo "$script: $1 names no architecture: there are x86 (the product, 32-bit) and x64 (64-bit, for the tests)." >&2
    exit 2
}

# check_jobs: ends with status 2 unless JOBS, when it is set, is a number of jobs. Before anything is configured: ninja
# and ctest would each say it in words of their own, or take it for no limit at all.
check_jobs() {
    [[ -z ${JOBS:-} || $JOBS =~ ^[1-9][0-9]*$ ]] && return
    echo "$script: JOBS=$JOBS is no number of jobs: it takes a whole number from 1, such as JOBS=4." >&2
    exit 2
}

# take_lock FD FILE DOING: locks FILE, open on FD, against the other scripts of this clone, and writes in it who holds
# it and what it is doing with it, as DOING says ("builds in build/x64"). While another script holds it, says so.
take_lock() {
    local fd=$1 file=$2 holder since=$SECONDS
    if ! flock -n "$fd"; then
        holder=$(<"$file")
        echo "   Waiting while ${holder:-another script of this clone uses ${file#"$root/"}}." >&2
        progress_start
        until flock -w 1 "$fd"; do
            elapsed "$since"
            progress "waiting, $elapsed"
        done
        elapsed "$since"
        progress_end "waited $elapsed"
    fi
    printf '%s (process %d) %s\n' "$script" "$$" "$3" >"$file"
}

# hold_lock FILE: locks FILE until this script ends, or fails at once when another holds it. The lock is held by a
# process of its own, which ends with the script: a program that the script starts and that outlives it, such as
# Wine's server, would otherwise keep the lock after the script is gone. That process keeps none of the script's
# other files open, and so holds none of its other locks.
hold_lock() {
    local answer= reply holder
    exec {reply}< <(
        for open in /proc/$BASHPID/fd/*; do
            open=${open##*/}
            ((open <= 2)) || eval "exec $open>&-" 2>/dev/null || true
        done
        exec flock -n -o "$1" -c "echo taken; exec tail --pid=$$ -f /dev/null >/dev/null" 2>/dev/null
    )
    holder=$!
    read -r -u "$reply" answer || true
    exec {reply}<&-
    [[ $answer == taken ]] || return 1
    # Only now: a holder that did not get the lock has ended, and its number is free for any other process.
    own "$holder"
    lock_holders+=("$owned")
}

# identity PID: whose child the process PID is and when it started, "PARENT START", or nothing when there is no such
# process. Together with the number they tell the process that this script started from one that has since been
# given its number: numbers come round again within minutes on a busy machine.
identity() {
    local stat fields
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 0
    # The command's name, in brackets, may hold spaces and brackets of its own; the fields after it are numbers.
    read -r -a fields <<<"${stat##*) }"
    echo "${fields[1]} ${fields[19]}"
}

# own PID: records in owned "PID PARENT START", by which end_own knows the process again, for a process that this
# shell has just started and that still runs.
own() { owned="$1 $(identity "$1")"; }

# end_own RECORD...: ends each process that own recorded, if it still is the one that this script started: one that
# has ended may have left its number to any other process on the machine, and this script may run as root.
end_own() {
    local record now
    for record; do
        now=$(identity "${record%% *}")
        [[ -z $now || $now != "${record#* }" ]] || kill "${record%% *}" 2>/dev/null || true
    done
}

# is_held FILE: whether a script holds FILE with hold_lock now.
is_held() { ! flock -n "$1" true 2>/dev/null; }

# take_cpu: keeps this script and what it starts to one CPU that no other bench on this machine keeps to, the first
# such of those that it may use, and sets cpu to it. Two benches on one CPU would each measure the other's work, so
# while every CPU is held it waits, and says so.
take_cpu() {
    local locks=${TMPDIR:-/tmp}/tarno-bench-cpus allowed range since=$SECONDS first=1
    local -a candidates=()
    mkdir -p "$locks"
    allowed=$(taskset -pc $$ | sed -E 's/.*: //')
    for range in ${allowed//,/ }; do
        if [[ $range == *-* ]]; then
            candidates+=($(seq "${range%-*}" "${range#*-}"))
        else
            candidates+=("$range")
        fi
    done
    while :; do
        for cpu in "${candidates[@]}"; do
            if hold_lock "$locks/$cpu.lock"; then
                ((first)) || progress_end "waited $elapsed"
                taskset -pc "$cpu" $$ >/dev/null
                return
            fi
        done
        if ((first)); then
            echo "   Waiting while other benches hold every CPU that this one may use (${allowed})." >&2
            progress_start
            first=0
        fi
        sleep 1
        elapsed "$since"
        progress "waiting for a CPU, $elapsed"
    done
}

# lock_build PRESET: takes the lock of the preset's build folder, unless this script holds it already, until
# unlock_build or the script's end: two builds in one folder at once break each other's files.
lock_build() {
    [[ ${build_locked:-} != "$1" ]] || return 0
    unlock_build
    mkdir -p "$root/build/$1"
    exec {build_lock}>>"$root/build/$1/build.lock"
    take_lock "$build_lock" "$root/build/$1/build.lock" "builds in build/$1"
    build_locked=$1
}

unlock_build() {
    [[ -n ${build_locked:-} ]] || return 0
    exec {build_lock}>&-
    build_locked=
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

# follow PID TEXT [LOG]: until the background process PID ends, the status line shows TEXT, how long it has run, and the
# last line of the file LOG, if any: where a program that works for long by itself says how far it has come. Returns
# the process's status, and leaves in elapsed the time that it took.
follow() {
    local pid=$1 text=$2 log=${3:-} since=$SECONDS said status=0
    progress_start
    while kill -0 "$pid" 2>/dev/null; do
        elapsed "$since"
        said=
        # The program's own shell may not have made its log yet when the first look comes.
        [[ -z $log || ! -e $log ]] || said=$(tail -n 1 "$log" | tr -d '\r')
        progress "$text $elapsed${said:+: $said}"
        sleep 0.5
    done
    wait "$pid" || status=$?
    elapsed "$since"
    return "$status"
}

# progress_after STATUS: ends the status line of what follow followed, with how it ended and how long it took.
progress_after() {
    progress_end "$( (($1 == 0)) && echo done || echo failed) after $elapsed"
}

# quietly_showing TEXT LOG COMMAND...: quietly, with TEXT and the time that it has taken in the status line meanwhile,
# for a command that says nothing for long.
quietly_showing() {
    local text=$1 status=0
    shift
    quietly "$@" &
    follow $! "$text," || status=$?
    progress_after "$status"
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

# configure PRESET: with the lock of its build folder, which the caller may let go once it has built.
configure() {
    lock_build "$1"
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
    unlock_build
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
    own $!
    xvfb=$owned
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
    end_own "${lock_holders[@]}" ${xvfb:+"$xvfb"}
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

# start_wine PRESET [afresh]: afterwards "$WINE" runs that preset's programs, with its components registered from
# build/PRESET/installed. The Wine is the script's alone until it ends or starts another; wine_use may say what it
# does there, for those that wait for it. With afresh, a server that an earlier script left running is stopped once
# the Wine is the script's, so that the one that serves its programs starts from this script, on the CPUs that it
# keeps to; stopped before, it would take with it the programs of a script that still uses that Wine.
start_wine() {
    local preset=$1 afresh=${2:-} dll components=()
    stop_wine
    [[ -n ${DISPLAY:-} ]] || start_virtual_display
    export WINEPREFIX=$root/build/$preset/wine WINEDEBUG=${WINEDEBUG:--all} LC_ALL=C.UTF-8
    export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d;winemenubuilder.exe=d"
    export WINE=wine
    [[ $preset != x86 ]] || { WINE=$root/scripts/lib/wine32 && set_up_wine32; } || return

    mkdir -p "$WINEPREFIX"
    exec {wine_lock}>>"$WINEPREFIX.lock"
    take_lock "$wine_lock" "$WINEPREFIX.lock" "${wine_use:-runs programs in the Wine of build/$preset}"
    WINEPREFIX_IN_USE=$WINEPREFIX
    if [[ -n $afresh ]]; then
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
    fi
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

# run_program_showing LOG PROGRAM [ARGUMENT...]: run_program for a program that works by itself for long: the last line
# of its standard error, which says how far it has come, stands in the status line meanwhile, and the whole goes to
# build/LOG, whose end is shown when the program fails.
run_program_showing() {
    local log=$root/build/$1 output status=0
    shift
    output=$(mktemp)
    mkdir -p "$(dirname "$log")"
    "$WINE" "$@" >"$output" 2>"$log" </dev/null &
    follow $! "running for" "$log" || status=$?
    progress_after "$status"
    tr -d '\r' <"$output"
    rm -f "$output"
    if ((status != 0)) && [[ -s $log ]]; then
        echo "The end of ${log#"$root/"}, where its standard error went:" >&2
        tail -n 10 "$log" | tr -d '\r' >&2
    fi
    return "$status"
}
