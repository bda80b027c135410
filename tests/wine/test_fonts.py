"""Every text of the windows (the record's pages 苦手なキー and これまで, the lessons' pages レッスン and 検定
too) is whole whatever fonts the machine has: in one Wine prefix of winharness.FONTS at one DPI, each shown
caption's ink, measured in the program with the element's own font, lies within its element on every screen
and after every caption change, and the elements end with the face the fallback order gives for those fonts.

    test_fonts.py MORVATO_EXE INSPECT_EXE FONTS DPI"""

import sys

import test_about
import test_history
import test_lessons
import test_practice
import test_weak_keys
from morvato_ui import ABOUT_TITLE, LONG, MESSAGE_BOX, TO_PLAIN, TO_STANDARD
from winharness import check_unclipped, wait_for

FONTS, DPI = sys.argv[3], int(sys.argv[4])

# The faces texts end with, the first where it fits. Where the prefix has ＭＳ Ｐゴシック, the face the tables were
# laid out with, it is taken, even over a Japanese UI font; where it has not, the UI font if that draws
# Japanese, else (or where that does not fit) the face Wine puts in ＭＳ Ｐゴシック's place for the Japanese
# charset: the monospaced IPA Gothic, wider.
FACES = {"japanese": ("ＭＳ Ｐゴシック",), "fresh": ("IPAGothic",), "tall-ui": ("ＭＳ Ｐゴシック",),
         "tall-ui-only": ("Noto Sans CJK JP", "IPAGothic")}[FONTS]
# Where ＭＳ Ｐゴシック is there, every text keeps the size it was laid out at: its line height in pixels, at
# 9 points for the elements without a font of their own, at 12 points for ハイスコア, at 20.25 for スコア.
DESIGNED = {96: {"": 13, "ハイスコア": 17, "スコア\u3000": 29}, 144: {"": 20, "ハイスコア": 26, "スコア\u3000": 44}}
# The lessons window's item at 20 points and its time at 14.
LESSONS = {"lblItem": {96: 29, 144: 43}, "lblClock": {96: 21, 144: 30}}


def check_fonts(window, short_texts=("難易度", "OK(&O)"), own=None):
    """No text cut off, each in the face expected, and at the designed size where that face is there; `own`
    gives the line heights of controls (by window handle) of a size of their own whose texts change."""
    check_unclipped(window)
    shown = [c for c in window.controls() if c["text"] and "face" in c]
    faces = {c["text"]: c["face"] for c in shown if c["face"] not in FACES}
    assert not faces, "not in %s: %r" % (FACES, faces)
    short = [c["face"] for c in shown if c["text"] in short_texts]  # fit in any face
    assert short and all(face == FACES[0] for face in short), short
    if FACES == ("ＭＳ Ｐゴシック",):
        sizes = DESIGNED[DPI]
        own = own or {}
        off = {c["text"]: c["line_height"] for c in shown
               if c["line_height"] != own.get(c["hwnd"], sizes.get(c["text"], sizes[""]))}
        assert not off, "not at the designed size: %r" % off


def welcome(m):
    check_fonts(m.wait_practice() and m.practice(extents=True))
    return m


def practice_screen(m):
    test_practice.start_shows_the_first_target(m)
    check_fonts(m.practice(extents=True))
    return m


def captions_changed(m):
    """The buttons' and labels' other captions: masked entry, high difficulty with its long target."""
    w = m.practice()
    m.click(w, m.element(w, "cmdchange"))
    w = m.practice()
    m.click(w, m.element(w, "cmdchange2"))
    w = m.wait_target(LONG[1])
    w = m.practice(extents=True)
    assert w.control("Button", TO_PLAIN) and w.control("Button", TO_STANDARD)
    check_fonts(w)
    return m


def record_weak_keys(m):
    """The record window's page 苦手なキー: its captions, the drill's check box and every tab."""
    test_weak_keys.open_from_the_menu(m)
    test_weak_keys.page_keys(m, "ctrl+Tab", 1)
    r = test_weak_keys.measured(m)
    check_fonts(r, ("抜け", "閉じる"))
    test_weak_keys.check_tabs_whole(r)
    m.focus(r)
    m.key("Escape")  # out of the way of the About button
    wait_for("the record to close", lambda: test_weak_keys.record(m) is None)
    return m


