"""Each list of the three programs through AT-SPI's view of it: named by its label, its entry as
its text, selected as the list shows it, and each new entry arriving as selected text while the
list has the focus, which a screen reader says; Quimbrel's editable list through its text part."""
import unittest

import pyatspi

from atspiprobe import Listener, Program, pump, wait_for

# (program, list, entry at start, entry after Down, entry after Down again)
LISTS = [
    ("Corvalen", "Velocità", "4", "3", "2"),
    ("Velmora", "Materiale", "legno", "ferro", "piombo"),
    ("Velmora", "Velocità", "3", "2", "1"),
]


def entry_of(combo):
    text = combo.queryText()
    return text.getText(0, -1)


def selected_whole(combo):
    text = combo.queryText()
    return text.getNSelections() == 1 and text.getSelection(0) == (0, text.characterCount)


class ListsSayTheirEntry(unittest.TestCase):
    def setUp(self):
        self.listener = Listener()

    def tearDown(self):
        self.listener.close()

    def test_label_entry_and_each_change(self):
        for program_name, label, start, *after in LISTS:
            with self.subTest(program=program_name, list=label):
                program = Program(program_name)
                try:
                    combo = program.get(pyatspi.ROLE_COMBO_BOX, label)
                    self.assertEqual(entry_of(combo), start)
                    self.assertTrue(selected_whole(combo))
                    program.focus_on(pyatspi.ROLE_COMBO_BOX, label)
                    for entry in after:
                        self.listener.clear()
                        program.press("Down")
                        inserted = wait_for(
                            lambda: [e for e in self.listener.of("object:text-changed:insert",
                                                                 pyatspi.ROLE_COMBO_BOX)],
                            5, f"the entry {entry!r} arriving")
                        self.assertEqual([e.data for e in inserted], [entry])
                        self.assertEqual(inserted[0].name, label)
                        self.assertEqual(entry_of(combo), entry)
                        self.assertTrue(selected_whole(combo))  # why a screen reader says it
                        self.assertFalse(self.listener.of("object:text-changed:delete",
                                                          pyatspi.ROLE_COMBO_BOX))
                finally:
                    program.close()

    def test_list_reached_by_tab_from_an_edited_box_says_its_changes(self):
        program = Program("Corvalen")
        try:
            program.focus_on(pyatspi.ROLE_TEXT, "Profondità max, metri")
            program.press("ctrl+a", "2", "0", "Tab")
            combo = wait_for(lambda: (lambda f: f if f is not None and f.name == "Velocità"
                                      else None)(program.focused()), 5, "the speed list")
            for entry in ("5", "6"):
                self.listener.clear()
                program.press("Up")
                inserted = wait_for(lambda: self.listener.of("object:text-changed:insert",
                                                             pyatspi.ROLE_COMBO_BOX),
                                    5, f"the entry {entry!r} arriving")
                self.assertEqual([(e.name, e.data) for e in inserted], [("Velocità", entry)])
                self.assertTrue(combo.getState().contains(pyatspi.STATE_FOCUSED))
        finally:
            program.close()

    def test_editable_list_reads_through_its_text_part(self):
        program = Program("Quimbrel")
        try:
            combo = program.get(pyatspi.ROLE_COMBO_BOX, "Tempo meteorologico")
            entry = program.get(pyatspi.ROLE_TEXT, None, root=combo)
            self.assertEqual(entry.queryText().getText(0, -1), "Molto soleggiato")
            self.assertTrue(entry.getState().contains(pyatspi.STATE_EDITABLE))
        finally:
            program.close()


if __name__ == "__main__":
    unittest.main(verbosity=2)
