#!/usr/bin/env python3
"""Checks the .ts files against the sources and against themselves.

  check_translations.py LUPDATE SOURCE_DIR OPTIONS... -- TS_FILE...

A .ts file fails when an entry is unfinished or obsolete, when lupdate run on the sources
(with the build's options) finds a text it lacks or drops one it has, or when a translation
breaks what the program relies on: the same %1 arguments, one access key where the source
has one, the same leading and trailing blanks and line breaks.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ARGUMENT = re.compile(r"%L?(\d+)")


def entries(path):
    """(context, source, comment) -> (translation text, type, numerus forms) of a .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            key = (name, message.findtext("source") or "", message.findtext("comment") or "")
            translation = message.find("translation")
            forms = [f.text or "" for f in translation.iter("numerusform")]
            found[key] = (translation.text or "", translation.get("type") or "", forms)
    return found


def access_keys(text):
    return len(re.findall(r"(?<!&)&(?!&)[^&\s]", text.replace("&&", "")))


def edges(text):
    lead = re.match(r"^\s*", text).group(0)
    trail = re.search(r"\s*$", text).group(0)
    return lead, trail


def describe(key):
    context, source, comment = key
    shown = source if len(source) < 70 else source[:67] + "..."
    return "%s: \"%s\"%s" % (context, shown.replace("\n", "\\n"),
                             " (%s)" % comment if comment else "")


def form_faults(key, text):
    source = key[1]
    faults = []
    if sorted(ARGUMENT.findall(text)) != sorted(ARGUMENT.findall(source)):
        faults.append("its %N arguments differ from the source's")
    if access_keys(source) != access_keys(text):
        faults.append("it has %d access key(s), the source %d" %
                      (access_keys(text), access_keys(source)))
    if edges(source) != edges(text):
        faults.append("its leading or trailing blanks differ from the source's")
    return faults


def check(lupdate, source_dir, options, ts_file, scratch):
    faults = []
    name = os.path.basename(ts_file)
    committed = entries(ts_file)
    for key, (text, kind, forms) in committed.items():
        if kind in ("unfinished", "obsolete", "vanished"):
            faults.append("%s: %s entry %s" % (name, kind, describe(key)))
            continue
        for form in forms or [text]:
            for fault in form_faults(key, form):
                faults.append("%s: %s: %s" % (name, describe(key), fault))
    fresh_file = os.path.join(scratch, name)
    shutil.copyfile(ts_file, fresh_file)
    run = subprocess.run([lupdate, *options, "-recursive", source_dir, "-extensions", "cpp,h",
                          "-ts", fresh_file], capture_output=True, text=True)
    if run.returncode != 0:
        faults.append("%s: lupdate failed: %s" % (name, run.stderr.strip()))
        return faults
    for line in (run.stderr + run.stdout).splitlines():
        if "warning" in line.lower() or "cannot invoke" in line.lower():
            faults.append("%s: lupdate: %s" % (name, line.strip()))
    fresh = entries(fresh_file)
    for key in fresh.keys() - committed.keys():
        faults.append("%s: not in the file yet: %s" % (name, describe(key)))
    for key in committed.keys() - fresh.keys():
        faults.append("%s: no longer in the sources: %s" % (name, describe(key)))
    return faults


def main(argv):
    split = argv.index("--")
    lupdate, source_dir, options = argv[1], argv[2], argv[3:split]
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts_file in argv[split + 1:]:
            faults += check(lupdate, source_dir, options, ts_file, scratch)
    for fault in faults:
        print(fault)
    if faults:
        print("%d fault(s); `cmake --build build --target update_translations` brings the files "
              "up to date with the sources, Qt Linguist finishes the entries." % len(faults))
        return 1
    print("every entry of %d file(s) is finished and matches the sources" % (len(argv) - split - 1))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
