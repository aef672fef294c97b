#!/usr/bin/env bash
# Fails when a catalog in translations/ lacks a translation of a text the
# sources mark for translation: the catalogs are refreshed from the sources in
# a scratch copy (lupdate), then every entry must be finished.
#   tools/check-translations.sh
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
lupdate=$(command -v lupdate6 || true)
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$top"/translations/brisquander_*.ts "$scratch/"
mapfile -t sources < <(cd "$top" && find app settings onboarding diagnostics switcher surfaces windows cards \
  preferences platform -name '*.cpp' -o -name '*.h' | sort)
(cd "$top" && "$lupdate" -silent -no-obsolete -locations none -I "$top" "${sources[@]}" -ts "$scratch"/*.ts) \
  2>"$scratch/lupdate.log"
bad=0
# tr() in a class without Q_OBJECT looks its texts up under the base class's
# name at run time, so they would never be found.
if grep -E "lacks Q_OBJECT|Cannot invoke tr\(\)" "$scratch/lupdate.log"; then
  echo "mark these texts with QCoreApplication::translate or Q_DECLARE_TR_FUNCTIONS"
  bad=1
fi
for ts in "$scratch"/brisquander_*.ts; do
  name=$(basename "$ts")
  missing=$(python3 - "$ts" <<'PY'
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
for ctx in root.iter("context"):
    for m in ctx.iter("message"):
        t = m.find("translation")
        forms = list(t.iter("numerusform")) if t is not None else []
        empty = t is None or (not (t.text or "").strip() and not any((f.text or "").strip() for f in forms))
        if t is None or t.get("type") == "unfinished" or empty:
            print(ctx.findtext("name"), "|", m.findtext("source"))
PY
)
  if [ -n "$missing" ]; then
    bad=1
    echo "$name: $(echo "$missing" | wc -l) texts without a translation, e.g.:"
    echo "$missing" | head -5 | sed 's/^/    /'
  fi
done
[ $bad -eq 0 ] && echo "every catalog is complete"
exit $bad
