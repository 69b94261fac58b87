#!/usr/bin/python3
"""Plays by keys with a screen reader's view of the table: on a virtual X display, with a session
bus of its own and the accessibility bus on it, it watches the focus events and the comings and
goings of children that the program sends over AT-SPI, as a screen reader hears them. Klondike
deal 7 first (piles, the stock, a move, a refused drop, an undo), then, in the same program, La
Belle Lucie deal 38 to its win.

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
    """The focus events of the program, in order: (name, role name, object), and the children
    that came and went: (parent, "add" or "remove")."""

    def __init__(self, pyatspi, glib):
        self.pyatspi = pyatspi
        self.context = glib.MainContext.default()
        self.events = []
        self.children = []
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(self.on_children, "object:children-changed")

    def ours(self, event):
        app = event.source.getApplication()
        return app and "cardwright" in (app.name or "").lower()

    def on_focus(self, event):
        if not event.detail1:
            return
        try:
            if self.ours(event):
                self.events.append((event.source.name or "", event.source.getRoleName(),
                                    event.source))
        except Exception:  # an object gone meanwhile tells nothing
            pass

    def on_children(self, event):
        # The source, not its name: a table that closes is gone before its name can be asked.
        self.children.append((event.source, event.type.minor))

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
            for name, role, _ in self.events[start:]:
                if match(name):
                    return name
        fail("not heard: %s; heard since: %s" % (what, [e[:2] for e in self.events[start:]]))

    def first(self, match, what, start):
        """The index of the first event since start that matches (name, role, object)."""
        end = time.monotonic() + TIMEOUT
        while time.monotonic() < end:
            self.pump(0.05)
            for i in range(start, len(self.events)):
                try:
                    if match(*self.events[i]):
                        return i
                except Exception:  # a part gone since (an emptied fan) is not the one sought
                    pass
        fail("not heard: %s; heard since: %s" % (what, [e[:2] for e in self.events[start:]]))


def window_of(obj):
    while obj.parent and obj.parent.getRoleName() != "application":
        obj = obj.parent
    return obj


def labels_of(node, depth=0):
    """The names of the labels below node."""
    labels = []
    for child in node:
        if child is None:
            continue
        if child.getRoleName() == "label" and child.name:
            labels.append(child.name)
        if depth < 6:
            labels += labels_of(child, depth + 1)
    return labels


def table_of(obj):
    """The table pane above a pile, or None."""
    node = obj.parent
    if node and node.getRoleName() == "panel" and node.name.endswith(" table"):
        return node
    return None


def piles_of(table):
    return [child.name for child in table
            if child is not None and child.getRoleName() == "push button" and ", " in child.name]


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
        # The English program, whose texts the steps below listen for.
        env = dict(os.environ, DISPLAY=":%d" % display, QT_QPA_PLATFORM="xcb",
                   QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   NO_AT_BRIDGE="0", LANGUAGE="en", LC_ALL="C.UTF-8")
        env.pop("QT_QPA_PLATFORM_PLUGIN_PATH", None)
        os.environ.update(DISPLAY=env["DISPLAY"])
        children.append(subprocess.Popen([launcher, "--launch-immediately"], env=env,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(0.5)
        heard = Heard(pyatspi, GLib)
        children.append(subprocess.Popen(
            [program, "--data-dir", data, "--game", "Klondike", "--deal", "7"], env=env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        play = Player(heard, env)
        # A first start asks for the player's name.
        wait_for(lambda: play.window("^Cardwright$") is not None, "the player's name box", 15)
        play.focus_window("^Cardwright$")
        subprocess.run(["xdotool", "type", "Tester"], env=env, check=True)
        play.key("Return")
        wait_for(lambda: play.window("^Klondike$") is not None, "the Klondike window", 15)
        play.focus_window("^Klondike$")
        heard.pump(1.0)
        klondike = play_klondike(play)
        check_status_bar(window_of(klondike[0][1]))

        # Another game while the program runs: the table closes, and a second start asks for
        # La Belle Lucie deal 38, which the selection window opens.
        klondike_table = table_of(klondike[0][1])
        changes = len(heard.children)
        start = play.key("ctrl+x")
        wait_for(lambda: play.window("^Cardwright ") is not None, "the selection window", 15)
        check_players_list(pyatspi)
        subprocess.run([program, "--data-dir", data, "--game", "La Belle Lucie", "--deal", "38"],
                       env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=15, check=True)
        wait_for(lambda: play.window("^La Belle Lucie$") is not None, "the new table", 15)
        play.focus_window("^La Belle Lucie$")
        first = heard.first(lambda name, role, obj: ", " in name and table_of(obj) is not None,
                            "a pile of the new table", start)
        table = table_of(heard.events[first][2])
        if table.name != "La Belle Lucie table":
            fail("the new table is named %r" % table.name)
        piles = piles_of(table)
        fans = [name for name in piles if "tableau pile" in name]
        print("heard: %s with %d piles, %d fans, such as %r" % (table.name, len(piles), len(fans),
                                                                fans[0]), flush=True)
        if len(fans) != 18:
            fail("La Belle Lucie's 18 fans are not the table's children: %s" % piles)
        # A client that keeps the table's children hears the old ones go and the new ones come.
        told = heard.children[changes:]
        gone = told.count((klondike_table, "remove"))
        came = told.count((table, "add"))
        print("heard: %d piles leave the Klondike table, %d come to the new one" % (gone, came),
              flush=True)
        if gone < 13 or came < 23:
            fail("the piles' coming and going was not told: %d gone, %d came" % (gone, came))
        stale = [name for name, obj in klondike if not gone_or_unfocused(pyatspi, obj)]
        if stale:
            fail("the closed table's piles are still focused: %s" % stale)
        late = [e[0] for e in heard.events[start:] if any(e[2] == old for _, old in klondike)]
        if late:
            fail("the closed table's piles took the focus after it closed: %s" % late)
        play_la_belle_lucie(play, table)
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


def gone_or_unfocused(pyatspi, obj):
    """Whether a screen reader asking obj learns that it is gone, or at least not focused."""
    try:
        states = obj.getState()
    except Exception:  # an object the program no longer knows
        return True
    return states.contains(pyatspi.STATE_DEFUNCT) or not states.contains(pyatspi.STATE_FOCUSED)


def find(node, match, depth=0):
    """The first object below node that matches, or None."""
    for child in node:
        if child is None:
            continue
        if match(child):
            return child
        found = find(child, match, depth + 1) if depth < 8 else None
        if found:
            return found
    return None


def check_status_bar(window):
    """The status line is a status bar whose parts are named by what they show."""
    bar = find(window, lambda o: o.getRoleName() == "status bar")
    if bar is None or bar.name != "Status line":
        fail("no status bar named 'Status line' in %r" % window.name)
    parts = [child.name for child in bar if child is not None and child.name]
    print("heard: the status bar %r: %s" % (bar.name, parts), flush=True)
    if "Deal 7" not in parts or not any(name.startswith("Moves: ") for name in parts):
        fail("the status bar's parts are not named: %s" % parts)


def check_players_list(pyatspi):
    """The selection window's list of players is named."""
    def ours(app):
        return app is not None and "cardwright" in (app.name or "").lower()
    apps = [app for app in pyatspi.Registry.getDesktop(0) if ours(app)]
    found = [find(app, lambda o: o.getRoleName() == "list" and o.name == "Players")
             for app in apps]
    if not any(found):
        fail("no list named 'Players' in the selection window")
    print("heard: the list 'Players' with %s" % [item.name for item in next(filter(None, found))],
          flush=True)


