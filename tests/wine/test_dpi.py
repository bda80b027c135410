"""Under Wine at 144 DPI (LogPixels 144, one and a half times the usual 96): every place and size of both
windows scales by 1.5 from the same twips, the fonts with them, and no text is cut off.

    test_dpi.py MORVATO_EXE INSPECT_EXE"""

import test_about
import test_practice
from morvato_ui import ABOUT_TITLE, LABEL8_AT, LONG
from winharness import check_unclipped

DPI = 144


def high_difficulty_target(m):
    w = m.practice()
    m.click(w, m.element(w, "cmdchange2"))
    w = m.wait_target(LONG[1])
    assert tuple(m.target(w)["rect"][:2]) == LABEL8_AT[DPI]["high"], m.target(w)["rect"]
    w = m.practice(extents=True)
    check_unclipped(w, [m.target(w)])
    return m


def about_dialog(m):
    test_about.open_about(m)
    test_about.check_about_frame(m.window(ABOUT_TITLE), DPI)
    return m


def about_elements(m):
    test_about.check_about_elements(m.window(ABOUT_TITLE), DPI)
    return m


def about_nothing_cut_off(m):
    check_unclipped(m.window(ABOUT_TITLE, extents=True))
    return m


if __name__ == "__main__":
    test_practice.run(DPI, [
        ("practice window at 144 DPI: client area 794 x 452", test_practice.practice_frame),
        ("welcome screen at 144 DPI: texts and places scaled by 1.5", test_practice.welcome_screen),
        ("welcome screen at 144 DPI: no text cut off", test_practice.nothing_cut_off),
        ("practice screen at 144 DPI: the first target, places scaled by 1.5",
         test_practice.start_shows_the_first_target),
        ("practice screen at 144 DPI: no text cut off", test_practice.nothing_cut_off),
        ("high difficulty at 144 DPI: the long target in place and whole", high_difficulty_target),
        ("About at 144 DPI: client area 573 x 377, fixed frame", about_dialog),
        ("About at 144 DPI: places scaled by 1.5, focus on OK", about_elements),
        ("About at 144 DPI: no text cut off", about_nothing_cut_off),
    ])
