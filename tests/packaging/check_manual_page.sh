#!/usr/bin/env bash
# The manual page the build makes: every option and variable that `velorapay --help` names is
# described in it, and man formats it without a warning (as Debian's package checker does).
#   check_manual_page.sh PROGRAM PAGE
set -euo pipefail
page=$2
help=$("$1" --help)
missing=0
for option in $(grep -o -- '--[a-z][a-z-]*' <<<"$help" | sort -u); do
  # roff writes each hyphen of an option as \-
  grep -qF -- "${option//-/\\-}" "$page" || { echo "not in the manual page: $option" >&2; missing=1; }
done
for variable in $(grep -o 'VELORAPAY_[A-Z_]*' <<<"$help" | sort -u); do
  grep -qw "$variable" "$page" || { echo "not in the manual page: $variable" >&2; missing=1; }
done
((!missing)) || exit 1
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "$warnings" >&2; exit 1; }
echo "manual page describes every option and variable of --help"
