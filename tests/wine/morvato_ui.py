"""Morvato's two windows as a user sees them under Wine: what they must show, written out by hand from the
program's design (twips converted to pixels at 96 and at 144 DPI, halves rounded away from zero), and how
the tests find the practice window, the About dialog, the verdict box and the controls in them."""

import winharness
from winharness import wait_for, xdotool

TITLE = "Morvato"
ABOUT_TITLE = "Morvatoのバージョン情報"
MESSAGE_BOX = "#32770"  # the system's dialog class, which MessageBoxW uses
CORRECT = "入力した数字は正解です 良く出来ました\uff61 "
WRONG = "入力した数字は間違っています\u3000もっと練習しましょう。"
PLACEHOLDER = "ここに数字を打ち込んでください。"
WELCOME = ("このソフトは数字入力練習の支援をします。" + " " * 9 + "\u3000" * 3 +
           "準備が出来たら「数字入力練習を開始する」ボタンをクリックしてください")
TO_MASKED, TO_PLAIN = "打ち込む所をパスワード入力の状態にする(&C)", "打ち込むところを標準の状態にする(&C)"
TO_HIGH, TO_STANDARD = "高難易度モードにする。(&X)", "標準難易度モードに戻す。(&X)"
DESCRIPTION = ("このソフトはMorvatoの支援をするソフトです。" + "\u3000" * 28 + "是非数字入力の練習に役立ててください。" +
               "\u3000" * 5 + "尚、このソフトの最新バージョンのダウンロード、このソフトのサポート先などは下記のホームページを御覧ください")

# The first targets of every run, from the fixed start of the random source: the n-th draw gives the short
# target SHORT[n] or the long target LONG[n], whichever the handler asks for.
SHORT = [280825, 936750, 600054, 396705, 943360, 378701, 847567, 505122, 790741, 359007]
LONG = [280824542045593, 936750590801239, 600054025650024, 396704614162445, 943360269069671, 378700852394104,
        847567379474640, 505122125148773, 790740847587585, 359006762504578]

