# How scripts/bench reads what a benchmark program prints: a line "name value limit" for each figure, among others.

# A decimal number, as a figure and its limit are printed; nan, inf and the like are not.
figure_number='^[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?$'

# read_figure LINE: false unless LINE is a figure. Sets figure_name, figure_value, figure_limit; figure_ratio, 1 for a
# ratio (a figure named ..._to_... or ..._over_..., two times taken in turn) and empty for any other; and
# figure_state: within its limit, over it, or unreadable when the value or the limit is no number. Every limit is an
# upper one, which a figure that is no number can be neither under nor over.
read_figure() {
    [[ $1 =~ ^([a-z0-9_]+)\ ([^ ]+)\ ([^ ]+)$ ]] || return 1
    # Taken at once: every later match replaces BASH_REMATCH.
    figure_name=${BASH_REMATCH[1]} figure_value=${BASH_REMATCH[2]} figure_limit=${BASH_REMATCH[3]}
    figure_ratio=
    [[ ! $figure_name =~ _(to|over)_ ]] || figure_ratio=1
    if ! [[ $figure_value =~ $figure_number && $figure_limit =~ $figure_number ]]; then
        figure_state=unreadable
    elif awk -v value="$figure_value" -v limit="$figure_limit" 'BEGIN { exit !(value + 0 > limit + 0) }'; then
        figure_state=over
    else
        figure_state=within
    fi
}
