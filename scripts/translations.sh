#!/bin/sh
# Checks the translations against the sources: fails on an entry that is unfinished, empty, no
# longer in the sources or missing a placeholder of its English text, on a text of the sources
# that a translation file does not have yet, and on an entry left as its English text unless
# translations/same_as_english.txt allows it ("LANGUAGE|text", "*" for every language).
# Needs lupdate (Debian: qt6-l10n-tools); LUPDATE names another one. The files themselves are
# never changed: lupdate works on copies.
set -eu
cd "$(dirname "$0")/.."
lupdate="${LUPDATE:-}"
if [ -z "$lupdate" ]; then
    for candidate in lupdate-qt6 /usr/lib/qt6/bin/lupdate lupdate; do
        if command -v "$candidate" >/dev/null 2>&1; then
            lupdate="$candidate"
            break
        fi
    done
fi
[ -n "$lupdate" ] || { echo "translations: lupdate not found" >&2; exit 2; }

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cp translations/cardwright_*.ts "$tmp/"
# On the copies lupdate adds what the sources have and the files lack, as unfinished, and marks
# what the files have and the sources no longer do as vanished.
"$lupdate" -silent -I . -locations none -tr-function-alias \
    QT_TRANSLATE_NOOP+=CW_TEXT,QT_TRANSLATE_N_NOOP+=CW_COUNTED \
    app core games session solver store ui -ts "$tmp"/cardwright_*.ts

awk -v allowedFile=translations/same_as_english.txt '
function escape(s) {
    gsub(/&/, "\\&amp;", s)
    gsub(/</, "\\&lt;", s)
    gsub(/>/, "\\&gt;", s)
    gsub(/"/, "\\&quot;", s)
    gsub(/\047/, "\\&apos;", s)
    return s
}
function inner(block, tag,    start, rest) {
    start = index(block, "<" tag)
    if (start == 0) return ""
    rest = substr(block, start)
    rest = substr(rest, index(rest, ">") + 1)
    return substr(rest, 1, index(rest, "</" tag ">") - 1)
}
function fail(what, source) {
    if (length(source) > 70) source = substr(source, 1, 67) "..."
    gsub(/\n/, "\\n", source)
    printf "%s: %s: %s: \"%s\"\n", file, context, what, source
    bad = 1
}
function check(block,    source, text, forms, form, k, n) {
    source = inner(block, "source")
    if (block ~ /type="unfinished"/) fail("unfinished or missing", source)
    if (block ~ /type="(vanished|obsolete)"/) fail("no longer in the sources", source)
    if (block ~ /<numerusform/) {
        forms = inner(block, "translation")
        n = 0
        while ((k = index(forms, "<numerusform")) > 0) {
            forms = substr(forms, k)
            form = inner(forms, "numerusform")
            forms = substr(forms, index(forms, "</numerusform>") + 14)
            n++
            if (form == "") fail("a plural form is empty", source)
        }
        return
    }
    text = inner(block, "translation")
    if (text == "") {
        if (block !~ /type="unfinished"/) fail("empty", source)
        return
    }
    if (text == source && !((language SUBSEP source) in allowed) && !(("*" SUBSEP source) in allowed))
        fail("left in English", source)
    for (k = 1; k <= 9; k++)
        if (index(source, "%" k) > 0 && index(text, "%" k) == 0) fail("lacks %" k, source)
}
BEGIN {
    while ((getline line < allowedFile) > 0) {
        if (line ~ /^#/ || line == "") continue
        split(line, part, "|")
        allowed[part[1], escape(substr(line, length(part[1]) + 2))] = 1
    }
}
FNR == 1 {
    file = FILENAME
    sub(/.*\//, "", file)
    language = file
    sub(/^cardwright_/, "", language)
    sub(/\.ts$/, "", language)
}
/<name>/ { context = inner($0, "name") }
/<message/ { block = "" }
{ block = block $0 "\n" }
/<\/message>/ { check(block) }
END { exit bad }
' "$tmp"/cardwright_*.ts
