"""Writes lingue.js, the web edition's pages' texts in every language of the programs: from each
translations/dimostratori_CODE.ts, the finished translations of its context WebPage, by their
Italian. Every .ts file's language is in it, even one with none of the pages' texts translated
yet, so that the page chooses the languages the program speaks.

    pagelanguages.py OUTPUT TS_FILE...
"""

import json
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

CONTEXT = "WebPage"


def language(ts_file):
    return re.fullmatch(r"dimostratori_(.+)\.ts", os.path.basename(ts_file)).group(1)


def page_texts(ts_file):
    texts = {}
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        if context.findtext("name") != CONTEXT:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") or not translation.text:
                continue  # unfinished, vanished or obsolete: the Italian shows
            texts[message.findtext("source")] = translation.text
    return texts


def main():
    output, *ts_files = sys.argv[1:]
    tables = {language(ts): page_texts(ts) for ts in sorted(ts_files)}
    with open(output, "w", encoding="utf-8") as out:
        out.write("// The pages' texts in each language, by their Italian: made by the build from"
                  " the .ts files.\n")
        out.write("globalThis.DIMOSTRATORI_LINGUE = ")
        json.dump(tables, out, ensure_ascii=False, separators=(",", ":"), sort_keys=True)
        out.write(";\n")


if __name__ == "__main__":
    main()
