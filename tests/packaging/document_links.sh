#!/usr/bin/env bash
# Every link of the shipped documents leads to a file of the checkout, and every document that
# the README links is one of those shipped.
#   document_links.sh SOURCE_DIR DOCUMENT...
set -euo pipefail
root=$1
shift
fail=0
for document in "$@"; do
  folder=$(dirname "$root/$document")
  # Markdown links [text](target), without a web address or an anchor within the page.
  while IFS= read -r target; do
    target=${target%%#*}
    [ -n "$target" ] || continue
    if [ ! -e "$folder/$target" ]; then
      echo "FAIL: $document links $target, which does not exist" >&2
      fail=1
    fi
    if [ "$document" = README.md ] && [[ $target == *.md ]]; then
      linked=$(realpath --relative-to="$root" "$folder/$target")
      if [[ " $* " != *" $linked "* ]]; then
        echo "FAIL: the README links $linked, which the package does not ship" >&2
        fail=1
      fi
    fi
  done < <(grep -o '\](\([^)]*\))' "$root/$document" | sed 's/^](\(.*\))$/\1/' | grep -v '^[a-z]*://')
done
exit "$fail"
