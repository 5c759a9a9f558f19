#!/usr/bin/env python3
"""The translation check must see each kind of fault in a small language of faults, and pass a sound one."""
import sys
import tempfile
import unittest
from xml.sax.saxutils import escape
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import check_translations  # noqa: E402

HEAD = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="xx">\n'


def ts(contexts):
    body = ""
    for name, messages in contexts.items():
        body += f"<context><name>{name}</name>\n"
        for source, translation, extra in messages:
            kind = ' type="unfinished"' if translation is None else ""
            body += (f"<message><source>{escape(source)}</source>{extra}<translation{kind}>{escape(translation or '')}"
                     "</translation></message>\n")
        body += "</context>\n"
    return HEAD + body + "</TS>\n"


NAMED = {"LanguageName": [("English", "Xish", "")]}


class CheckTranslationsTest(unittest.TestCase):
    def run_check(self, tessaly, ostrevo=None):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "tessaly_xx.ts").write_text(ts(tessaly), encoding="utf-8")
            Path(folder, "ostrevo_xx.ts").write_text(ts(ostrevo or {}), encoding="utf-8")
            return check_translations.check(Path(folder), "xx")

    def test_sound_language_passes(self):
        ships, _, _, problems = self.run_check(
            {**NAMED,
             "Page": [("&Open %1 of %2", "%2 von %1 &öffnen", ""),
                      ("Sa&ve", "&Sichern", ""),
                      ("Version", "Version", "<translatorcomment>same as English</translatorcomment>"),
                      ("Tessaly", "Tessaly", ""), ("&90", "&90", ""),
                      ("Rock && &roll", "Rock && &Roll", "")],
             "StringTable": [("&About", "Ü&ber", ""), ("&Close", "Schlie&ßen", ""),
                             ("Profile %s, file %s", "Profil %s, Datei %s", "")]},
            {"COstrevoDlg": [("Left click", "Linksklick", "")]})
        self.assertTrue(ships)
        self.assertEqual(problems, [])

    def test_each_fault_is_named(self):
        ships, _, _, problems = self.run_check(
            {**NAMED,
             "Page": [("Left click", "Left click", ""),
                      ("Open %1 of %2", "%1 öffnen", ""),
                      ("File %s, reason %s", "Grund %s", ""),
                      ("&Save", "Sichern", ""),
                      ("Speed", "&Tempo", ""),
                      ("&Load", "&La&den", ""),
                      ("&Next", "&Weiter", ""), ("&Back", "&Wieder", ""),
                      ("Untranslated", None, "")]})
        self.assertTrue(ships)
        expected = ["still English", "placeholders %1..%9 differ", "%s/%d placeholders differ",
                    "needs a mnemonic", "has a mnemonic", "more than one &", "mnemonic &w used by", "unfinished"]
        for fault in expected:
            self.assertTrue(any(fault in p for p in problems), f"{fault!r} not found in {problems}")
        self.assertEqual(len(problems), len(expected), problems)

    def test_a_language_not_shipped_may_be_unfinished_but_not_wrong(self):
        ships, unfinished, _, problems = self.run_check(
            {"LanguageName": [("English", None, "")],
             "Page": [("&Save", "Sichern", ""), ("&Load", None, "")]})
        self.assertFalse(ships)
        self.assertEqual(unfinished, 2)
        self.assertEqual(len(problems), 1)
        self.assertIn("needs a mnemonic", problems[0])

    def test_a_missing_or_broken_file_is_a_problem(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "tessaly_xx.ts").write_text(HEAD + "<context><name>x", encoding="utf-8")
            _, _, _, problems = check_translations.check(Path(folder), "xx")
        self.assertTrue(any("not readable" in p for p in problems), problems)
        self.assertTrue(any("missing" in p for p in problems), problems)


if __name__ == "__main__":
    unittest.main()
