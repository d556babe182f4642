#!/usr/bin/env python3
"""Checks that the translation files hold every text of the sources, finished.

lupdate is run over the sources into copies of the .ts files (the files in
the repository are not touched): a text that is new in the sources comes in
unfinished, a text no longer in them is marked vanished. lupdate must find
every text without a warning; every message must be finished, keep the
source's placeholders (%1, %n) and, where the source has a keyboard
accelerator (&x), have one too.
Usage: check_translations.py LUPDATE SOURCE_DIR TS_FILE...
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:\d+|n)")
ACCELERATOR = re.compile(r"&(?!&)[^\s&;]")


def translations_of(message):
    translation = message.find("translation")
    forms = translation.findall("numerusform")
    return translation, [f.text or "" for f in forms] if forms else [translation.text or ""]


def problems_of(ts_file):
    problems = []
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation, texts = translations_of(message)
            where = f"{ts_file.name}: {name}: {source!r}"
            kind = translation.get("type")
            if kind in ("unfinished", "vanished", "obsolete"):
                problems.append(f"{where}: {kind}")
                continue
            for text in texts:
                if not text.strip():
                    problems.append(f"{where}: empty")
                elif sorted(set(PLACEHOLDER.findall(source))) != sorted(set(PLACEHOLDER.findall(text))):
                    problems.append(f"{where}: placeholders differ in {text!r}")
                elif ACCELERATOR.search(source) and not ACCELERATOR.search(text):
                    problems.append(f"{where}: no accelerator in {text!r}")
    return problems


def main():
    lupdate, source_dir, ts_files = sys.argv[1], sys.argv[2], [Path(p) for p in sys.argv[3:]]
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        for ts_file in ts_files:
            copy = Path(folder) / ts_file.name
            shutil.copyfile(ts_file, copy)
            # The sources include their headers from the source root ("about/ui/aboutdialog.h"): lupdate
            # needs that root to know a class whose member calls tr(), for the whole tree or one folder of it.
            include_roots = ["-I", source_dir, "-I", str(Path(source_dir).parent)]
            run = subprocess.run([lupdate, source_dir, *include_roots, "-locations", "none", "-silent", "-ts", str(copy)],
                                 check=True, capture_output=True, text=True)
            # A text lupdate cannot place (tr() outside a context, say) is in no file at all.
            problems += sorted({line.strip() for line in run.stderr.splitlines() if line.strip()})
            problems += problems_of(copy)
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problem(s) in {len(ts_files)} translation file(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
