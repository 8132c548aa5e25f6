#!/usr/bin/env bash
# Fails on any #include that runs against the layers: the engine never includes the game,
# tools or tests; the game never includes tools or tests; inside the engine a module
# includes only itself and the modules listed before it here. This list is the one place
# the engine's order is written down (docs/architecture.md draws it).
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

ENGINE_LAYERS=(core math platform storage scene serial physics render anim audio particles ui window
               services components)

declare -A rank
for i in "${!ENGINE_LAYERS[@]}"; do rank[${ENGINE_LAYERS[$i]}]=$i; done

failures=0
fail() {
    echo "$1"
    failures=$((failures + 1))
}

# file:line:#include "path" for every quoted include under a folder.
includes_under() {
    grep -rHn --include='*.cpp' --include='*.hpp' --include='*.h' -E '^\s*#\s*include\s+"' "$1" |
        sed -E 's/^([^:]+):([0-9]+):\s*#\s*include\s+"([^"]+)".*/\1 \2 \3/'
}

while read -r file line target; do
    case "$target" in
        game/* | tools/* | tests/*) fail "$file:$line: the engine includes $target" ;;
        engine/*)
            from=${file#engine/} from=${from%%/*}
            to=${target#engine/} to=${to%%/*}
            if [ -z "${rank[$from]+x}" ]; then
                fail "$file:$line: engine/$from is not in the layer list of tools/check_layers.sh"
            elif [ -z "${rank[$to]+x}" ]; then
                fail "$file:$line: engine/$to is not in the layer list of tools/check_layers.sh"
            elif [ "${rank[$to]}" -gt "${rank[$from]}" ]; then
                fail "$file:$line: engine/$from includes $target, a layer above it"
            fi
            ;;
    esac
done < <(includes_under engine)

while read -r file line target; do
    case "$target" in
        tools/* | tests/*) fail "$file:$line: the game includes $target" ;;
    esac
done < <(includes_under game)

if [ "$failures" -gt 0 ]; then
    echo "$failures include(s) against the layers"
    exit 1
fi
echo "Layers hold: engine (${ENGINE_LAYERS[*]}), then game, then tools and tests"
