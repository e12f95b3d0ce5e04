#!/usr/bin/env python3
"""A language added by one .ts file reaches every file that packaging/translated_files.py writes:
the menu entries, the metainfo, the NSIS script, an MSI's source and the read-me; a text left unfinished stays
Italian, and a translator's text cannot break the NSIS script or name a file elsewhere.

  test_translated_files.py TEXTS_JSON   (the build's generated/texts.json)
"""
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest
from xml.sax.saxutils import escape

ROOT = pathlib.Path(__file__).resolve().parents[2]
TEXTS_JSON = pathlib.Path(sys.argv.pop(1)) if len(sys.argv) > 1 else None


def ts_file(code, messages):
    """A Qt Linguist file of CODE: (context, key, translation, finished) for each message."""
    contexts = {}
    for context, key, translation, finished in messages:
        kind = "" if finished else ' type="unfinished"'
        contexts.setdefault(context, []).append(
            f"<message><source>-</source><comment>{escape(key)}</comment>"
            f"<translation{kind}>{escape(translation)}</translation></message>")
    body = "".join(f"<context><name>{name}</name>{''.join(items)}</context>"
                   for name, items in contexts.items())
    return (f'<?xml version="1.0" encoding="utf-8"?>\n<TS version="2.1" language="{code}" '
            f'sourcelanguage="it">{body}</TS>\n')


DUTCH = [
    ("Desktop", "Corvalen GenericName", "Duikdemonstratie", True),
    ("Desktop", "Corvalen Comment", "Toont een ballon", False),
    ("Desktop", "Corvalen Summary", "Toont hoe een ballon krimpt", True),
    ("Desktop", "Corvalen Description 1", "Corvalen is een duikdemonstratie.", True),
    ("Desktop", "Corvalen Keywords", "duiken; druk", True),
    ("Desktop", "Full screen action", "Volledig scherm", True),
    ("Installer", "Welcome", 'Deze "demonstraties" kosten $0:', True),
    ("Installer", "Full screen shortcut", "%1 volledig scherm", True),
    ("Installer", "Read-me name", "LEESMIJ", True),
    ("Installer", "Read-me title", "Dimostratori %1 voor Windows", True),
]
# A translator's read-me name that is a path: the read-me keeps to its folder.
KLINGON = [("Installer", "Read-me name", "..\\..\\evil", True)]


class TranslatedFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        work = pathlib.Path(cls.folder.name)
        ts_files = sorted(str(p) for p in (ROOT / "translations").glob("dimostratori_*.ts"))
        for code, messages in (("nl", DUTCH), ("tlh", KLINGON)):
            path = work / f"dimostratori_{code}.ts"
            path.write_text(ts_file(code, messages), encoding="utf-8")
            ts_files.append(str(path))
        cls.desktop = work / "desktop"
        cls.windows = work / "windows"
        subprocess.run([sys.executable, str(ROOT / "packaging/translated_files.py"),
                        "--words", str(TEXTS_JSON),
                        "--desktop-templates", str(ROOT / "desktop"),
                        "--windows-templates", str(ROOT / "packaging/windows"),
                        "--desktop-out", str(cls.desktop), "--windows-out", str(cls.windows),
                        *ts_files], check=True)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def read(self, name):
        return (self.desktop.parent / name).read_text(encoding="utf-8")

    def test_every_file_speaks_the_new_language(self):
        entry = "desktop/io.github.dimostratori.Corvalen.desktop"
        metainfo = "desktop/io.github.dimostratori.Corvalen.metainfo.xml"
        rows = [
            ("the menu entry names the program", entry, "\nGenericName[nl]=Duikdemonstratie\n"),
            ("an unfinished text stays Italian", entry,
             "\nComment[nl]=Mostra come un palloncino pieno d'aria si riduce"),
            ("the search words end each with ;", entry, "\nKeywords[nl]=duiken;druk;\n"),
            ("the presentation mode's action", entry, "\nName[nl]=Volledig scherm\n"),
            ("the summary", metainfo,
             '<summary xml:lang="nl">Toont hoe een ballon krimpt</summary>'),
            ("a paragraph follows its original", metainfo,
             '</p>\n    <p xml:lang="nl">\n      Corvalen is een duikdemonstratie.\n    </p>'),
            ("a search word", metainfo, '<keyword xml:lang="nl">druk</keyword>'),
            ("the languages the windows speak", metainfo, "<lang>nl</lang>"),
            ("the installer speaks it", "windows/installer.nsi",
             '!insertmacro MUI_LANGUAGE "Dutch"'),
            ("quotes and $ stay text in the installer's strings", "windows/installer.nsi",
             'LangString DEMO_WELCOME ${LANG_DUTCH} "Deze $\\"demonstraties$\\" kosten $$0:'),
            ("the uninstaller removes the new language's shortcuts", "windows/installer.nsi",
             'Delete "${MENU_FOLDER}\\Corvalen volledig scherm.lnk"'),
            ("an MSI in the language", "windows/dimostratori-nl.wxs", 'Language="1043"'),
            ("its shortcuts named in it", "windows/dimostratori-nl.wxs",
             'Name="Corvalen volledig scherm"'),
            ("the read-me in the language", "windows/readme/LEESMIJ.txt",
             "Dimostratori 1.0.0 voor Windows\n"),
            ("the Italian read-me points to it", "windows/readme/LEGGIMI.txt",
             "LEESMIJ.txt (Nederlands)"),
            ("a read-me name that is a path is not taken", "windows/readme/README-tlh.txt",
             "Dimostratori"),
        ]
        for name, path, expected in rows:
            with self.subTest(name):
                self.assertIn(expected, self.read(path))

    def test_a_language_windows_does_not_know_stays_out_of_the_installer_only(self):
        sys.path.insert(0, str(ROOT / "packaging"))
        from translated_files import WINDOWS_LANGUAGES
        codes = ["it", "nl"] + [p.stem.split("_", 1)[1]
                                for p in (ROOT / "translations").glob("dimostratori_*.ts")]
        spoken = re.findall(r'^!insertmacro MUI_LANGUAGE "(\w+)"$', self.read("windows/installer.nsi"),
                            re.MULTILINE)
        self.assertEqual(sorted(spoken), sorted(WINDOWS_LANGUAGES[code][0] for code in codes))
        self.assertIn("GenericName[tlh]=", self.read("desktop/io.github.dimostratori.Corvalen.desktop"))
        self.assertFalse((self.windows / "dimostratori-tlh.wxs").exists())
        self.assertNotIn("evil", " ".join(p.name for p in self.windows.rglob("*")))

if __name__ == "__main__":
    unittest.main(verbosity=1)