class Player:
    """Presses keys on the program's windows and waits for what the table says."""

    def __init__(self, heard, env):
        self.heard = heard
        self.env = env

    def window(self, title):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                               env=self.env, capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    def focus_window(self, title):
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window(title)], env=self.env,
                       check=True)

    def key(self, name):
        start = len(self.heard.events)
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], env=self.env, check=True)
        return start

    def walk_to(self, wanted, step):
        """Steps the frame until its pile's name holds wanted; the sentence heard last ends
        with where the frame is."""
        self.heard.pump(0.1)
        if self.heard.events and wanted in self.heard.events[-1][0].rpartition(". ")[2]:
            return self.heard.events[-1][0]
        for _ in range(24):
            name = self.heard.until(lambda n: True, "a pile", self.key(step))
            if wanted in name:
                return name
        fail("the frame did not reach " + wanted)


def play_klondike(play):
    """Klondike deal 7 by keys: three piles, the stock, a move, a refused drop and an undo.
    Returns the piles heard, (name, object)."""
    heard = play.heard
    # The table takes the keys with its frame on the stock; three arrows walk three piles.
    heard.until(lambda n: n.startswith("Face-down card, stock"), "the stock", 0)
    walked = []
    for _ in range(3):
        start = play.key("Right")
        walked.append(heard.until(lambda n: ", " in n and n not in walked, "the next pile",
                                  start))
    for name in walked:
        print("heard: " + name, flush=True)
    if len(set(walked)) != 3:
        fail("three arrows did not land on three piles: %s" % walked)
    piles = [(name, obj) for name, _, obj in heard.events if name in walked]

    play.key("Home")
    heard.until(lambda n: n.startswith("Face-down card, stock"), "the stock again",
                len(heard.events) - 1)
    said = heard.until(lambda n: n.startswith("Stock turned: Ten of Clubs. "),
                       "the stock's turn", play.key("space"))
    print("heard: " + said, flush=True)

    play.key("Right")
    heard.until(lambda n: "waste" in n, "the waste", len(heard.events) - 1)
    said = heard.until(lambda n: n.startswith("Holding Ten of Clubs"), "the pick-up",
                       play.key("space"))
    print("heard: " + said, flush=True)
    play.key("Tab")
    play.walk_to("tableau pile 5", "Right")
    said = heard.until(lambda n: n.startswith("Ten of Clubs onto Jack of Diamonds. "),
                       "the move", play.key("space"))
    print("heard: " + said, flush=True)

    play.walk_to("tableau pile 7", "Right")
    heard.until(lambda n: n.startswith("Holding Nine of Clubs"), "the second pick-up",
                play.key("space"))
    play.walk_to("tableau pile 1", "Left")
    said = heard.until(lambda n: n.startswith("Nine of Clubs went back. "),
                       "the refused drop", play.key("space"))
    print("heard: " + said, flush=True)

    said = heard.until(lambda n: n.startswith("Undone: Ten of Clubs onto Jack of Diamonds. "),
                       "the undo", play.key("ctrl+z"))
    print("heard: " + said, flush=True)
    return piles


