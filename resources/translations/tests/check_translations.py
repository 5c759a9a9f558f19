#!/usr/bin/env python3
"""Checks one language's translation sources (tessaly_LANG.ts and ostrevo_LANG.ts).

Every finished entry keeps its source's placeholders and mnemonic, differs from the English unless it
may stay English, and no two entries of one window share a mnemonic the English entries do not share.
A language that ships (its "LanguageName" entry is finished) must also have no unfinished entry.
Exit status 1 and one line per problem when any is found.
"""
import re
import sys
import xml.etree.ElementTree as ElementTree
from collections import defaultdict
from pathlib import Path

# Sources that are names and stay as they are in every language.
SAME_EVERYWHERE = {"Tessaly", "Ostrevo", "Veltrane", "OK", "Crestlet", "&Crestlet"}
# A translator who means a translation to equal its English (a word both languages share) says so in
# the entry's translator comment.
SAME_ON_PURPOSE = "same as English"
# The windows whose texts come from more than one context; every other context is a window (or menu) of
# its own. The string table's texts are spread over many windows and take no part.
WINDOWS = {
    "Clicking page": ["CClickingPropertyPage", "tessaly::CClickingPropertyPage"],
    "Behavior page": ["CCursorBehaviorPropPage", "tessaly::CCursorBehaviorPropPage", "DelaySliderRow"],
}
UNGROUPED = {"StringTable", "LanguageName", "Commands", "CameraSources", "CHyperLink"}

NUMBERED = re.compile(r"%L?(\d)")
PRINTF = re.compile(r"%[sdn]")


def mnemonic(text):
    """The mnemonic letter of text (lower case), "" for none, None for more than one."""
    found = [m.group(1).lower() for m in re.finditer(r"&(?!&)(.)", text.replace("&&", ""))]
    if len(found) > 1:
        return None
    return found[0] if found else ""


def needs_translation(source):
    return source not in SAME_EVERYWHERE and re.search(r"[A-Za-z]{2}", source.replace("&", "")) is not None


def entries(path):
    tree = ElementTree.parse(path)
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            if kind in ("obsolete", "vanished"):
                continue
            if message.get("numerus") == "yes":
                forms = [f.text or "" for f in translation.iter("numerusform")]
                text = forms[0] if forms and all(forms) else ""
            else:
                text = translation.text or ""
            yield {
                "context": name,
                "source": message.findtext("source") or "",
                "translation": text,
                "finished": kind == "" and text != "",
                "comment": message.findtext("translatorcomment") or "",
                "file": path.name,
            }


def check(folder, language):
    files = [folder / f"tessaly_{language}.ts", folder / f"ostrevo_{language}.ts"]
    problems = []
    all_entries = []
    for path in files:
        if not path.is_file():
            problems.append(f"{path.name}: missing (run scripts/update-translations.sh {language})")
            continue
        try:
            all_entries += list(entries(path))
        except ElementTree.ParseError as error:
            problems.append(f"{path.name}: not readable: {error}")
    ships = any(e["context"] == "LanguageName" and e["finished"] for e in all_entries)
    unfinished = 0
    for e in all_entries:
        where = f'{e["file"]}: {e["context"]}: "{e["source"]}"'
        if not e["finished"]:
            unfinished += 1
            if ships:
                problems.append(f"{where}: unfinished")
            continue
        source, text = e["source"], e["translation"]
        if text == source and needs_translation(source) and SAME_ON_PURPOSE not in e["comment"]:
            problems.append(f'{where}: still English (if meant, write "{SAME_ON_PURPOSE}" in its translator comment)')
        if sorted(NUMBERED.findall(source)) != sorted(NUMBERED.findall(text)):
            problems.append(f"{where}: placeholders %1..%9 differ in \"{text}\"")
        if PRINTF.findall(source) != PRINTF.findall(text):
            problems.append(f"{where}: %s/%d placeholders differ (count and order must stay) in \"{text}\"")
        wanted, given = mnemonic(source), mnemonic(text)
        if given is None:
            problems.append(f"{where}: more than one & in \"{text}\" (write && for a plain &)")
        elif bool(wanted) != bool(given):
            problems.append(f"{where}: " + ("needs a mnemonic (&)" if wanted else "has a mnemonic (&) the English has not")
                            + f' in "{text}"')
    # Mnemonics unique within each window.
    window_of = {c: w for w, contexts in WINDOWS.items() for c in contexts}
    windows = defaultdict(list)
    for e in all_entries:
        if e["finished"] and e["context"] not in UNGROUPED:
            windows[window_of.get(e["context"], e["context"])].append(e)
    for window, members in windows.items():
        by_letter = defaultdict(list)
        for e in members:
            letter = mnemonic(e["translation"])
            if letter:
                by_letter[letter].append(e)
        for letter, same in by_letter.items():
            english = {mnemonic(e["source"]) for e in same}
            if len(same) > 1 and len(english) > 1:
                texts = ", ".join(f'"{e["translation"]}"' for e in same)
                problems.append(f"{window}: mnemonic &{letter} used by {texts}")
    return ships, unfinished, len(all_entries), problems


def main():
    if len(sys.argv) != 3:
        print("usage: check_translations.py FOLDER LANGUAGE", file=sys.stderr)
        return 2
    ships, unfinished, total, problems = check(Path(sys.argv[1]), sys.argv[2])
    state = "ships" if ships else "not shipped yet (its LanguageName entry is unfinished)"
    print(f"{sys.argv[2]}: {state}; {total - unfinished} of {total} entries finished; {len(problems)} problems")
    for problem in problems:
        print("  " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
