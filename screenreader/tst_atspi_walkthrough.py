"""A lesson per program as a screen reader receives it through AT-SPI events: at each step, the
control that takes the focus and what the window says once (the values at the end of a run, at
Stop, after a pick), with nothing said during the ticks but a mark as the balloon reaches it; the
marks that show during a run, and the about dialog's description as one paragraph."""
import unittest

import pyatspi

from atspiprobe import Listener, Program, pump, wait_for

BUTTON, TEXT, COMBO = pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX


def keys(*pressed):
    return lambda program: program.press(*pressed)


def tab_to(role, name, *then):
    def step(program):
        program.focus_on(role, name)
        program.press(*then)
    return step


def wait_ticks(program):
    pass  # the step's focus is awaited: the run's end moves it


# Each step: (what the user does, the control that then has the focus, what is said once).
LESSONS = {
    "Corvalen": [
        (keys(), (BUTTON, "Start"), []),
        (keys("space"), (BUTTON, "Stop"), []),  # a dive to 40 m, 12 s at speed 4
        (keys("space"), (BUTTON, "Continua"), ["Profondità *"]),
        (keys("space"), (BUTTON, "Stop"), []),
        (wait_ticks, (BUTTON, "Reset"),
         ["Profondità 40,0 metri, pressione 5,02 atmosfere, raggio 2,88 centimetri, "
          "volume 9,96 centimetri cubi"]),
        (keys("space"), (BUTTON, "Start"), []),
        (tab_to(TEXT, "Profondità max, metri", "ctrl+a", "2"), (TEXT, "Profondità max, metri"), []),
        # A dive to 2 m: 21 ticks, over before a key could stop it.
        (tab_to(BUTTON, "Start", "space"), (BUTTON, "Reset"),
         ["Profondità 2,0 metri, pressione 1,20 atmosfere, raggio 4,63 centimetri, "
          "volume 41,63 centimetri cubi"]),
    ],
    "Velmora": [
        (keys(), (BUTTON, "Start"), []),
        (keys("space"), (BUTTON, "Stop"), []),
        (wait_ticks, (BUTTON, "Reset"),
         ["Peso corpo 9,0 chilogrammi, peso acqua spostata 9,0 chilogrammi, "
          "forza di Velmora 88,3 newton, il corpo galleggia"]),
        (tab_to(COMBO, "Materiale", "Down", "Down"), (COMBO, "Materiale"), []),
        (tab_to(COMBO, "Velocità", "Up", "Up", "Up"), (COMBO, "Velocità"), []),
        (tab_to(BUTTON, "Reset", "space"), (BUTTON, "Start"), []),
        (keys("space"), (BUTTON, "Stop"), []),
        (wait_ticks, (BUTTON, "Reset"),
         ["Peso corpo 25,0 chilogrammi, peso acqua spostata 18,0 chilogrammi, "
          "forza di Velmora 176,7 newton, il corpo è sul fondo"]),
    ],
    "Quimbrel": [
        (keys(), (TEXT, "Pressione, millimetri di mercurio"), []),
        (tab_to(COMBO, "Tempo meteorologico", "Down"), (COMBO, "Tempo meteorologico"),
         ["Pressione 770 millimetri di mercurio, 1,0132 atmosfere, 102658,22 pascal, "
          "1026,58 millibar, 770 torr"]),
        (keys("Down"), (COMBO, "Tempo meteorologico"),
         ["Pressione 760 millimetri di mercurio, 1,0000 atmosfere, 101325,00 pascal, "
          "1013,25 millibar, 760 torr"]),
        (keys("Tab"), (TEXT, "Pressione, millimetri di mercurio"), []),
        (keys("shift+Tab", "shift+Tab"), (BUTTON, "Informazioni"), []),
    ],
}


def said_matches(said, expected):
    if len(said) != len(expected):
        return False
    return all(s.startswith(e[:-1]) if e.endswith("*") else s == e
               for s, e in zip(said, expected))


