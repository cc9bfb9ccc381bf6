#!/usr/bin/env python3
"""Writes a pseudo translation: every text of a .ts file, as its own translation between marks.

  pseudo_translation.py IN.ts OUT.ts

A window shown with it has every translated text between the marks; a text outside them
never went through the translation system.
"""
import sys
import xml.etree.ElementTree as ET

OPEN, CLOSE = "\u27e6", "\u27e7"


def main(source_ts, pseudo_ts):
    tree = ET.parse(source_ts)
    root = tree.getroot()
    root.set("language", "pseudo")
    for message in root.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        forms = list(translation.iter("numerusform"))
        if forms:
            for form in forms:
                form.text = OPEN + source + CLOSE
        else:
            translation.text = OPEN + source + CLOSE
    tree.write(pseudo_ts, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
