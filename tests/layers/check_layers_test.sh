#!/usr/bin/env bash
# The layer check passes a tree that keeps the layers and fails each kind of planted include.
set -euo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/tools/check_layers.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree" "$tree.out"' EXIT

plant() {  # plant FILE INCLUDE: a fresh tree with one file holding one include
    rm -rf "$tree"/*
    mkdir -p "$tree/engine/scene" "$tree/engine/ui" "$tree/game/core" "$(dirname "$tree/$1")"
    echo '#include "engine/scene/world.hpp"' >"$tree/engine/ui/button.cpp"
    echo '#include "engine/ui/button.hpp"' >"$tree/game/core/menu.cpp"
    echo "#include \"$2\"" >"$tree/$1"
}

expect() {  # expect pass|fail WHAT
    if "$check" "$tree" >"$tree.out" 2>&1; then result=pass; else result=fail; fi
    if [ "$result" != "$1" ]; then
        echo "expected the check to $1 on $2, it did not:"
        cat "$tree.out"
        exit 1
    fi
}

plant engine/scene/world.cpp engine/core/log.hpp
expect pass "a tree that keeps the layers"
plant engine/scene/world.cpp game/core/balances.hpp
expect fail "the engine including the game"
plant engine/scene/world.cpp engine/ui/button.hpp
expect fail "a lower engine module including a higher one"
plant engine/widgets/knob.cpp engine/core/log.hpp
expect fail "an engine module missing from the layer list"
plant game/core/menu.cpp tests/support/test_world.hpp
expect fail "the game including the tests"
echo "check_layers: every case as expected"
