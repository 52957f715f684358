#!/usr/bin/env python3
"""Writes the panel's translations into translations/translation_<xx>.ts.

The German source texts of the code and the forms are collected by lupdate
(target `update_translations`); this script then fills every message of the
twelve .ts files from the table in translations_table.py, so that after the
next lupdate run the same table fills the files again:

    cmake --build <build> --target update_translations
    python3 tools/i18n/fill_ts.py        # or both at once: tools/i18n/refresh.sh <build>

Messages lupdate marked as vanished or obsolete are dropped. A source text
without an entry in the table stays unfinished and is listed; the script then
exits with status 1 (the translation test fails as well until the table has
it). With --check nothing is written; the exit status is 1 when a file would
change or a text has no entry.
"""
import argparse
import html
import os
import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the table
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from translations_table import LANGUAGES, translation  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TS_DIR = os.path.join(ROOT, "translations")

CONTEXT_RE = re.compile(r"<context>.*?</context>\n?", re.S)
NAME_RE = re.compile(r"<name>(.*?)</name>", re.S)
MESSAGE_RE = re.compile(r"(?P<indent>[ \t]*)<message(?P<attrs>[^>]*)>.*?</message>\n?", re.S)
SOURCE_RE = re.compile(r"<source>(.*?)</source>", re.S)
TRANSLATION_RE = re.compile(r"<translation(?P<attrs>[^>]*?)(?:/>|>(?P<text>.*?)</translation>)", re.S)


def unescape(text):
    return html.unescape(text)


def escape(text):
    """Escapes a text the way lupdate writes it."""
    out = []
    for ch in text:
        if ch == "&":
            out.append("&amp;")
        elif ch == "<":
            out.append("&lt;")
        elif ch == ">":
            out.append("&gt;")
        elif ch == '"':
            out.append("&quot;")
        elif ch == "'":
            out.append("&apos;")
        elif ord(ch) < 0x20 and ch not in "\n\t\r":
            out.append("&#x%x;" % ord(ch))
        else:
            out.append(ch)
    return "".join(out)


def fill(content, lang, missing):
    def message(match, context):
        block = match.group(0)
        tr = TRANSLATION_RE.search(block)
        if re.search(r'type="(vanished|obsolete)"', tr.group("attrs")):
            return ""
        source = unescape(SOURCE_RE.search(block).group(1))
        text = translation(context, source, lang)
        if text is None:
            missing.add((context, source))
            new = '<translation type="unfinished"></translation>'
        else:
            new = "<translation>%s</translation>" % escape(text)
        return block[: tr.start()] + new + block[tr.end():]

    def context(match):
        block = match.group(0)
        name = unescape(NAME_RE.search(block).group(1))
        body = MESSAGE_RE.sub(lambda m: message(m, name), block)
        return body if "<message" in body else ""

    return CONTEXT_RE.sub(context, content)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="write nothing; fail if a file would change")
    parser.add_argument("--ts-dir", default=TS_DIR, help="folder of the .ts files (default: translations/)")
    args = parser.parse_args()

    missing = set()
    changed = []
    for lang in LANGUAGES:
        path = os.path.join(args.ts_dir, "translation_%s.ts" % lang)
        with open(path, encoding="utf-8") as f:
            content = f.read()
        result = fill(content, lang, missing)
        if result != content:
            changed.append(path)
            if not args.check:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(result)

    for path in changed:
        shown = os.path.relpath(path, ROOT)
        print(("would change " if args.check else "filled ") + (path if shown.startswith("..") else shown))
    if missing:
        print("\nTexts without an entry in tools/i18n/translations_table.py (left unfinished):", file=sys.stderr)
        for context, source in sorted(missing):
            print("  [%s] %r" % (context, source), file=sys.stderr)
    return 1 if missing or (args.check and changed) else 0


if __name__ == "__main__":
    sys.exit(main())
