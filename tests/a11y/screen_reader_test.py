#!/usr/bin/python3
"""Plays Klondike deal 7 by keys with a screen reader's view of the table: on a virtual X display,
with a session bus of its own and the accessibility bus on it, it watches the focus events the
table sends over AT-SPI, as a screen reader hears them.

Usage: screen_reader_test.py PROGRAM
Fails (exit 1) when any step is not heard, or when the environment cannot be set up."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

TIMEOUT = 8.0


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def in_own_session():
    """Runs this script again inside a session bus of its own, so that nothing of the caller's
    desktop hears or answers."""
    if os.environ.get("CARDWRIGHT_A11Y_SESSION") == "1":
        return
    if not shutil.which("dbus-run-session"):
        fail("dbus-run-session is missing (package dbus)")
    env = dict(os.environ, CARDWRIGHT_A11Y_SESSION="1")
    sys.exit(subprocess.call(["dbus-run-session", "--", sys.executable] + sys.argv, env=env))


def wait_for(check, what, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if check():
            return
        time.sleep(0.05)
    fail("timed out waiting for " + what)


class Heard:
    """The focus events of the program, in order: (name, role name)."""

    def __init__(self, pyatspi, glib):
        self.pyatspi = pyatspi
        self.context = glib.MainContext.default()
        self.events = []
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")

    def on_focus(self, event):
        if not event.detail1:
            return
        try:
            app = event.source.getApplication()
            if not app or "cardwright" not in (app.name or "").lower():
                return
            self.events.append((event.source.name or "", event.source.getRoleName()))
        except Exception:  # an object gone meanwhile tells nothing
            pass

    def pump(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while self.context.iteration(False):
                pass
            time.sleep(0.01)

    def until(self, match, what, start):
        end = time.monotonic() + TIMEOUT
        while time.monotonic() < end:
            self.pump(0.05)
            for name, role in self.events[start:]:
                if match(name):
                    return name
        fail("not heard: %s; heard since: %s" % (what, self.events[start:]))


def main():
    in_own_session()
    if len(sys.argv) != 2:
        fail("usage: screen_reader_test.py PROGRAM")
    program = sys.argv[1]
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            fail(tool + " is missing (packages xvfb, xdotool)")
    launcher = "/usr/libexec/at-spi-bus-launcher"
    if not os.path.exists(launcher):
        fail("at-spi-bus-launcher is missing (package at-spi2-core)")
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import GLib
        import pyatspi
    except Exception as error:
        fail("pyatspi cannot be used (package python3-pyatspi): %s" % error)

    children = []
    data = tempfile.mkdtemp(prefix="cardwright-a11y-")
    try:
        # Xvfb picks a free display number itself and writes it when it is ready.
        ready, told = os.pipe()
        children.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(told), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp"], pass_fds=(told,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        os.close(told)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(ready, 16)
            if not chunk:
                fail("Xvfb did not start")
            number += chunk
        os.close(ready)
        display = int(number)
        env = dict(os.environ, DISPLAY=":%d" % display, QT_QPA_PLATFORM="xcb",
                   QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   NO_AT_BRIDGE="0")
        env.pop("QT_QPA_PLATFORM_PLUGIN_PATH", None)
        os.environ.update(DISPLAY=env["DISPLAY"])
        children.append(subprocess.Popen([launcher, "--launch-immediately"], env=env,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(0.5)
        heard = Heard(pyatspi, GLib)
        children.append(subprocess.Popen(
            [program, "--data-dir", data, "--game", "Klondike", "--deal", "7"], env=env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))

        def window(title="^Klondike$"):
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                                   env=env, capture_output=True, text=True).stdout.split()
            return found[0] if found else None
        # A first start asks for the player's name.
        wait_for(lambda: window("^Cardwright$") is not None, "the player's name box", 15)
        subprocess.run(["xdotool", "windowfocus", "--sync", window("^Cardwright$")], env=env,
                       check=True)
        subprocess.run(["xdotool", "type", "Tester"], env=env, check=True)
        subprocess.run(["xdotool", "key", "Return"], env=env, check=True)
        wait_for(lambda: window() is not None, "the Klondike window", 15)
        subprocess.run(["xdotool", "windowfocus", "--sync", window()], env=env, check=True)
        heard.pump(1.0)

        def key(name):
            start = len(heard.events)
            subprocess.run(["xdotool", "key", "--clearmodifiers", name], env=env, check=True)
            return start

        # The table takes the keys with its frame on the stock; three arrows walk three piles.
        heard.until(lambda n: n.startswith("Face-down card, stock"), "the stock", 0)
        walked = []
        for _ in range(3):
            start = key("Right")
            walked.append(heard.until(lambda n: ", " in n and n not in walked, "the next pile",
                                      start))
        for name in walked:
            print("heard: " + name, flush=True)
        if len(set(walked)) != 3:
            fail("three arrows did not land on three piles: %s" % walked)

        key("Home")
        heard.until(lambda n: n.startswith("Face-down card, stock"), "the stock again",
                    len(heard.events) - 1)
        said = heard.until(lambda n: n.startswith("Stock turned: Ten of Clubs. "),
                           "the stock's turn", key("space"))
        print("heard: " + said, flush=True)

        def walk_to(wanted, step):
            for _ in range(16):
                start = key(step)
                name = heard.until(lambda n: True, "a pile", start)
                if wanted in name:
                    return
            fail("the frame did not reach " + wanted)

        key("Right")
        heard.until(lambda n: "waste" in n, "the waste", len(heard.events) - 1)
        said = heard.until(lambda n: n.startswith("Holding Ten of Clubs"), "the pick-up",
                           key("space"))
        print("heard: " + said, flush=True)
        key("Tab")
        walk_to("tableau pile 5", "Right")
        said = heard.until(lambda n: n.startswith("Ten of Clubs onto Jack of Diamonds. "),
                           "the move", key("space"))
        print("heard: " + said, flush=True)

        walk_to("tableau pile 7", "Right")
        heard.until(lambda n: n.startswith("Holding Nine of Clubs"), "the second pick-up",
                    key("space"))
        walk_to("tableau pile 1", "Left")
        said = heard.until(lambda n: n.startswith("Nine of Clubs went back. "),
                           "the refused drop", key("space"))
        print("heard: " + said, flush=True)

        said = heard.until(lambda n: n.startswith("Undone: Ten of Clubs onto Jack of Diamonds. "),
                           "the undo", key("ctrl+z"))
        print("heard: " + said, flush=True)
        print("PASS", flush=True)
    finally:
        for child in reversed(children):
            child.terminate()
        for child in reversed(children):
            try:
                child.wait(timeout=5)
            except subprocess.TimeoutExpired:
                child.kill()
        shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    main()
