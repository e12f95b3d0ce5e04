"""Every value box of the three programs read whole through AT-SPI, with the queries a screen
reader makes when a box takes the focus: the line and the word at the caret, and the attribute
runs from which Orca builds the line it speaks, with the caret at the start, the middle and the
end; during a dive only the box with the focus tells of its new values; a pressure written with
a point reads as the number it is."""
import unittest

import pyatspi

from atspiprobe import Listener, Program, pump

# (program, box, what the box holds when the window opens, Italian settings)
BOXES = [
    ("Corvalen", "Profondità, metri", "0,0"),
    ("Corvalen", "Pressione, atmosfere", " 1"),
    ("Corvalen", "Raggio, centimetri", "4,92"),
    ("Corvalen", "Volume, centimetri cubi", "50,00"),
    ("Corvalen", "Profondità max, metri", "40,0"),
    ("Corvalen", "Densità, chilogrammi per metro cubo", " 1025"),
    ("Velmora", "Peso corpo, chilogrammi", "9,0"),
    ("Velmora", "Peso acqua spostata, chilogrammi", "0"),
    ("Velmora", "Forza di Velmora, newton", "0"),
    ("Velmora", "Densità, chilogrammi per metro cubo", "1025"),
    ("Quimbrel", "Pressione, millimetri di mercurio", "780"),
    ("Quimbrel", "Pressione, atmosfere", "1,0263"),
    ("Quimbrel", "Pressione, pascal", "103991,45"),
    ("Quimbrel", "Pressione, millibar", "1039,91"),
    ("Quimbrel", "Pressione, torr", "780"),
]


def line_as_orca_builds_it(text):
    """Orca's line: the text at the caret by line, cut to the attribute runs it is made of."""
    caret = text.caretOffset
    count = text.characterCount
    at = max(0, caret - 1) if caret == count else caret
    line, start, end = text.getTextAtOffset(at, pyatspi.TEXT_BOUNDARY_LINE_START)
    runs, offset = [], start
    while offset < end:
        _, run_start, run_end = text.getAttributeRun(offset, False)
        runs.append((max(run_start, offset), run_end))
        offset = max(run_end, offset + 1)
    merged_start, merged_end = runs[0][0], runs[-1][1]  # one language all along
    return text.getText(max(start, merged_start), min(end, merged_end))


