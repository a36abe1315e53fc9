"""What the accessibility walk and the soak share: the client found on the accessibility bus, its
controls found by role and accessible name and pressed through their actions, text typed by
keyboard, screenshots, the development backend's mailbox and test controls."""
import json
import os
import ssl
import subprocess
import time
import urllib.request

import pyatspi
from gi.repository import GLib


class Failure(Exception):
    """A control that could not be found or pressed, or a check that did not hold."""


def fail(message):
    raise Failure(message)


def walk(node, depth=0):
    if node is None or depth > 80:
        return
    yield node
    for i in range(node.childCount):
        try:
            yield from walk(node.getChildAtIndex(i), depth + 1)
        except Exception:  # a node that vanished while we looked
            pass


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def sensitive(node):
    """Whether the control takes a press now (a disabled button does not)."""
    return node.getState().contains(pyatspi.STATE_SENSITIVE)


def label(node):
    """What a screen reader reads for a node: Qt names no hidden password field, so its
    description says which it is."""
    return node.description if node.getRoleName() == "password text" else node.name


def matches(text, name):
    """A name ending in "…" matches every text that starts with the rest."""
    return text == name or (name.endswith("…") and bool(text) and text.startswith(name[:-1]))


CATALOGUE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../src/lang/catalogue.json")
_catalogue = {}


def translated(code, english):
    """The catalogue's text for the English key in that language (the key when it has none)."""
    if code not in _catalogue:
        table = {}
        for row in json.load(open(CATALOGUE, encoding="utf-8")):
            cells = {language.lower(): text for language, text in row}
            if "en_us" in cells and code in cells:
                table.setdefault(cells["en_us"], cells[code])
        _catalogue[code] = table
    return _catalogue[code].get(english, english)


class Client:
    """The client's window as the accessibility bus shows it. Every wait is bounded by
    step_timeout; a lookup that fails raises Failure. Controls are named in English; while the
    client shows another language (`Client.language`, a catalogue code, kept across restarts of
    the client as the client keeps it), a control answers to its translation as well."""

    language = None

    def named(self, text, name):
        return matches(text, name) or (self.language is not None and matches(text, translated(self.language, name)))

    def __init__(self, step_timeout=20, shots=None, start_timeout=60, pid=None):
        self.step_timeout = step_timeout
        self.shots = shots
        deadline = time.time() + start_timeout
        self.app = None
        while self.app is None and time.time() < deadline:
            # Applications come and go (a restarted client is a new one): the bus's news of
            # them is read on the main loop.
            context = GLib.MainContext.default()
            while context.pending():
                context.iteration(False)
            desktop = pyatspi.Registry.getDesktop(0)
            desktop.clear_cache()  # its children are asked again, not taken from what was cached
            for i in range(desktop.childCount):
                try:
                    a = desktop.getChildAtIndex(i)
                    if a.name and "velorapay" in a.name.lower() and pid in (None, a.get_process_id()):
                        self.app = a
                except Exception:  # an application that ended while we looked
                    pass
            time.sleep(0.5)
        if self.app is None:
            seen = []
            for i in range(desktop.childCount):
                try:
                    seen.append((desktop.getChildAtIndex(i).name, desktop.getChildAtIndex(i).get_process_id()))
                except Exception as error:
                    seen.append(str(error))
            fail("no velorapay application on the accessibility bus (pid %s; seen %r)" % (pid, seen))

    def nodes(self, role=None):
        """Every showing node (of that role)."""
        for n in walk(self.app):
            try:
                if (role is None or n.getRoleName() == role) and showing(n):
                    yield n
            except Exception:
                pass

    def showing_names(self):
        return sorted({(n.getRoleName(), n.name) for n in self.nodes() if n.name})

    def focus(self, name, role="push button"):
        """Gives a control the focus, as a screen reader's review cursor does, wherever it
        is: a page scrolls the focused control into view."""
        for n in walk(self.app):
            try:
                if self.named(n.name, name) and n.getRoleName() == role:
                    n.queryComponent().grabFocus()
                    time.sleep(0.3)
                    return
            except Exception:
                pass
        fail("not in the tree: %r (%s)" % (name, role))

    def find(self, name, role=None, timeout=None, optional=False):
        deadline = time.time() + (self.step_timeout if timeout is None else timeout)
        while True:
            for n in walk(self.app):
                try:
                    if self.named(label(n), name) and (role is None or n.getRoleName() == role) and showing(n):
                        return n
                except Exception:
                    pass
            if time.time() > deadline:
                if optional:
                    return None
                fail("not found: %r (%s)\nshowing: %s" % (name, role, self.showing_names()))
            time.sleep(0.3)

    def shown(self, name, role=None):
        return self.find(name, role, timeout=0, optional=True) is not None

    def gone(self, name, role=None):
        deadline = time.time() + self.step_timeout
        while self.shown(name, role):
            if time.time() > deadline:
                fail("still shown: %r (%s)" % (name, role))
            time.sleep(0.3)

    def press(self, name, role="push button", **kw):
        node = self.find(name, role, **kw)
        if node is None:  # optional, and not there
            return
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        index = next((i for i, n in enumerate(names) if n in ("press", "Press", "click", "toggle", "Toggle")), 0)
        try:
            action.doAction(index)
        except Exception as error:  # no answer in time from a busy client: what follows checks
            print("no answer to the press of %r: %s" % (name, error), flush=True)
        print("pressed %-12s %r" % (role, name), flush=True)
        time.sleep(0.4)

    def type_into(self, name, text, role="text", replace=False):
        """Types into the field; with replace, over whatever it held (a second try)."""
        node = self.find(name, role)
        node.queryComponent().grabFocus()
        time.sleep(0.2)
        if replace:
            key("ctrl+a")
        keys(text)
        print("typed into   %r" % name, flush=True)
        time.sleep(0.3)

    def shot(self, name, folder=None):
        """Keeps the screen as it is now, in folder or the shots folder; answers the file."""
        folder = folder or self.shots
        if not folder:
            return None
        time.sleep(1)
        path = os.path.join(folder, name + ".png")
        subprocess.run(["import", "-window", "root", path], check=True)
        return path

    def dump(self):
        for n in walk(self.app):
            try:
                if n.name or n.getRoleName() in ("push button", "text", "password text", "check box"):
                    print("%-16s %r %r %s" % (n.getRoleName(), n.name, n.description, "" if showing(n) else "(hidden)"))
            except Exception:
                pass


