#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
# greektext on a large input: the peak memory and the throughput of each command, measured with
# /usr/bin/time -v, on the New Testament of ../shared/data repeated to the size asked for (and on
# its Greeklish, made by the tool itself, for to-greek). The input is written to a temporary
# folder and removed at the end.
#
#   bench/greektext_stream.sh [GREEKTEXT] [MEGABYTES] [COMMAND...]
#   bench/greektext_stream.sh build/release/bin/greektext 1024
#   bench/greektext_stream.sh build/release/bin/greektext 100 "search 1310" "to-greek --spell"
set -eu
tool=${1:-build/release/bin/greektext}
megabytes=${2:-1024}
[ $# -ge 2 ] && shift 2 || shift $#
source_dir=$(cd "$(dirname "$0")/.." && pwd)
text="$source_dir/../shared/data/polytonic_nt.txt"
if [ ! -r "$text" ]; then
    echo "skipped: $text is not beside this source tree" >&2
    exit 0
fi
if [ $# -eq 0 ]; then
    set -- "to-greeklish" "monotonic" "monotonic --orthographic" "unicode-to-markup" \
        "to-betacode" "isopsephy" "search 1310" "to-greek" "to-greek --spell"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The text repeated: a block of about 64 MB first, then the block until the size is reached.
bytes=$((megabytes * 1024 * 1024))
: > "$work/block"
while [ "$(stat -c %s "$work/block")" -lt $((64 * 1024 * 1024)) ] &&
    [ "$(stat -c %s "$work/block")" -lt "$bytes" ]; do
    cat "$text" >> "$work/block"
done
: > "$work/greek"
while [ "$(stat -c %s "$work/greek")" -lt "$bytes" ]; do
    cat "$work/block" >> "$work/greek"
done
rm "$work/block"
size=$(stat -c %s "$work/greek")

measure() { # name input command...
    name=$1
    input=$2
    shift 2
    /usr/bin/time -v -o "$work/time" "$@" < "$input" > /dev/null 2> "$work/err" ||
        { echo "$name failed: $(cat "$work/err")" >&2; return 0; }
    peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
    elapsed=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time")
    seconds=$(echo "$elapsed" | awk -F: '{ s = 0; for (i = 1; i <= NF; ++i) s = s * 60 + $i; print s }')
    inputBytes=$(stat -c %s "$input")
    awk -v n="$name" -v p="$peak" -v s="$seconds" -v b="$inputBytes" 'BEGIN {
        printf "%-26s %8.0f MB input  %7.1f MB peak  %7.1f s  %7.2f MB/s\n",
            n, b / 1048576, p / 1024, s, (s > 0 ? b / 1048576 / s : 0) }'
}

echo "greektext: $tool, input $((size / 1048576)) MB of the New Testament repeated"
for command in "$@"; do
    case $command in
    to-greeklish*)
        # shellcheck disable=SC2086
        measure "$command" "$work/greek" "$tool" $command
        ;;
    to-greek*)
        [ -f "$work/greeklish" ] || "$tool" to-greeklish < "$work/greek" > "$work/greeklish"
        # shellcheck disable=SC2086 # the command's words are its arguments
        measure "$command" "$work/greeklish" "$tool" $command
        ;;
    *)
        # shellcheck disable=SC2086
        measure "$command" "$work/greek" "$tool" $command
        ;;
    esac
done
