"""End to end on a desktop with a window manager (openbox): a Return key held with the X server's own
auto-repeat while every core is busy, the difficulty toggle from the entry box with the keyboard only, and
where both windows open on a 1024 x 768 screen at 1x and scaled 2x."""

import sys
import time

import harness
from test_practice import Practice, CORRECT, START

HIGH = "高難易度モード"
HOLDS = 4


def held_return_answers_once():
    """Each hold: the target typed, Return held 1.5 s (repeats from 660 ms on, 25 a second) with both cores
    busy. The repeats neither close the verdict nor answer again; the next fresh press closes it."""
    p = Practice(sys.argv[1])
    try:
        p.start()
        p.app.click(p.entry())
        for hold in range(HOLDS):
            key = "KP_Enter" if hold == HOLDS - 1 else "Return"
            target = p.target()
            with harness.busy_cores():
                p.app.focus_window(p.wid)
                p.app.type(target)
                harness.hold(key, 1.5)
                alert = harness.wait_for("the verdict box", p.app.alert)
                time.sleep(0.5)  # repeats still queued would close it now
                assert p.app.alert(), "hold %d: the held %s closed the verdict box" % (hold, key)
                assert p.app.alert_text(alert) == CORRECT, p.app.alert_text(alert)
                p.app.key("Return")
                harness.wait_for("the verdict box to close", lambda: not p.app.alert())
            scores = harness.wait_for("the answer counted", lambda: p.scores()["Text3"] == str(hold + 1) and p.scores())
            assert scores["Text5"] == "0" and scores["Text4"] == "0" and scores["Text6"] == "0", (hold, scores)
            print("hold %d (%s): one right answer, no wrong one" % (hold, key), flush=True)
    finally:
        p.app.kill()


def difficulty_toggle_keeps_the_typing_in_the_box():
    """Keyboard only: Space starts, the focus lands in the entry box; Alt+X, the long target typed and
    Enter count right in the high row; Alt+X back, and the short one counts in the standard row."""
    p = Practice(sys.argv[1])
    try:
        p.app.focus_window(p.wid)
        p.app.key("space")  # Start has the focus when the window opens
        p.target()
        p.app.key("alt+x")
        harness.wait_for("high-difficulty mode", lambda: p.app.label(lambda s: s == HIGH))
        long_target = harness.wait_for("a long target", lambda: len(p.target()) > 6 and p.target())
        p.app.type(long_target)
        p.app.key("Return")
        alert = harness.wait_for("the verdict box", p.app.alert)
        assert p.app.alert_text(alert) == CORRECT, p.app.alert_text(alert)
        p.app.key("Return")
        scores = harness.wait_for("the high row to count", lambda: p.scores()["Text4"] == "1" and p.scores())
        assert scores["Text3"] == "0" and scores["Text6"] == "0" and scores["Text5"] == "0", scores

        p.app.key("alt+x")
        harness.wait_for("standard mode", lambda: p.app.label(lambda s: s == "標準難易度モード"))
        short_target = harness.wait_for("a short target", lambda: len(p.target()) <= 6 and p.target())
        p.app.type(short_target)
        p.app.key("Return")
        harness.wait_for("the verdict box", p.app.alert)
        p.app.key("Return")
        scores = harness.wait_for("the standard row to count", lambda: p.scores()["Text3"] == "1" and p.scores())
        assert scores["Text4"] == "1" and scores["Text5"] == "0" and scores["Text6"] == "0", scores
    finally:
        p.app.kill()


def windows_open_whole_on_the_screen(scale, at_table):
    app = harness.App(sys.argv[1], env={"QT_SCALE_FACTOR": scale})
    try:
        frame = harness.wait_for("the practice window", lambda: app.frame("Morvato"))
        titles = {"Morvato", "Morvatoのバージョン情報"}
        windows = lambda: {harness.xdotool("getwindowname", w).strip(): w for w in app.x_windows()}
        practice = harness.wait_for("its X window", lambda: windows().get("Morvato"))
        app.focus_window(practice)
        app.key("alt+v")  # the About dialog
        harness.wait_for("the About dialog", lambda: titles <= set(windows()))
        for title, wid in windows().items():
            # The window manager frames each window, then the program moves it until the whole frame fits.
            on_screen = lambda: (lambda x, y, w, h: x >= 0 and y >= 0 and x + w <= 1024 and y + h <= 768)(
                *harness.frame_geometry(wid))
            harness.wait_for(title + " whole on the screen", on_screen, timeout=5)
            print("%s at %sx: frame %dx%d at %d,%d on a 1024x768 screen" %
                  (title, scale, *harness.frame_geometry(wid)[2:], *harness.frame_geometry(wid)[:2]), flush=True)
        if at_table:  # the client area where the table puts it: 2175, 2190 twips
            assert app.extents(frame)[:2] == (145, 146), app.extents(frame)
    finally:
        app.kill()


if __name__ == "__main__":
    harness.run_cases([
        ("held Return with the X server's repeat and busy cores answers once, %d times" % HOLDS,
         held_return_answers_once),
        ("Alt+X from the entry box: the long target typed and Enter count in the high row",
         difficulty_toggle_keeps_the_typing_in_the_box),
        ("1x: both windows open where the tables put them, whole", lambda: windows_open_whole_on_the_screen("1", True)),
        ("2x: both windows are moved until their whole frame is on the screen",
         lambda: windows_open_whole_on_the_screen("2", False)),
    ], start=lambda: harness.session("openbox"))