class ScreenSaver:
    """The desktop's screen saver, played by this script: it owns the screen saver's name on the
    session bus, and locking emits its ActiveChanged(true), as a desktop that locks does."""

    def __init__(self):
        from gi.repository import Gio

        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                           GLib.Variant("(su)", ("org.freedesktop.ScreenSaver", 4)), None, Gio.DBusCallFlags.NONE,
                           -1, None)
        time.sleep(1)  # the client learns who owns the name

    def lock(self):
        self.bus.emit_signal(None, "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", "ActiveChanged",
                             GLib.Variant("(b)", (True,)))
        self.bus.flush_sync(None)


def keys(text):
    """Types text on the keyboard, into whatever has the focus."""
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "30"] + list(names), check=True)


def server_data():
    return os.environ["VELORAPAY_SERVER_DATA"]


def mailed_code(email, timeout=20, after=0):
    """The newest code mailed to the address (at or after that Unix time)."""
    path = os.path.join(server_data(), "mailbox.jsonl")
    deadline = time.time() + timeout
    while time.time() < deadline:
        if os.path.exists(path):
            for line in reversed(open(path).read().splitlines()):
                mail = json.loads(line)
                if mail["to"] == email and mail.get("time", 0) >= after:
                    return mail["code"]
        time.sleep(0.3)
    fail("no code mailed to " + email)


def control(path, body=None, timeout=30):
    """A test control of the development backend (devserver/README.md); answers its JSON."""
    data = server_data()
    token = open(os.path.join(data, "control-token")).read().strip()
    request = urllib.request.Request(os.environ["VELORAPAY_ENDPOINT"] + "__control/" + path,
                                     data=json.dumps(body or {}).encode(),
                                     headers={"X-Control-Token": token, "Content-Type": "application/json"})
    context = ssl.create_default_context(cafile=os.path.join(data, "cert.pem"))
    with urllib.request.urlopen(request, context=context, timeout=timeout) as reply:
        return json.loads(reply.read())
