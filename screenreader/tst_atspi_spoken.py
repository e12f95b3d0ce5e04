"""What a screen reader is given when a student or a teacher acts, case by case, as keys pressed
and what reaches the accessibility bus: a save, a copy, a change of presentation mode and a window
opened beside the main one end with one sentence; the question before replacing a file is an
alert whose description is its text; a text box entered and left with Tab tells no selection of
its own; a row of the table names each value's column, and an empty cell reached alone is
described by its column; the weather list goes on from the weather applied and opens the
teacher's menu; a menu closed with Esc gives the focus back to where it was."""
import os
import unittest

import pyatspi

from atspiprobe import Listener, Program, pump, wait_for

BUTTON, COMBO, TEXT, CELL = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT,
                             pyatspi.ROLE_TABLE_CELL)


def focus_events(listener, role=None):
    return [e for e in listener.events
            if e.type == "object:state-changed:focused" and e.detail1
            and (role is None or e.role == role)]


def said(listener, start, seconds=10):
    """The first notification that starts with `start`."""
    return wait_for(lambda: next((n for n in listener.announcements() if n.startswith(start)),
                                 None), seconds, f"a notification {start!r}")


def open_table(program, listener):
    """Ctrl+T opens the table beside the window; Ctrl+T again takes the keyboard there."""
    program.press("ctrl+t")
    wait_for(lambda: program.first(lambda o: o.getRole() == pyatspi.ROLE_FRAME
                                   and o.name.endswith("Tabella dei valori")), 10, "the table")
    listener.clear()
    program.press("ctrl+t")
    return wait_for(lambda: focus_events(listener, CELL), 10, "the table's first cell")[-1]


def save_as(program, listener, name):
    """Ctrl+S in the table, `name` typed in the file dialog, Return."""
    program.press("ctrl+s")
    wait_for(lambda: program.find(pyatspi.ROLE_DIALOG, "Salva tabella"), 10, "the file dialog")
    program.press("ctrl+a", *name)
    listener.clear()
    program.press("Return")


# Each case: what it shows, the program, and the steps, each of them keys then what the screen
# reader is then given.
def case_save(program, listener):
    open_table(program, listener)
    save_as(program, listener, "lezione")
    sentence = said(listener, "Salvato lezione.csv in ")
    folders = {os.path.basename(os.environ["HOME"]), "Documenti", "Documents"}
    assert sentence.rsplit(" in ", 1)[1] in folders, sentence


def case_replace(program, listener):
    name = "prova" + program.app.name.lower()
    open_table(program, listener)
    save_as(program, listener, name)
    said(listener, f"Salvato {name}.csv")
    save_as(program, listener, name)
    alert = wait_for(lambda: program.find(pyatspi.ROLE_ALERT), 10, "the question")
    assert alert.description == f"{name}.csv esiste già. Vuoi sostituirlo?", alert.description
    listener.clear()
    program.press("shift+Tab", "space")  # "Sì"
    said(listener, f"Salvato {name}.csv")
    pump(0.5)
    last = focus_events(listener)[-1]
    assert last.role == CELL, f"the keyboard back on {last}, not in the table"


def case_opened_beside(key, title):
    def case(program, listener):
        listener.clear()
        program.press(key)
        said(listener, f"Aperta la finestra {program.app.name}, {title}")
        last = focus_events(listener)[-1]
        assert last.source.getApplication() == program.app and \
            program.window.getState().contains(pyatspi.STATE_ACTIVE), "the main window kept it"
    return case


def case_copy(program, listener):
    listener.clear()
    program.press("ctrl+shift+c")
    said(listener, "Immagine copiata negli appunti")


def case_presentation(program, listener):
    listener.clear()
    program.press("F11")
    said(listener, "Schermo intero attivato")
    listener.clear()
    program.press("F11")
    said(listener, "Schermo intero disattivato")


def case_text_box_selection(program, listener):
    program.focus_on(COMBO, "Velocità")
    listener.clear()
    program.press("shift+Tab")
    box = wait_for(lambda: focus_events(listener, TEXT), 5, "the maximum depth")[-1]
    assert box.name == "Profondità max, metri", box.name
    text = box.source.queryText()
    assert text.getSelection(0) == (0, text.characterCount), "the value stands selected"
    program.press("shift+Tab")
    wait_for(lambda: [e for e in focus_events(listener, TEXT) if e.name.startswith("Densità")],
             5, "the density")
    pump(0.3)
    told = [e for e in listener.events if e.type == "object:text-selection-changed"]
    assert not told, f"selections told: {told}"


def case_weather_selection(program, listener):
    listener.clear()
    program.press("shift+Tab")
    wait_for(lambda: focus_events(listener, COMBO), 5, "the weather list")
    program.press("Down")
    said(listener, "Pressione 770 millimetri di mercurio")
    told = [e for e in listener.events if e.type == "object:text-selection-changed"]
    assert not told, f"selections told: {told}"