class LessonsAsTheScreenReaderHearsThem(unittest.TestCase):
    def setUp(self):
        self.listener = Listener()

    def tearDown(self):
        self.listener.close()

    def focus_now(self, program):
        """The control that the last focus event of the step named, or that has the focus."""
        moves = [e for e in self.listener.events
                 if e.type == "object:state-changed:focused" and e.detail1]
        if moves:
            return moves[-1].role, moves[-1].name
        now = program.focused()
        return (now.getRole(), now.name) if now is not None else None

    def test_each_step(self):
        for name, steps in LESSONS.items():
            program = Program(name)
            try:
                for number, (action, (role, focus), expected) in enumerate(steps):
                    with self.subTest(program=name, step=number, focus=focus):
                        self.listener.clear()
                        action(program)
                        wait_for(lambda: self.focus_now(program) == (role, focus), 30,
                                 f"the focus on {focus!r}")
                        if expected:
                            wait_for(lambda: len(self.listener.announcements()) >= len(expected),
                                     10, f"{expected} (events {self.listener.events})")
                        pump(0.5)
                        said = self.listener.announcements()
                        self.assertTrue(said_matches(said, expected),
                                        f"said {said}; events {self.listener.events}")
                        if expected:  # said after the focus moved, so that it is not cut off
                            kinds = [e.type for e in self.listener.events
                                     if e.type == "object:state-changed:focused" and e.detail1
                                     or e.role == pyatspi.ROLE_NOTIFICATION and e.detail1 == 1
                                     and e.type.endswith("showing")]
                            self.assertEqual(kinds[-1], "object:state-changed:showing")
            finally:
                program.close()

    def test_marks_show_as_they_appear(self):
        program = Program("Corvalen")
        try:
            program.focus_on(pyatspi.ROLE_CHECK_BOX, "Visualizza V mezzi e V quarti")
            program.press("space")
            program.focus_on(TEXT, "Profondità max, metri")
            program.press("ctrl+a", "1", "1")
            program.focus_on(COMBO, "Velocità")
            program.press("Up", "Up")
            scene = program.find(pyatspi.ROLE_CANVAS)
            marks = [program.get(pyatspi.ROLE_LABEL, n, root=scene) for n in ("V mezzi", "-10.2 metri")]
            self.assertFalse(any(m.getState().contains(pyatspi.STATE_SHOWING) for m in marks))
            self.listener.clear()
            program.focus_on(BUTTON, "Start")
            program.press("space")
            wait_for(lambda: (program.focused() or program.app).name == "Reset", 20, "the end")
            pump(0.5)
            shown = [e.name for e in self.listener.of("object:state-changed:showing",
                                                       pyatspi.ROLE_LABEL) if e.detail1 == 1]
            self.assertIn("V mezzi", shown)
            self.assertIn("-10,0 metri", shown)  # the depth the tick wrote, in words
            self.assertNotIn("V quarti", shown)  # not reached at 11 m
            # Found again as flat review finds it: on show and visible, though the screen reader
            # first read it hidden.
            shown_mark = program.get(pyatspi.ROLE_LABEL, "V mezzi", root=scene)
            self.assertTrue(all(shown_mark.getState().contains(s)
                                for s in (pyatspi.STATE_SHOWING, pyatspi.STATE_VISIBLE)))
            # The mark as the tick places it, then the end; nothing else during the ticks.
            said = self.listener.announcements()
            self.assertEqual(len(said), 2, said)
            self.assertEqual(said[0], "V mezzi a 10,0 metri")
        finally:
            program.close()

    def test_about_reads_one_paragraph(self):
        program = Program("Velmora")
        try:
            program.focus_on(BUTTON, "Informazioni")
            program.press("space")
            dialog = wait_for(lambda: program.find(pyatspi.ROLE_DIALOG, "About Velmora"), 10,
                              "the about dialog")
            wait_for(lambda: (program.focused() or program.app).name == "OK", 10, "OK")
            label = program.get(pyatspi.ROLE_LABEL,
                                "Questo dimostratore presenta l'effetto di spinta che subisce un "
                                "corpo immerso in acqua a causa del Principio di Velmora.",
                                root=dialog)
            self.assertTrue(label.getState().contains(pyatspi.STATE_SHOWING))
            self.assertFalse(program.find(pyatspi.ROLE_LIST, None, root=dialog))
            self.assertFalse(program.find(pyatspi.ROLE_LIST_ITEM, None, root=dialog))
            program.press("Tab", "Down", "Down")  # the paragraph's lines are no parts of it
            program.press("Escape")
        finally:
            program.close()


if __name__ == "__main__":
    unittest.main(verbosity=2)