def record_history(m):
    """The record window's page これまで: its captions, the check box, the folder's button, and the table: in the
    face expected, each heading inside its column."""
    test_weak_keys.open_from_the_menu(m)  # on 苦手なキー, the page last shown
    test_weak_keys.page_keys(m, "ctrl+Tab", 2)
    r = test_weak_keys.measured(m)
    check_fonts(r, ("保存先", "閉じる"))
    table = test_history.element(m, r, "tblDays")
    assert table["face"] in FACES, table["face"]
    test_history.check_page_whole(m, table_only=True)
    m.focus(r)
    m.key("Escape")
    wait_for("the record to close", lambda: test_weak_keys.record(m) is None)
    return m


def lessons_pages(m):
    """The lessons window on its three pages: before a lesson, during one (its title, the item in large type);
    on おまかせ before and during a round; and on 検定 before, during and after a stopped test (the time in type
    of its own)."""
    test_lessons.f3_opens_the_window(m)

    def check(short_texts, sized=()):
        r = wait_for("the lessons window", lambda: m.window(test_lessons.TITLE, extents=True))
        sizes = {test_lessons.element(m, name, r)["hwnd"]: LESSONS[name].get(DPI) for name in sized}
        check_fonts(r, short_texts, sizes)
        test_weak_keys.check_tabs_whole(r)

    check(("結果", "閉じる"))
    m.focus(test_lessons.lessons(m))
    m.key("Return")
    wait_for("lesson 1", lambda: test_lessons.text(m, "lblProgress") == "1/20")
    check(("結果", "閉じる"), ["lblItem"])
    m.key("ctrl+Tab")
    wait_for("the page おまかせ", lambda: test_lessons.element(m, "txtTarget", visible=None)["visible"])
    check(("目標の速さ", "閉じる"), ["lblItem"])  # the lesson's item still on screen
    m.key("alt+r")  # ラウンドを始める(&R)
    wait_for("a round", lambda: test_lessons.text(m, "lblCoachTitle").startswith("おまかせ　ラウンド 1"))
    check(("目標の速さ", "閉じる"), ["lblItem"])
    m.key("ctrl+Tab")
    wait_for("the page 検定", lambda: test_lessons.element(m, "cmdExam1", visible=None)["visible"])
    check(("文字数", "閉じる"), ["lblItem"])
    m.key("alt+q")  # 1分で試す(&Q)
    wait_for("the test under way", lambda: test_lessons.text(m, "lblClock").startswith("本番（1分）"))
    check(("文字数", "閉じる"), ["lblItem", "lblClock"])
    m.key("Escape")
    box = wait_for("the question", lambda: next(iter(m.windows(where=lambda w: w["class"] == MESSAGE_BOX)), None))
    m.click(box, next(c for c in box.controls("Button") if c["id"] == test_lessons.IDYES))
    wait_for("the test stopped", lambda: test_lessons.text(m, "lblClock") == "検定をやめました。記録はしません。")
    check(("文字数", "閉じる"), ["lblClock"])
    m.focus(test_lessons.lessons(m))
    m.key("Escape")
    wait_for("the lessons window to close", lambda: test_lessons.lessons(m) is None)
    return m


def about(m):
    test_about.open_about(m)
    check_fonts(m.window(ABOUT_TITLE, extents=True))
    return m


if __name__ == "__main__":
    where = "%s fonts at %d DPI" % (FONTS, DPI)
    test_practice.run(DPI, [
        ("welcome screen, %s: every text whole, in its face" % where, welcome),
        ("practice screen, %s: every text whole, in its face" % where, practice_screen),
        ("other captions, %s: every text whole, in its face" % where, captions_changed),
        ("the record's page 苦手なキー, %s: every text whole, in its face" % where, record_weak_keys),
        ("the record's page これまで, %s: every text whole, in its face, the table's headings in their columns" % where,
         record_history),
        ("the lessons window's pages レッスン, おまかせ and 検定, %s: every text whole, in its face" % where, lessons_pages),
        ("About, %s: every text whole, in its face" % where, about),
    ], fonts=FONTS)