def play_la_belle_lucie(play, table):
    """La Belle Lucie deal 38 won by keys in five moves (the solver's line: redeal, four of
    diamonds onto pile 2, five of spades onto pile 11, redeal, nine of spades onto pile 3),
    the rest played by the cards themselves. The fans emptied leave the table's children; the
    win box is heard after the move that won."""
    heard = play.heard

    def redeal():
        play.walk_to("Stock, ", "Home")
        said = heard.until(lambda n: n.startswith("Cards dealt again. "), "the redeal",
                           play.key("space"))
        print("heard: " + said, flush=True)

    def move(card, source, target):
        play.walk_to("tableau pile %d," % source, "Right")
        heard.until(lambda n: n.startswith("Holding " + card), "the pick-up of " + card,
                    play.key("space"))
        play.walk_to("tableau pile %d," % target, "Left" if target < source else "Right")
        return play.key("space")

    removed = len(heard.children)
    redeal()
    start = move("Four of Diamonds", 14, 2)
    print("heard: " + heard.until(lambda n: n.startswith("Four of Diamonds onto "),
                                  "the four's move", start), flush=True)
    start = move("Five of Spades", 17, 11)
    print("heard: " + heard.until(lambda n: n.startswith("Five of Spades onto "),
                                  "the five's move", start), flush=True)
    redeal()
    start = move("Nine of Spades", 4, 3)
    told = heard.first(lambda name, role, obj: name.startswith("Nine of Spades onto "),
                       "the move that wins", start)
    print("heard: " + heard.events[told][0], flush=True)
    box = heard.first(lambda name, role, obj: window_of(obj).getRoleName() == "alert",
                      "the win box", start)
    window = window_of(heard.events[box][2])
    labels = labels_of(window)
    print("heard: the box %r, %s, on its button %r" % (window.name, labels, heard.events[box][0]),
          flush=True)
    if "You won the game!" not in labels:
        fail("the win box's text did not come: %s" % labels)
    if box < told:
        fail("the win box came before the move that won")
    heard.pump(0.3)
    gone = heard.children[removed:].count((table, "remove"))
    piles = piles_of(table)
    print("heard: %d piles left the table; it has %s" % (gone, piles), flush=True)
    if gone < 18 or any("tableau pile" in name for name in piles):
        fail("the emptied fans are still the table's children: %s" % piles)


if __name__ == "__main__":
    main()
