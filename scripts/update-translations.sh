#!/usr/bin/env bash
# Brings every language's translation sources (resources/translations/*.ts) up to the texts in the code:
# new texts are added unfinished, changed ones are marked for review, vanished ones become obsolete and are
# dropped. Translators run this after pulling, then edit only their language's two .ts files.
# Usage: scripts/update-translations.sh [LANGUAGE...]   (default: every language in resources/translations)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
folder=$root/resources/translations
lupdate=$(command -v lupdate || true)
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || { echo "lupdate not found: install qt6-l10n-tools" >&2; exit 1; }

# The languages Tessaly ships with; a new language is added here once, with its two files made by this script.
all_languages=(de fr es it pt_BR nl pl cs sv ru uk tr zh_CN ja ko ar)
if [ $# -gt 0 ]; then languages=("$@"); else languages=("${all_languages[@]}"); fi

list=$(mktemp -d)
trap 'rm -rf "$list"' EXIT
# Each program's sources, tests left out (their texts are never shown to users).
sources() {
    (cd "$root" && find "$@" \( -name tests -prune \) -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
}
sources app camera commands cursor news pointing settings platform/qt platform/camera >"$list/tessaly"
sources ostrevo >"$list/ostrevo"

for language in "${languages[@]}"; do
    for program in tessaly ostrevo; do
        (cd "$root" && "$lupdate" -silent -locations none -no-obsolete -no-ui-lines \
            -tr-function-alias QT_TRANSLATE_NOOP+=TESSALY_TRANSLATABLE \
            -target-language "$language" -source-language en \
            @"$list/$program" -ts "$folder/${program}_${language}.ts")
    done
done
