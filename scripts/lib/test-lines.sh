# How scripts/test reads what ctest says while it runs the tests, for its status line and its summary.
#
# ctest ends a test with a counted line (" 3/11 Test  #6: Suite.Test ....   Passed    0.52 sec"). A test that may be
# tried again (--repeat until-pass:2) and fails gets that counted line for its first try, then a new "Start" line, and
# for its second try a line without the count ("    Test  #6: Suite.Test ...").

# test_lines_start [TOTAL]: forgets the tests of an earlier run; TOTAL is how many there are, as far as is known.
test_lines_start() {
    tests_since=$SECONDS tests_started='' tests_done=0 tests_total=${1:-} tests_again=0
    tests_failing=() tests_running=()
}
declare -A tests_failing tests_running

# test_line [LINE]: what ctest says, less what a person need not read; a finished test moves the status line on.
# Keeps in tests_failing the tests whose latest try failed, in tests_running those started and not yet ended (each as
# "SECONDS NAME", when it started), and in tests_again how many passed only on their second try.
test_line() {
    if (($#)); then
        local line=$1
        if [[ $line =~ ^\ *([0-9]+)/([0-9]+)\ Test\ +#([0-9]+): ]]; then
            tests_done=${BASH_REMATCH[1]} tests_total=${BASH_REMATCH[2]}
            unset "tests_running[${BASH_REMATCH[3]}]"
            test_result "${BASH_REMATCH[3]}" "$line" || return 0
        elif [[ $line =~ ^\ +Test\ +#([0-9]+): ]]; then
            # A second try, shown whatever its end, as the first one's failure was.
            local number=${BASH_REMATCH[1]}
            unset "tests_running[$number]"
            test_result "$number" "$line" show || true
            [[ -n ${tests_failing[$number]:-} ]] || ((++tests_again))
            return 0
        elif [[ $line =~ ^\ +Start\ +([0-9]+):\ (.*)$ ]]; then
            tests_started=1
            tests_running[${BASH_REMATCH[1]}]="$SECONDS ${BASH_REMATCH[2]}"
        elif ! [[ -z $line || $line =~ ^(Test\ project|Internal\ ctest|[0-9]+%\ tests\ passed|Total\ Test\ time|Errors\ while\ running\ CTest) ]]; then
            show_line "$line"
            return 0 # the status line comes back with the next test or second
        fi
    fi
    local status="finding the tests"
    [[ -z $tests_started ]] || status="$tests_done of ${tests_total:-?} tests done"
    ((${#tests_failing[@]} == 0)) || status+=", ${#tests_failing[@]} failed"
    elapsed "$tests_since"
    progress "$status, $elapsed$(running_tests)"
}

# running_tests: the test that has run longest of those still running, as the end of the status line.
running_tests() {
    ((${#tests_running[@]} > 0)) || return 0
    local since name
    read -r since name < <(printf '%s\n' "${tests_running[@]}" | sort -n)
    elapsed "$since"
    printf '; running %s for %s' "$name" "$elapsed"
    ((${#tests_running[@]} == 1)) || printf ' and %d more' $((${#tests_running[@]} - 1))
}

# test_result NUMBER LINE [show]: takes a test's result; false when it showed the line, which it does for a failure,
# and for a pass when asked.
test_result() {
    if [[ $2 =~ \ Passed\ +[0-9.]+\ sec$ ]]; then
        unset "tests_failing[$1]"
        [[ -z ${3:-} ]] || { show_line "$2"; return 1; }
    else
        tests_failing[$1]=1
        show_line "$2"
        return 1
    fi
}
