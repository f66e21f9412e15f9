#!/usr/bin/env bash
# The check of lent functions passes a module that takes only what its program lends, and
# fails one that takes a function the program keeps, naming it.
# Usage: check_lent_symbols_test.sh check-lent-symbols program takes-lent.so takes-kept.so
set -uo pipefail
check=$1 program=$2 takesLent=$3 takesKept=$4
bash "$check" "$takesLent" "$program" || { echo "FAIL: a module taking only lent functions was refused" >&2; exit 1; }
if said=$(bash "$check" "$takesKept" "$program" 2>&1); then
  echo "FAIL: a module taking a function the program keeps passed" >&2
  exit 1
fi
echo "$said"
grep -q "Kept(int)" <<<"$said" || { echo "FAIL: the function kept is not named" >&2; exit 1; }
grep -q "Lent(int)" <<<"$said" && { echo "FAIL: a lent function is named as missing" >&2; exit 1; }
echo "the module that takes a kept function is refused, and the function named"
