"""The windows beside the main windows and the teacher's menu through AT-SPI, as a screen reader
meets them: the graph's unit list says its entry and each change, Esc closes the open list before
the graph; the table opens on its first cell, reads each row whole with the desktop's separator
and lets Tab go on to "Copia"; the teacher's menu opens from a drop-down list on an entry that
says its key."""
import subprocess
import unittest

import pyatspi

from atspiprobe import Listener, Program, pump, wait_for

BUTTON, COMBO, CELL = pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TABLE_CELL


def focus_events(listener, role=None):
    return [e for e in listener.events
            if e.type == "object:state-changed:focused" and e.detail1
            and (role is None or e.role == role)]


def frame_named(program, name):
    return program.find(pyatspi.ROLE_FRAME, name)


class ToolWindowsSpeak(unittest.TestCase):
    def setUp(self):
        self.listener = Listener()

    def tearDown(self):
        self.listener.close()

    def test_graph_list_says_its_unit_and_esc_closes_the_list_first(self):
        program = Program("Quimbrel")
        try:
            program.press("ctrl+g")
            graph = wait_for(lambda: frame_named(program, "Quimbrel, Grafico"), 10, "the graph")
            program.press("ctrl+g")  # the graph opened beside the window; its key again goes there
            combo = program.focus_on(COMBO, "Unità")
            self.assertEqual(combo.queryText().getText(0, -1), "mm Hg")
            self.listener.clear()
            program.press("Down")
            inserted = wait_for(lambda: self.listener.of("object:text-changed:insert", COMBO), 5,
                                "the new unit")
            self.assertEqual([(e.name, e.data) for e in inserted], [("Unità", "atm")])
            program.press("alt+Down")
            wait_for(lambda: combo.getState().contains(pyatspi.STATE_EXPANDED), 5, "the list open")
            program.press("Escape")
            wait_for(lambda: not combo.getState().contains(pyatspi.STATE_EXPANDED), 5,
                     "the list closed")
            pump(0.5)
            self.assertIsNotNone(frame_named(program, "Quimbrel, Grafico"))
            self.assertTrue(graph.getState().contains(pyatspi.STATE_SHOWING))
            program.press("Escape")
            wait_for(lambda: frame_named(program, "Quimbrel, Grafico") is None, 5, "the graph gone")
        finally:
            program.close()

    def test_table_opens_on_its_first_cell_reads_rows_whole_and_tabs_out(self):
        program = Program("Quimbrel")
        try:
            program.press("ctrl+t")
            wait_for(lambda: frame_named(program, "Quimbrel, Tabella dei valori"), 10, "the table")
            self.listener.clear()
            program.press("ctrl+t")  # the table opened beside the window; its key again goes there
            first = wait_for(lambda: focus_events(self.listener, CELL), 10, "a cell's focus")[-1]
            self.assertEqual(first.name, "Molto soleggiato")
            table = first.source.parent
            self.assertEqual(table.getRole(), pyatspi.ROLE_TABLE)
            self.listener.clear()
            program.press("Down")
            cell = wait_for(lambda: focus_events(self.listener, CELL), 5, "the next row")[-1]
            self.assertEqual(cell.name, "Soleggiato")
            # A window too narrow for the row, scrolled to its last column.
            subprocess.run(["xdotool", "search", "--name", "Tabella dei valori",
                            "windowsize", "220", "400"], check=True)
            pump(0.5)
            program.press("End")
            cells = table.queryTable()
            row = [cells.getAccessibleAt(1, c) for c in range(cells.nColumns)]
            # Each pressure with its column's name and unit and the desktop's comma; every cell of
            # the row on show, as a screen reader reads only those.
            self.assertEqual([c.name for c in row],
                             ["Soleggiato", "Pressione 770 millimetri di mercurio",
                              "Pressione 1,0132 atmosfere", "Pressione 102658,22 pascal",
                              "Pressione 1026,58 millibar", "Pressione 770 torr"])
            self.assertTrue(all(c.getState().contains(pyatspi.STATE_SHOWING) for c in row))
            self.listener.clear()
            program.press("Tab")
            wait_for(lambda: focus_events(self.listener, BUTTON), 5, "a button")
            self.assertEqual(focus_events(self.listener, BUTTON)[-1].name, "Copia")
        finally:
            program.close()

    def test_file_dialog_reads_the_file_name_whole(self):
        program = Program("Corvalen")
        try:
            program.press("ctrl+t")
            wait_for(lambda: frame_named(program, "Corvalen, Tabella dei valori"), 10, "the table")
            program.press("ctrl+t")
            wait_for(lambda: focus_events(self.listener, CELL), 10, "the table's keyboard")
            program.press("ctrl+s")
            dialog = wait_for(lambda: program.find(pyatspi.ROLE_DIALOG, "Salva tabella"), 10,
                              "the file dialog")
            name = wait_for(lambda: program.first(
                lambda o: o.getRole() == pyatspi.ROLE_TEXT
                and o.queryText().getText(0, -1).endswith(".csv"), dialog), 10, "the file name")
            text = name.queryText()
            self.assertEqual(text.getText(0, -1), "Corvalen - valori.csv")
            # One run of attributes over the whole name, from which a screen reader builds the
            # line it says: every character of it.
            _, start, end = text.getAttributeRun(0, False)
            self.assertEqual((start, end), (0, text.characterCount))
            program.press("Escape")
        finally:
            program.close()

    def test_teachers_menu_opens_from_a_list_on_an_entry_with_its_key(self):
        program = Program("Corvalen")
        try:
            speed = program.focus_on(COMBO, "Velocità")
            entry = speed.queryText().getText(0, -1)
            self.listener.clear()
            program.press("shift+F10")
            item = wait_for(lambda: focus_events(self.listener, pyatspi.ROLE_MENU_ITEM), 5,
                            "an entry of the menu")[-1]
            self.assertRegex(item.name, r"^[A-Z][a-z ]+, (Ctrl [a-zà-ù0-9]+|F11)")
            menu = item.source.parent
            names = [menu.getChildAtIndex(i).name for i in range(menu.childCount)]
            self.assertIn("Schermo intero, F11, non spuntata", names)
            self.assertIn("Tabella dei valori, Ctrl T", names)
            program.press("Down", "Escape")
            pump(0.5)
            self.assertEqual(speed.queryText().getText(0, -1), entry)  # the list kept its entry
        finally:
            program.close()


if __name__ == "__main__":
    unittest.main(verbosity=2)