# The practice window: client size, then each element (lines and the timer are no controls) with its class,
# text when the window opens, whether it is shown on the welcome screen and on the practice screen, and its
# rectangle in the client area at 96 and at 144 DPI. Label8, the target, fits its width to its digits.
PRACTICE_CLIENT = {96: (529, 301), 120: (662, 377), 144: (794, 452)}
PRACTICE = [
    # name, class, text, welcome, practice, at 96 DPI, at 144 DPI (rect_of gives 120 DPI)
    ("Label1", "Static", WELCOME, True, False, (8, 8, 289, 41), (12, 12, 434, 62)),
    ("Label3", "Static", "上の数字をするべく間違えないようにして打ってください", False, True, (8, 64, 289, 17),
     (12, 96, 434, 26)),
    ("Label2", "Static", "上の数字を全て打ち終わったら、Enterキーを押すか、ＯＫボタンをクリックしてください", False, True,
     (8, 88, 297, 25), (12, 132, 446, 38)),
    ("cmdstart", "Button", "数字入力練習を開始する(&R)", True, False, (8, 120, 289, 73), (12, 180, 434, 110)),
    ("Text1", "Edit", PLACEHOLDER, False, True, (8, 128, 289, 18), (12, 192, 434, 27)),
    ("Text2", "Edit", "", False, False, (8, 128, 289, 18), (12, 192, 434, 27)),
    ("cmdchange", "Button", TO_MASKED, False, True, (8, 152, 289, 33), (12, 228, 434, 50)),
    ("Label4", "Static", "打ち込む所の今の状態：", False, True, (8, 192, 137, 17), (12, 288, 206, 26)),
    ("Label5", "Static", "標準の状態", False, True, (136, 192, 169, 17), (204, 288, 254, 26)),
    ("cmdchange2", "Button", TO_HIGH, False, True, (8, 216, 289, 33), (12, 324, 434, 50)),
    ("Label6", "Static", "現在の難易度：", False, True, (56, 256, 81, 17), (84, 384, 122, 26)),
    ("Label7", "Static", "標準難易度モード", False, True, (136, 256, 129, 17), (204, 384, 194, 26)),
    ("cmdend", "Button", "終了(&Q)", True, True, (16, 272, 65, 25), (24, 408, 98, 38)),
    ("Command1", "Button", "バージョン情報(&V)", True, True, (104, 272, 105, 25), (156, 408, 158, 38)),
    ("cmdOK", "Button", "OK(&Z)", False, True, (232, 272, 65, 25), (348, 408, 98, 38)),
    ("Label9", "Static", "スコア\u3000", True, True, (320, 0, 73, 25), (480, 0, 110, 38)),
    ("cmdreset", "Button", "スコアのリセット(&R)", True, True, (400, 8, 129, 25), (600, 12, 194, 38)),
    ("Label10", "Static", "難易度", True, True, (328, 48, 41, 17), (492, 72, 62, 26)),
    ("Label13", "Static", "正解数", True, True, (400, 48, 41, 17), (600, 72, 62, 26)),
    ("Label14", "Static", "不正解数", True, True, (464, 48, 49, 17), (696, 72, 74, 26)),
    ("Label11", "Static", "標準難易度", True, True, (320, 96, 65, 17), (480, 144, 98, 26)),
    ("Text3", "Edit", "0", True, True, (400, 96, 41, 18), (600, 144, 62, 27)),
    ("Text5", "Edit", "0", True, True, (472, 96, 41, 18), (708, 144, 62, 27)),
    ("Label12", "Static", "高難易度", True, True, (320, 144, 49, 17), (480, 216, 74, 26)),
    ("Text4", "Edit", "0", True, True, (400, 144, 41, 18), (600, 216, 62, 27)),
    ("Text6", "Edit", "0", True, True, (472, 144, 41, 18), (708, 216, 62, 27)),
    ("Label15", "Static", "ハイスコア", True, True, (320, 184, 73, 17), (480, 276, 110, 26)),
    ("cmdreset2", "Button", "ハイスコアのリセット(&H)", True, True, (400, 184, 129, 25), (600, 276, 194, 38)),
    ("Label16", "Static", "標準難易度", True, True, (320, 224, 65, 17), (480, 336, 98, 26)),
    ("Text7", "Edit", "0", True, True, (400, 224, 41, 18), (600, 336, 62, 27)),
    ("Text9", "Edit", "0", True, True, (472, 224, 41, 18), (708, 336, 62, 27)),
    ("Label17", "Static", "高難易度", True, True, (320, 264, 49, 17), (480, 396, 74, 26)),
    ("Text8", "Edit", "0", True, True, (400, 264, 41, 18), (600, 396, 62, 27)),
    ("Text10", "Edit", "0", True, True, (472, 264, 41, 18), (708, 396, 62, 27)),
]
LABEL8_AT = {96: {"standard": (136, 24), "high": (104, 24)}, 120: {"standard": (170, 30), "high": (130, 30)},
             144: {"standard": (204, 36), "high": (156, 36)}}
BOXES = ("Text3", "Text5", "Text4", "Text6", "Text7", "Text9", "Text8", "Text10")

# The About dialog, all elements shown. The picture box fits the 32 x 32 picture, scaled with the DPI.
ABOUT_CLIENT = {96: (382, 251), 120: (478, 314), 144: (573, 377)}
ABOUT = [
    ("lblTitle", "Static", "Morvato", (70, 16, 259, 32), (105, 24, 389, 48)),
    ("lblVersion", "Static", "ﾊﾞｰｼﾞｮﾝ 1.0.0", (70, 52, 259, 15), (105, 78, 389, 23)),
    ("lblDescription", "Static", DESCRIPTION, (70, 75, 259, 78), (105, 113, 389, 117)),
    ("Text1", "Edit", None, (72, 160, 273, 17), (108, 240, 410, 26)),  # the home page: the implementer's
    ("Label1", "Static", None, (8, 192, 265, 57), (12, 288, 398, 86)),  # the credit: "作成者：" and names
    ("cmdOK", "Button", "OK(&O)", (283, 192, 92, 23), (425, 288, 138, 35)),
]
PICTURE = {96: (16, 16, 32, 32), 120: (20, 20, 40, 40), 144: (24, 24, 48, 48)}

WS_THICKFRAME, WS_MINIMIZEBOX, WS_MAXIMIZEBOX, WS_SYSMENU = 0x40000, 0x20000, 0x10000, 0x80000


def rect_of(dpi, r96, r144):
    """A rectangle at `dpi`. At 120 DPI a pixel is 12 twips: every place and size in these tables is a whole
    number of 15-twip pixels at 96 DPI, so at 120 it is 1.25 times that, halves rounded away from zero."""
    if dpi == 120:
        return tuple(int(v * 5 / 4 + 0.5) for v in r96)
    return {96: r96, 144: r144}[dpi]