def case_table_row(program, listener):
    open_table(program, listener)
    listener.clear()
    program.press("Down")
    cell = wait_for(lambda: focus_events(listener, CELL), 5, "the next row")[-1]
    table = cell.source.parent.queryTable()
    row = [table.getAccessibleAt(1, c).name for c in range(table.nColumns)]
    assert row == ["Profondità 1,0 metri", "Pressione 1,10 atmosfere", "Raggio 4,77 centimetri",
                   "Volume 45,43 centimetri cubi", ""], row


def case_empty_cell(program, listener):
    open_table(program, listener)
    program.press("Down")
    listener.clear()
    program.press("End")
    cell = wait_for(lambda: focus_events(listener, CELL), 5, "the row's last cell")[-1].source
    said = (cell.name, cell.description)
    assert said == ("", "Segno"), said
    table = cell.parent.queryTable()
    full = table.getAccessibleAt(1, 3)
    assert (full.name, full.description) == ("Volume 45,43 centimetri cubi", ""), full.name


def case_typed_weather(program, listener):
    program.press("shift+Tab", "x")
    combo = program.get(COMBO, "Tempo meteorologico")
    entry = program.get(TEXT, "Tempo meteorologico", root=combo)
    wait_for(lambda: entry.queryText().getText(0, -1) == "x", 5, "the typed x")
    program.press("Down")
    wait_for(lambda: entry.queryText().getText(0, -1) == "Soleggiato", 5,
             "the weather after the one applied")


def case_weather_menu(program, listener):
    program.press("shift+Tab")
    listener.clear()
    program.press("shift+F10")
    item = wait_for(lambda: focus_events(listener, pyatspi.ROLE_MENU_ITEM), 5, "a menu entry")[-1]
    assert item.name.startswith("Ingrandisci"), item.name
    program.press("Escape")


def case_graph_menu(program, listener):
    program.press("ctrl+g")
    wait_for(lambda: program.find(pyatspi.ROLE_FRAME, "Quimbrel, Grafico"), 10, "the graph")
    program.press("ctrl+g")  # the keyboard to the graph
    program.focus_on(COMBO, "Unità")
    program.press("shift+F10")
    wait_for(lambda: focus_events(listener, pyatspi.ROLE_MENU_ITEM), 5, "the graph's menu")
    listener.clear()
    program.press("Escape")
    back = wait_for(lambda: focus_events(listener, COMBO), 5, "the focus back")[-1]
    assert back.name == "Unità", back.name


def case_marks(program, listener):
    half, quarter = "V mezzi a 10,0 metri", "V quarti a 29,9 metri"
    program.focus_on(pyatspi.ROLE_CHECK_BOX, "Visualizza V mezzi e V quarti")
    program.press("space", "shift+Tab", "shift+Tab")
    listener.clear()
    program.press("space")  # Start
    sentence = said(listener, "Profondità 40,0 metri", 60)
    assert sentence.endswith(f"{half}, {quarter}"), sentence
    assert listener.announcements() == [half, quarter, sentence], listener.announcements()
    listener.clear()
    program.press("F9")  # the ascent
    sentence = said(listener, "Profondità 0,0 metri", 60)
    assert sentence.endswith(f"{half}, {quarter}, volume 5,0 volte quello a 40 m"), sentence
    assert listener.announcements() == [quarter, half, sentence], listener.announcements()


CASES = [
    ("a save that works says the file and its folder", "Corvalen", case_save),
    ("saving over a file asks with the question as the alert's description", "Corvalen",
     case_replace),
    ("saving the weathers over a file gives the keyboard back to the table", "Quimbrel",
     case_replace),
    ("the graph opened beside the window says so", "Corvalen",
     case_opened_beside("ctrl+g", "Grafico")),
    ("the table opened beside the window says so", "Velmora",
     case_opened_beside("ctrl+t", "Tabella dei valori")),
    ("a copy of the picture says so", "Velmora", case_copy),
    ("presentation mode says when it begins and ends", "Quimbrel", case_presentation),
    ("a text box entered and left with Tab tells no selection", "Corvalen",
     case_text_box_selection),
    ("the weather list entered with Tab and stepped with Down tells no selection", "Quimbrel",
     case_weather_selection),
    ("a row of the table names each value's column and unit", "Corvalen", case_table_row),
    ("an empty cell reached alone is described by its column", "Corvalen", case_empty_cell),
    ("a typed weather leaves Down to go on from the weather applied", "Quimbrel",
     case_typed_weather),
    ("Shift+F10 in the weather list opens the teacher's menu", "Quimbrel", case_weather_menu),
    ("the graph's menu closed with Esc gives the focus back", "Quimbrel", case_graph_menu),
    ("a dive and its ascent with the marks on say each as they pass it, all at the end",
     "Corvalen", case_marks),
]


class WhatIsSaid(unittest.TestCase):
    def test_cases(self):
        for what, program_name, case in CASES:
            with self.subTest(what):
                listener = Listener()
                program = Program(program_name)
                try:
                    case(program, listener)
                    pump(0.3)
                finally:
                    program.close()
                    listener.close()


if __name__ == "__main__":
    unittest.main(verbosity=2)
