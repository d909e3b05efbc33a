# How the scripts say what they are doing. A long step shows how far it has come: on a terminal in one status line
# that is written over, in a log (CI) as a plain line at most every half minute.

step() { echo "== $*" >&2; }

progress_every=30
progress_columns=
if [[ -t 2 && ${TERM:-dumb} != dumb ]]; then
    progress_columns=$(tput cols 2>/dev/null || echo 80)
    ((progress_columns > 10)) || progress_columns=10
fi
progress_shown=
progress_logged=$SECONDS

# progress TEXT: how far the step has come now.
progress() {
    if [[ -n $progress_columns ]]; then
        [[ $progress_shown != "$1" ]] || return 0
        # A line longer than the terminal would wrap, and the next one could not write over it.
        printf '\r\e[K   %s' "${1:0:progress_columns-4}" >&2
        progress_shown=$1
    elif ((SECONDS - progress_logged >= progress_every)); then
        echo "   $1" >&2
        progress_logged=$SECONDS
    fi
}

# progress_clear: takes the status line away, before other output comes.
progress_clear() {
    [[ -z $progress_shown ]] || printf '\r\e[K' >&2
    progress_shown=
}

# progress_start: the next line for a log comes half a minute after this.
progress_start() { progress_logged=$SECONDS; }

# progress_end [TEXT]: the step is over; TEXT, if any, stays as a line of its own.
progress_end() {
    # The status line may have been written by a subshell, at the end of a pipe.
    [[ -z $progress_columns ]] || printf '\r\e[K' >&2
    progress_shown=
    [[ -z ${1:-} ]] || echo "   $1" >&2
}

# elapsed SINCE: sets $elapsed to the time since SINCE (a value of SECONDS), as a person says it.
elapsed() {
    local seconds=$((SECONDS - $1))
    if ((seconds < 60)); then elapsed="$seconds s"; else elapsed="$((seconds / 60)) min $((seconds % 60)) s"; fi
}

# each_line HANDLER: calls HANDLER with every line of the input, and without an argument at least every second while
# no line comes, so that a status line keeps going while a long test or download runs.
each_line() {
    local handler=$1 part line=
    while :; do
        if IFS= read -r -t 1 part; then
            "$handler" "$line$part"
            line=
        elif (($? > 128)); then
            line+=$part # the beginning of a line that is still on its way
            "$handler"
        else
            [[ -z $line$part ]] || "$handler" "$line$part"
            return 0
        fi
    done
}

# show_line TEXT: a line of output, without the status line in the way.
show_line() {
    progress_clear
    printf '%s\n' "$1"
}

# apt_line [LINE]: for each_line, behind apt-get -q: keeps what apt-get says in $apt_log, and shows how many package
# lists and packages it has downloaded, and how many packages it has unpacked and set up. Empty apt_total before.
apt_line() {
    (($#)) || return 0
    printf '%s\n' "$1" >>"$apt_log"
    local stage
    if [[ $1 =~ ([0-9]+)\ newly\ installed ]]; then
        apt_total=${BASH_REMATCH[1]} apt_stage= # the package lists that came before are not among them
    elif [[ $1 =~ ^Need\ to\ get\ ([0-9.,]+\ [kMG]?B) ]]; then
        progress_end "downloading $apt_total packages, ${BASH_REMATCH[1]}"
    elif [[ $1 =~ ^Get:[0-9]+\ [^\ ]+\ ([^[]*) ]]; then
        # A list is named by its index ("InRelease", "main amd64 Packages"), a package by name, architecture and
        # version, all in small letters.
        if [[ ${BASH_REMATCH[1]} =~ (^|\ )[A-Z] ]]; then apt_counted lists; else apt_counted downloaded; fi
    elif [[ $1 =~ ^Unpacking\  ]]; then
        apt_counted unpacked
    elif [[ $1 =~ ^Setting\ up\  ]]; then
        apt_counted "set up"
    fi
}

# apt_counted STAGE: one more package list downloaded ("lists"), or package downloaded, unpacked or set up.
apt_counted() {
    [[ $1 == "${apt_stage:-}" ]] || apt_stage=$1 apt_count=0
    local count=$((++apt_count)) plural=s
    ((count != 1)) || plural=
    if [[ $1 == lists ]]; then
        progress "$count package list$plural downloaded"
    elif [[ -n ${apt_total:-} ]]; then
        progress "$count of $apt_total packages $1"
    else
        progress "$count package$plural $1"
    fi
}
