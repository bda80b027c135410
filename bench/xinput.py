"""Real input through the XTest extension, for the benchmarks that time what a key or a click sets off."""

from Xlib import X, XK
from Xlib.ext import xtest


def key(d, name):
    code = d.keysym_to_keycode(XK.string_to_keysym(name))
    xtest.fake_input(d, X.KeyPress, code)
    xtest.fake_input(d, X.KeyRelease, code)
    d.flush()


def click(d, x, y):
    xtest.fake_input(d, X.MotionNotify, x=x, y=y)
    xtest.fake_input(d, X.ButtonPress, 1)
    xtest.fake_input(d, X.ButtonRelease, 1)
    d.flush()


def keycode(d, code):
    """A key by its key code: the keypad's keys are the same keys whatever Num Lock makes of them."""
    xtest.fake_input(d, X.KeyPress, code)
    xtest.fake_input(d, X.KeyRelease, code)
    d.flush()
