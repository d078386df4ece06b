#!/usr/bin/env bash
# Brings each translations/mervane_LANGUAGE.ts up to date with the texts of src/: new texts are added
# unfinished for the translator, texts no longer in the code are dropped. Line numbers are left
# out, so that a change of code that moves a text does not change the files.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lupdate="${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}"
for ts in "$root"/translations/mervane_*.ts; do
  language="$(basename "$ts" .ts)"
  language="${language#mervane_}"
  "$lupdate" -silent -locations none -no-obsolete -source-language en -target-language "$language" "$root/src" -ts "$ts"
done
