#!/bin/sh
# Checks the include matrix of the layers, so that a header pulled in from the wrong side fails at
# once instead of tying the layers together silently:
#   app -> ui -> session -> solver -> (games, store) -> core
# games/ and store/ do not include each other, the family files of games/ include neither the
# catalogue nor the dispatch, nothing below ui/ includes the toolkit, and within a folder no two
# files include each other, directly or round a circle. Prints each offending line and fails.
# Plain sh and awk only: it runs first in CI, before anything is installed.
set -eu
cd "$(dirname "$0")/.."

# shellcheck disable=SC2046
awk '
function allowed(from, to) {
    if (from == to) return 1
    if (from == "app") return to ~ /^(ui|session|solver|games|store|core)$/
    if (from == "ui") return to ~ /^(session|solver|games|store|core)$/
    if (from == "session") return to ~ /^(solver|games|store|core)$/
    if (from == "solver") return to ~ /^(games|store|core)$/
    if (from == "games" || from == "store") return to == "core"
    return 0
}
function unit(path) {
    sub(/\.(h|cpp)$/, "", path)
    return path
}
function fail(msg) {
    printf "%s:%d: %s\n    %s\n", FILENAME, FNR, msg, $0
    bad = 1
}
{
    split(FILENAME, part, "/")
    folder = part[1]
}
/^[ \t]*#[ \t]*include[ \t]*</ {
    if (folder != "ui" && folder != "app" && $0 ~ /<(Q[A-Za-z]*|Qt[A-Za-z]*\/[^>]*)>/)
        fail("the toolkit is included below ui/")
    next
}
/^[ \t]*#[ \t]*include[ \t]*"/ {
    target = $0
    sub(/^[^"]*"/, "", target)
    sub(/".*$/, "", target)
    n = split(target, tpart, "/")
    if (n < 2) next
    to = tpart[1]
    if (!allowed(folder, to)) {
        fail(folder "/ may not include " to "/")
        next
    }
    if (folder == "games" && target ~ /^games\/(catalogue|dispatch)\.h$/ &&
        FILENAME !~ /^games\/(catalogue|dispatch)\.(h|cpp)$/)
        fail("only the catalogue and the dispatch include " target)
    if (folder == to) {
        from = unit(FILENAME)
        dest = unit(target)
        if (from != dest && !((from, dest) in edge)) {
            edge[from, dest] = FILENAME ":" FNR
            out[from] = out[from] " " dest
        }
    }
}
# Depth-first search for a circle among the files of one folder.
function visit(u,    list, k, i, v) {
    state[u] = 1
    k = split(out[u], list, " ")
    for (i = 1; i <= k; i++) {
        v = list[i]
        if (state[v] == 1) {
            printf "%s: %s includes %s, which leads back to it\n", edge[u, v], u, v
            bad = 1
        } else if (state[v] == 0) {
            visit(v)
        }
    }
    state[u] = 2
}
END {
    for (u in out)
        if (state[u] == 0) visit(u)
    if (bad) {
        print "layers: the include matrix is broken (see scripts/layers.sh)"
        exit 1
    }
}
' $(find app ui session solver games store core -name '*.h' -o -name '*.cpp' | LC_ALL=C sort)