class ValueBoxesReadWhole(unittest.TestCase):
    programs = {}

    @classmethod
    def setUpClass(cls):
        for name in sorted({row[0] for row in BOXES}):
            cls.programs[name] = Program(name)

    @classmethod
    def tearDownClass(cls):
        for program in cls.programs.values():
            program.close()

    def test_each_box_at_start_middle_and_end(self):
        for program, name, shown in BOXES:
            box = self.programs[program].get(pyatspi.ROLE_TEXT, name)
            text = box.queryText()
            for caret in sorted({0, len(shown) // 2, len(shown)}):
                with self.subTest(program=program, box=name, caret=caret):
                    self.assertTrue(text.setCaretOffset(caret))
                    self.assertEqual(text.caretOffset, caret)
                    self.assertEqual(text.getText(0, -1), shown)
                    line, start, end = text.getTextAtOffset(caret, pyatspi.TEXT_BOUNDARY_LINE_START)
                    self.assertEqual((line, start, end), (shown, 0, len(shown)))
                    _, run_start, run_end = text.getAttributeRun(min(caret, len(shown) - 1), False)
                    self.assertEqual((run_start, run_end), (0, len(shown)))
                    self.assertEqual(line_as_orca_builds_it(text), shown)
                    if caret < len(shown) and not shown[caret].isspace():
                        word, _, _ = text.getTextAtOffset(caret, pyatspi.TEXT_BOUNDARY_WORD_START)
                        self.assertEqual(word.strip(), shown.strip())

    def test_each_character_where_it_is_drawn(self):
        """A magnifier or mouse review finds each character inside its box, and the character
        at its own place."""
        for program, name, shown in BOXES:
            box = self.programs[program].get(pyatspi.ROLE_TEXT, name)
            bounds = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            text = box.queryText()
            for offset, character in enumerate(shown):
                if character.isspace():
                    continue
                with self.subTest(program=program, box=name, offset=offset):
                    x, y, width, height = text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
                    self.assertGreater(width, 0)
                    self.assertGreaterEqual(x, bounds.x)
                    self.assertLessEqual(x + width, bounds.x + bounds.width)
                    self.assertGreaterEqual(y, bounds.y)
                    self.assertLessEqual(y + height, bounds.y + bounds.height)
                    middle = (x + width // 2, y + height // 2)
                    self.assertEqual(text.getOffsetAtPoint(*middle, pyatspi.DESKTOP_COORDS), offset)

    def test_boxes_are_read_only_where_the_program_writes_them(self):
        for program, name, _ in BOXES:
            with self.subTest(program=program, box=name):
                box = self.programs[program].get(pyatspi.ROLE_TEXT, name)
                typed_into = name.startswith("Densità") or name.startswith("Profondità max")
                self.assertEqual(box.getState().contains(pyatspi.STATE_EDITABLE), typed_into)


class ValueBoxesDuringADive(unittest.TestCase):
    """The boxes that a tick rewrites 50 times a second tell the bus of it only where the focus
    is: a screen reader reads the others when it comes to them."""

    VALUES = ["Profondità, metri", "Pressione, atmosfere", "Raggio, centimetri",
              "Volume, centimetri cubi"]

    def changes(self, listener):
        return [e.name for e in listener.events
                if e.type.startswith("object:text-changed") and e.name in self.VALUES]

    def test_only_the_focused_box_tells_of_its_new_values(self):
        program = Program("Corvalen")
        listener = Listener()
        try:
            program.focus_on(pyatspi.ROLE_PUSH_BUTTON, "Start")
            program.press("space")  # a dive to 40 m, 12 s at speed 4
            listener.clear()
            volume = program.get(pyatspi.ROLE_TEXT, "Volume, centimetri cubi").queryText()
            before = volume.getText(0, -1)
            pump(1.0)
            self.assertEqual(self.changes(listener), [])
            # Untold, a box still reads what it shows now, not what it showed last told.
            self.assertNotEqual(volume.getText(0, -1), before)
            depth = program.focus_on(pyatspi.ROLE_TEXT, "Profondità, metri")
            listener.clear()
            pump(1.0)
            told = self.changes(listener)
            self.assertTrue(told)
            self.assertEqual(set(told), {"Profondità, metri"})
            shown = depth.queryText().getText(0, -1)
            self.assertRegex(shown, r"^\d+,\d$")  # read whole, as it stands now
        finally:
            listener.close()
            program.close()


class TabIntoAValueBox(unittest.TestCase):
    """A box that the Tab key reaches tells of its focus and of nothing before it: a caret said
    to move first keeps Orca from speaking the box."""

    def test_focus_and_nothing_else(self):
        program = Program("Quimbrel")  # the focus starts on the first of five value boxes
        listener = Listener()
        try:
            for box in ["Pressione, atmosfere", "Pressione, pascal"]:
                with self.subTest(box=box):
                    listener.clear()
                    program.press("Tab")
                    pump(0.5)
                    kinds = [e.type for e in listener.events if e.name == box]
                    self.assertIn("object:state-changed:focused", kinds)
                    self.assertNotIn("object:text-caret-moved", kinds)
                    self.assertFalse([k for k in kinds if k.startswith("object:text-changed")])
        finally:
            listener.close()
            program.close()


class PressuresUnderEnglishSettings(unittest.TestCase):
    """Where the desktop writes a point, the pressures keep their point."""

    def test_points_stay(self):
        program = Program("Quimbrel", language="en_US.UTF-8")
        try:
            box = program.get(pyatspi.ROLE_TEXT, "Pressione, pascal")
            self.assertEqual(box.queryText().getText(0, -1), "103991.45")
        finally:
            program.close()


if __name__ == "__main__":
    unittest.main(verbosity=2)