class Morvato(winharness.Program):
    """Morvato.exe running under Wine, with the lookups its tests share."""

    def __init__(self, dpi=96):
        super().__init__(winharness.WINE, winharness.EXE)
        self.dpi = dpi
        self.shown_once = False

    def practice(self, extents=False):
        found = self.windows(extents, where=lambda w: w["title"] == TITLE and w["class"] != MESSAGE_BOX)
        assert len(found) <= 1, "%d practice windows" % len(found)
        return found[0] if found else None

    def complete_practice(self):
        """The practice window once every element has its control: those hidden at the start are made just
        after it has painted."""
        w = self.practice()
        return w if w and len(w["controls"]) >= len(PRACTICE) else None

    def wait_practice(self):
        try:
            w = wait_for("the practice window", self.complete_practice)
        except AssertionError:
            if self.shown_once:
                raise
            # A fresh Wine process has been seen, seldom and on busy cores, to show no window at all (once it
            # had ended already): the program just started is started once more, and the log says so.
            print("  (no practice window in time, Morvato.exe %s: started again)" % (
                "ended with %r" % self.proc.poll() if self.proc.poll() is not None else "still running"),
                flush=True)
            self.proc.kill()
            self.proc.wait()
            self.proc = self.wine.start(winharness.EXE)
            w = wait_for("the practice window", self.complete_practice, 30)
        self.shown_once = True
        return w

    def verdicts(self):
        return self.windows(where=lambda w: w["class"] == MESSAGE_BOX and w["title"] == TITLE)

    def abouts(self):
        return self.windows(where=lambda w: w["title"] == ABOUT_TITLE)

    def element(self, window, name):
        """A practice-window element found as a user finds it: by its class and place. Text1 and Text2 share
        theirs, so of those only the one shown is found."""
        row = next(r for r in PRACTICE if r[0] == name)
        at = rect_of(self.dpi, *row[5:7])[:2]
        return window.control(row[1], at=at, visible=True if row[1] == "Edit" else None)

    def box(self, window, name):
        row = next(r for r in PRACTICE if r[0] == name)
        return window.control("Edit", at=rect_of(self.dpi, *row[5:7])[:2], visible=True)

    def scores(self, window=None):
        window = window or self.practice()
        return {name: self.box(window, name)["text"] for name in BOXES}

    def activate_practice(self):
        """Clicks the practice window where it has no control (right of the column headings), as a user brings
        it to the front from behind the About dialog, and waits until it is the active window."""
        w = self.practice()
        x, y = rect_of(self.dpi, (521, 60), (782, 90))
        xdotool("mousemove", w["client"][0] + x, w["client"][1] + y, "click", "1")
        return wait_for("the practice window active", lambda: self.practice()["active"] == w["hwnd"] and self.practice())

    def entries(self, window):
        """Text1 and Text2, shown or hidden: they lie on top of each other."""
        at = rect_of(self.dpi, (8, 128, 0, 0), (12, 192, 0, 0))[:2]
        found = window.controls("Edit", at=at, visible=None)
        assert len(found) == 2, found
        return found

    def entry(self, window=None):
        """The entry box now shown: Text1 or Text2, which lie on top of each other."""
        window = window or self.practice()
        at = rect_of(self.dpi, (8, 128, 0, 0), (12, 192, 0, 0))[:2]
        return window.control("Edit", at=at, visible=True)

    def target(self, window=None):
        """Label8: the one shown label holding nothing but digits; None before the practice starts."""
        window = window or self.practice()
        found = [c for c in window.controls("Static") if c["text"].isdigit()]
        assert len(found) <= 1, found
        return found[0] if found else None

    def wait_target(self, value):
        """Waits for the target `value` and returns the practice window showing it."""
        def shown():
            w = self.practice()
            t = self.target(w)
            return t is not None and t["text"] == str(value) and w
        return wait_for("the target %s" % value, shown)

    def answer(self, typed, key="Return"):
        """Types into the entry box, submits with `key`, reads the verdict box and closes it with Return.
        Returns the verdict box as listed while it was open."""
        window = self.practice()
        self.focus(window)
        if typed:
            self.type(typed)
        self.key(key)
        box = wait_for("the verdict box", lambda: (self.verdicts() or [None])[0])
        self.focus(box)
        self.key("Return")
        wait_for("the verdict box to close", lambda: not self.verdicts())
        return box


def verdict_text(box):
    """The message of a verdict box: its text label (the icon's place is a Static without text)."""
    texts = [c["text"] for c in box.controls("Static") if c["text"]]
    assert len(texts) == 1, texts
    return texts[0]
