"""Under a colour scheme whose neighbouring system colours all differ, the target (Label8) is drawn on system
colour 19 (the inactive caption's text colour) and the About dialog's address box on colour 10 (the active
border), each as the readable-colour rule keeps them: light enough under the window text's black; the record's
check box on the window's face. The colour is the one the program hands the control to paint its back with,
read inside the program.

    test_colours.py MORVATO_EXE INSPECT_EXE"""

import test_about
import test_practice
import test_weak_keys
from morvato_ui import ABOUT, ABOUT_TITLE, SHORT, rect_of

# By their registry names; COLOR_ indexes in brackets. Every neighbour of 19 and 10 is its own colour, and
# dark: taking one of them for the wanted one gives a back lightened by the readable-colour rule, or another.
SCHEME = {
    "ActiveTitle": (20, 40, 90),             # 2
    "InactiveTitle": (90, 30, 30),           # 3
    "Window": (250, 250, 240),               # 5
    "WindowText": (0, 0, 0),                 # 8
    "ActiveBorder": (180, 200, 160),         # 10
    "InactiveBorder": (120, 60, 160),        # 11
    "ButtonFace": (230, 230, 210),           # 15
    "ButtonText": (10, 10, 10),              # 18
    "InactiveTitleText": (200, 220, 240),    # 19
    "GradientActiveTitle": (60, 90, 30),     # 27
    "GradientInactiveTitle": (100, 100, 20),  # 28
}
# Both read on black (contrast 15.0 and 11.7, over 4.5), so the rule keeps them as they are.
TARGET_BACK, ADDRESS_BACK = "#c8dcf0", "#b4c8a0"
FACE = "#e6e6d2"  # ButtonFace, where labels and check boxes stand


def target_back(m):
    w = m.wait_practice()
    m.click(w, m.element(w, "cmdstart"))
    m.wait_target(SHORT[0])
    target = m.target(m.practice(extents=True))
    assert target["back"] == TARGET_BACK, target
    return m


def check_box_back(m):
    """The record's check box, like the labels beside it, on the window's face, not on the boxes' colour 5."""
    m.focus(m.practice())
    m.key("F2")
    r = test_weak_keys.measured(m)
    box = r.control("Button", test_weak_keys.CHECK_BOX, visible=None)
    assert box["back"] == FACE, box
    return m


def address_back(m):
    test_about.open_about(m)
    at = rect_of(96, *ABOUT[3][3:5])[:2]
    box = m.window(ABOUT_TITLE, extents=True).control("Edit", at=at)
    assert box["back"] == ADDRESS_BACK, box
    assert not box["ime"], "an input method on the address box"
    return m


if __name__ == "__main__":
    test_practice.run(96, [
        ("the target on system colour 19 under a scheme whose neighbours differ", target_back),
        ("the record's check box on the window's face (colour 15) under that scheme", check_box_back),
        ("About's address box on system colour 10 under that scheme", address_back),
    ], colours=SCHEME)
