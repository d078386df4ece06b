#!/usr/bin/env bash
# Checks that translations/mervane_LANGUAGE.ts hold every text of src/: lupdate, run over the tree
# into a copy of each file (as scripts/update-translations.sh runs it), must add no text. Names
# each text missing and fails when there is one; scripts/update-translations.sh adds them. Each
# text must also be translated: a translation left unfinished is named and fails too.
# Usage: check-translations.sh [LUPDATE]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lupdate="${1:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

status=0
for ts in "$root"/translations/mervane_*.ts; do
  copy="$scratch/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent -locations none -no-obsolete "$root/src" -ts "$copy"
  # The texts as (context, source, comment); control characters are written as <byte> elements.
  python3 - "$ts" "$copy" <<'PYTHON' || status=1
import sys
import xml.etree.ElementTree as ET

def text(element):
    if element is None:
        return ""
    value = element.text or ""
    for child in element:
        if child.tag == "byte":
            value += chr(int(child.get("value").lstrip("x"), 16))
        value += child.tail or ""
    return value

def texts(path):
    found = set()
    for context in ET.parse(path).getroot().iter("context"):
        name = text(context.find("name"))
        for message in context.iter("message"):
            found.add((name, text(message.find("source")), text(message.find("comment"))))
    return found

def unfinished(path):
    found = []
    for context in ET.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            if message.find("translation").get("type") == "unfinished":
                found.append((text(context.find("name")), text(message.find("source"))))
    return found

committed, updated = sys.argv[1], sys.argv[2]
missing = sorted(texts(updated) - texts(committed))
for context, source, comment in missing:
    note = f" ({comment})" if comment else ""
    print(f"{committed}: missing {context}: {source!r}{note}")
untranslated = unfinished(committed)
for context, source in untranslated:
    print(f"{committed}: not translated {context}: {source!r}")
sys.exit(1 if missing or untranslated else 0)
PYTHON
done
if [ "$status" -ne 0 ]; then
  echo "Texts of src/ are missing from the translations (run scripts/update-translations.sh) or not translated"
fi
exit "$status"
