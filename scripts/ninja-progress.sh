#!/usr/bin/env bash
# Reads ninja's output off a terminal (one "[N/M] ..." line per step) and
# writes a line of progress every 5 % of the steps ("build: 35 % (1234/3525
# steps)") and at the last one; every other line (warnings, errors, ninja's
# own words) is written as it comes. Usage: ninja ... | ninja-progress.sh
exec awk '
  /^\[[0-9]+\/[0-9]+\] / {
    split (substr ($1, 2, length ($1) - 2), a, "/")
    n = a[1] + 0; t = a[2] + 0
    p = t > 0 ? int (100 * n / t) : 100
    if (n == t || p >= shown + 5) {
      printf "build: %d %% (%d/%d steps)\n", p, n, t
      shown = p - p % 5
      fflush ()
    }
    next
  }
  { print; fflush () }
'
