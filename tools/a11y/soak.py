"""The fault soak: the client driven for a while, as a person uses a wallet, by a seeded random
choice of actions over the accessibility bus and the keyboard, while the development backend
fails under it at random moments. After every action the invariants are checked; each
violation is reported with the seed, the action, the last fault and a screenshot.

    soak.py --seconds N --seed S --request-timeout T --out FOLDER
            [--actions NAME,...] [--faults NAME,...] [--fault-rate R]

--actions and --faults narrow the choice to those kinds (by the names in the output), and
--fault-rate sets how often a fault comes before an action (0.4): a loop of one kind alone, to see
what it alone does to the client (resident memory is printed after every action).

Runs on the desktop of tools/desktop-session.sh; starts (and restarts) the client and the
backend itself. Ends with a summary line and exit status 1 on any violation."""
import argparse
import base64
import csv
import os
import random
import re
import signal
import sqlite3
import subprocess
import sys
import time

import pyatspi

from desktop import (Client, Failure, ScreenSaver, control, key, keys, mailed_code, sensitive, showing, translated,
                     walk)

# What the history's CSV export starts with.
CSV_HEADER = ["Local time", "UTC time", "Category", "Kind", "Currency", "Network", "Amount", "Fee", "Fee unit",
              "Status", "Transaction id", "From", "To", "Username", "Explorer"]

PAGES = ("Dashboard", "Transactions", "Contacts", "Market", "Community", "News", "Settings")
EXTERNAL_ETH = "0x52908400098527886E0F7030069857D2E4169EE7"
MIB = 1024 * 1024
# Every language but English: its own name, its English name and its catalogue column.
LANGUAGES = (("العربية", "Arabic", "ar_ae"), ("Español", "Spanish", "es_ar"), ("اردو", "Urdu", "ur_pk"),
             ("हिंदी", "Hindi", "hi_in"), ("Português", "Portuguese", "pt_br"), ("русский", "Russian", "ru_ru"))


class User:
    def __init__(self, name, passcodes):
        self.name = name
        self.email = name + "@example.com"
        self.password = name.capitalize() + "#Soak2026"
        self.passcodes = passcodes  # a change of passcode goes from one to the other
        self.passcode = passcodes[0]
        self.pending = None  # a new passcode the client was given but did not report taken
        self.signed_up = False
        self.two_factor = False  # sends are confirmed with the passcode

    def other_passcode(self):
        return self.passcodes[1] if self.passcode == self.passcodes[0] else self.passcodes[0]

    def passcode_tries(self):
        """The passcodes that may be in force: the known one first."""
        return [self.passcode] + ([self.pending] if self.pending else [])


class Send:
    """One send the soak asked for, and what the client said of it."""

    def __init__(self, sender, amount_atoms, target, reported, fault):
        self.sender = sender
        self.amount_atoms = amount_atoms
        self.target = target
        self.reported = reported  # done, failed or unknown (the client said nothing sure)
        self.fault = fault
        self.flagged = False  # reported as a violation once


class Backend:
    """The development backend's process and store: restarted on the same port and data, and
    read for what it holds."""

    def __init__(self, out):
        self.data = os.environ["VELORAPAY_SERVER_DATA"]
        self.pid = int(os.environ["VELORAPAY_SERVER_PID"])
        self.process = None  # the backend this script started, after a restart
        self.port = int(re.search(r":(\d+)/$", os.environ["VELORAPAY_ENDPOINT"]).group(1))
        self.push = os.environ["VELORAPAY_SERVER_PUSH"]
        self.push_port = int(re.search(r":(\d+)/$", self.push).group(1))
        self.log = os.path.join(out, "backend.log")

    def restart(self):
        """Stops the backend and starts it again on the same ports and data."""
        if self.process:
            self.process.terminate()
            self.process.wait(timeout=30)
        else:
            os.kill(self.pid, signal.SIGTERM)
            deadline = time.time() + 30
            while time.time() < deadline and os.path.exists("/proc/%d" % self.pid) and not zombie(self.pid):
                time.sleep(0.1)
        with open(self.log, "ab") as log:
            self.process = subprocess.Popen(
                [os.path.join(os.environ["VELORAPAY_BUILD"], "devserver/velorapay-devserver"), "--data", self.data,
                 "--port", str(self.port), "--push-port", str(self.push_port), "--fast-hash"],
                stdout=log, stderr=subprocess.STDOUT)
        deadline = time.time() + 30
        while time.time() < deadline:
            try:
                control("clear-faults", timeout=2)
                return
            except Exception:
                time.sleep(0.2)
        raise Failure("the backend did not come back after its restart")

    def stop(self):
        if self.process:
            self.process.terminate()
            self.process.wait(timeout=30)

    def query(self, sql, *args):
        db = sqlite3.connect("file:%s?mode=ro" % os.path.join(self.data, "velorapay.db"), uri=True, timeout=10)
        try:
            return db.execute(sql, args).fetchall()
        finally:
            db.close()

    def sends(self, email, amount_atoms):
        """How many sends of exactly that amount the user's history holds."""
        return self.query("SELECT COUNT(*) FROM transactions t JOIN users u ON u.id = t.user_id "
                          "WHERE u.email = ? AND t.category = 'send' AND t.amount_atoms = ?",
                          email, -amount_atoms)[0][0]

    def transaction_ids(self, email):
        return {row[0] for row in self.query("SELECT t.trid FROM transactions t JOIN users u ON u.id = t.user_id "
                                             "WHERE u.email = ?", email)}

    def balances(self, email):
        return dict(self.query("SELECT b.coin, b.atoms FROM balances b JOIN users u ON u.id = b.user_id "
                               "WHERE u.email = ?", email))


def zombie(pid):
    try:
        return open("/proc/%d/stat" % pid).read().split(")")[-1].split()[0] == "Z"
    except OSError:
        return True


def rss_bytes(pid):
    for line in open("/proc/%d/status" % pid):
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) * 1024
    return 0


class Soak:
    def __init__(self, args):
        self.seed = args.seed
        self.rng = random.Random(args.seed)
        # Each step draws its own choices (which page, which fault's figures) from a generator
        # seeded by this one, so that a step cut short by a fault leaves the next steps' choices
        # as they were.
        self.pick = random.Random(0)
        self.actions_chosen = [a for a in self.ACTIONS if not args.actions or a[0] in args.actions]
        self.faults_chosen = [f for f in self.FAULTS if not args.faults or f[0] in args.faults]
        self.fault_rate = args.fault_rate
        self.contact_serial = 0  # names the contacts the soak adds
        self.exports = os.path.join(args.out, "exports")
        # The history's export is saved where the desktop keeps documents, which the chooser
        # opens on: the soak's own folder.
        os.makedirs(self.exports, exist_ok=True)
        with open(os.path.join(os.environ["XDG_CONFIG_HOME"], "user-dirs.dirs"), "w") as dirs:
            dirs.write('XDG_DOCUMENTS_DIR="%s"\n' % self.exports)
        self.timeout = args.request_timeout
        self.bound = args.request_timeout + 5  # the longest anything may stay busy
        self.end = time.time() + args.seconds
        self.out = args.out
        self.backend = Backend(args.out)
        self.users = [User("ann", ("731946", "415263")), User("ben", ("582017", "370948"))]
        self.current = None  # who is signed in
        self.sends = []
        self.actions = 0
        self.faults = 0
        self.violations = []
        self.stalls = 0  # actions the driver could not finish (recovered from, not violations)
        self.fault = "none"
        self.action = "start"
        self.process = None
        self.client = None
        self.screen_saver = None
        self.rss = []  # per client process: [resident bytes after its first round, last seen]
        self.round_actions = 0
        self.pages_seen = set()  # the pages the client process on show has drawn
        self.reported_marks = set()  # sanitizer reports and files with secrets: each reported once
        self.secret_files = set()

    # The client process.

    def start_client(self):
        log = open(os.path.join(self.out, "client.log"), "ab")
        self.process = subprocess.Popen(
            [os.path.join(os.environ["VELORAPAY_BUILD"], "src/host/velorapay"), "--request-timeout",
             str(self.timeout), "--push-gateway", self.backend.push], stdout=log, stderr=subprocess.STDOUT)
        self.client = Client(step_timeout=self.bound, start_timeout=120, pid=self.process.pid)
        self.rss.append([None, None])
        self.round_actions = 0
        self.pages_seen = set()
        deadline = time.time() + 120
        while self.where() is None:
            if time.time() > deadline:
                raise Failure("the client showed neither the entry, the unlock page nor the wallet")
            time.sleep(0.5)

    def quit_client(self):
        self.rss[-1][1] = rss_bytes(self.process.pid)
        self.focus_window()
        key("ctrl+q")
        try:
            self.process.wait(timeout=60)
        except subprocess.TimeoutExpired:
            self.violation("the client did not end within a minute of Ctrl+Q")
            self.process.kill()
            self.process.wait()
        if self.process.returncode != 0:
            self.violation("the client ended with status %d on Ctrl+Q" % self.process.returncode)

    # Where the client is.

    # What tells where the client is, by the role and English name of a control it shows.
    PLACES = ((("label", "Enter your passcode to log in"), "unlock"), (("menu item", "Transactions"), "wallet"),
              (("push button", "Menu"), "wallet"), (("push button", "Sign in"), "entry"),
              (("push button", "Try Again"), "unreachable"))

    def where(self):
        """Where the client is, in the language the driver expects it in or, failing that, in
        whichever it shows: at unlock the client takes the language the account's record holds,
        and a choice whose request the backend received late may have won there over a later one."""
        c = self.client
        for (role, name), place in self.PLACES:
            if c.shown(name, role):
                return place
        names = set(c.showing_names())
        for code in [None] + [code for _, _, code in LANGUAGES]:
            if code == Client.language:
                continue
            for (role, name), place in self.PLACES:
                if (role, translated(code, name) if code else name) in names:
                    print("the client shows %s" % (code or "English"), flush=True)
                    Client.language = code
                    return place
        return None

    def dialogs(self):
        return [n.name for n in self.client.nodes("dialog")]

    def close_dialogs(self):
        """Closes what is open as a person does: Done on a result, Cancel or Close, or Escape
        (also when a button did not close it)."""
        for attempt in range(6):
            if not self.dialogs():
                return
            button = next((b for b in ("Done", "Cancel", "Close", "Go Back") if self.client.shown(b)), None)
            if button and attempt % 3 == 0:
                self.client.press(button)
            elif button and attempt % 3 == 1:
                # Qt's own file chooser takes neither the accessible press nor Escape: Tab
                # reaches its buttons, and Space presses the one that has the focus.
                self.press_by_keyboard(button)
            else:
                self.focus_window()
                key("Escape")
            time.sleep(0.5)

    def press_by_keyboard(self, *names):
        """Tabs to the button of one of those names and presses it with Space."""
        self.focus_window()
        for _ in range(10):
            key("Tab")
            time.sleep(0.2)
            if any(n.name in names and n.getState().contains(pyatspi.STATE_FOCUSED)
                   for n in self.client.nodes("push button")):
                key("space")
                return
        raise Failure("Tab did not reach %r" % (names,))

    def focus_window(self):
        """Keys go to the window that has the input focus; there is no window manager to give it."""
        windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                                 capture_output=True, text=True).stdout.split()
        if windows:
            subprocess.run(["xdotool", "windowfocus", "--sync", windows[-1]])

    def settle(self, user=None):
        """Brings the client to the wallet of the user (the current one when not given); a step
        that fails under a fault is tried again until the deadline."""
        user = user or self.current or self.users[0]
        deadline = time.time() + 4 * self.bound
        lost_since = time.time()
        while time.time() < deadline:
            try:
                place = self.where()
                if place == "wallet" and self.current is user:
                    self.close_dialogs()
                    if Client.language is not None:  # a step in another language was cut short
                        self.back_to_english()
                    if not self.dialogs():
                        return
                elif place == "unlock":
                    self.unlock()
                elif place == "entry":
                    self.sign_in(user)
                elif place == "wallet":
                    self.log_out()
                elif place == "unreachable":
                    self.client.press("Try Again")
                    time.sleep(1)
                elif time.time() > lost_since + self.bound:
                    # Somewhere the driver does not know its way back from (a step of the sign-up
                    # pages): a person closes the client and starts it again.
                    self.stalls += 1
                    self.quit_client()
                    self.start_client()
                else:
                    key("Escape")
                    time.sleep(1)
                    continue
            except Failure as failure:
                print("on the way to the wallet: %s" % str(failure).splitlines()[0], flush=True)
            lost_since = time.time()
        raise Failure("could not reach the wallet of %s" % user.name)

    def unlock(self):
        """Unlocks with the passcode in force: the known one, or the new one of a change the
        client did not report done. One of them must open the wallet."""
        user = self.current
        for passcode in user.passcode_tries():
            self.client.type_into("Passcode", passcode, "password text")
            self.wait_for(lambda: self.where() != "unlock" or self.client.shown("Incorrect passcode…", "alert"),
                          "the unlock page neither opened nor refused the passcode")
            if self.where() == "unlock":
                continue
            if passcode != user.passcode:
                print("the passcode change the client did not confirm took effect", flush=True)
                user.passcode = passcode
            user.pending = None
            return
        if self.where() == "unlock" and not self.client.shown("Loading", "animation"):
            self.violation("neither passcode of %s unlocks" % user.name)
        raise Failure("the unlock page stayed after the passcode")

    def wait_for(self, condition, message, timeout=None):
        deadline = time.time() + (timeout or self.bound)
        while not condition():
            if time.time() > deadline:
                raise Failure(message)
            time.sleep(0.3)

    # Getting in and out.

    def sign_up(self, user):
        """Makes the account through the client's sign-up pages; a setting up, so no fault is
        left to meet it."""
        control("clear-faults")
        c = self.client
        c.press("Sign Up", "page tab")
        asked = int(time.time())
        c.type_into("Email address", user.email)
        c.press("I have read and accepted Privacy Policy and Terms of Service", "check box")
        c.press("Continue")
        c.type_into("Code", mailed_code(user.email, timeout=self.bound, after=asked - 1))
        c.type_into("Password", user.password, "password text")
        c.type_into("Confirm Password", user.password, "password text")
        c.press("Continue")
        c.type_into("Passcode", user.passcode, "password text")
        c.find("Repeat Passcode", "label")
        c.type_into("Passcode", user.passcode, "password text")
        c.type_into("Username", user.name + "soak")
        time.sleep(1)  # the name is checked after a pause in typing
        c.press("Create Username")
        c.press("Done")
        user.signed_up = True
        self.current = user

    def sign_in(self, user):
        c = self.client
        if not user.signed_up:
            return self.sign_up(user)
        c.press("Sign in", "page tab", optional=True, timeout=0)
        c.type_into("Email Address", user.email, replace=True)
        c.type_into("Password", user.password, "password text", replace=True)
        c.press("Sign in")
        self.current = user
        self.wait_for(lambda: self.where() in ("wallet", "unlock"), "signing in did not reach the wallet")

    def log_out(self):
        self.go_to("Settings")
        self.client.focus("Log Out")
        self.client.press("Log Out")
        self.wait_for(lambda: self.where() == "entry", "logging out did not reach the entry page")

    def go_to(self, page):
        c = self.client
        if c.shown("Menu", "push button"):
            c.press("Menu")
        c.press(page, "menu item")
        c.find(page, "heading")
        self.pages_seen.add(page)

    # Actions.

    def act_open_page(self):
        self.go_to(self.pick.choice(PAGES))

    def act_send_out(self):
        self.send(EXTERNAL_ETH, internal=False)

    def act_send_user(self):
        other = next(u for u in self.users if u is not self.current)
        if other.signed_up:
            self.send(other.name + "soak", internal=True)

    def send(self, target, internal):
        c = self.client
        self.go_to("Dashboard")
        c.press("Send")
        c.type_into("Search currency", "eth")
        c.press("Ethereum, ETH…", "list item")
        c.find("Send", "dialog")
        if internal:
            c.press("Internal", None)
            c.type_into("Username", target)
        else:
            c.type_into("Wallet Address", target)
        self.send_amount(target)

    def send_amount(self, target):
        """Fills in the amount of the send form on show, confirms and records what the client
        reported."""
        c = self.client
        atoms = 100000 + 100 * len(self.sends)  # a thousandth of an ether and the send's own number
        amount = "%d.%08d" % divmod(atoms, 10 ** 8)
        c.type_into("Amount", amount)
        deadline = time.time() + self.bound
        while not c.shown("Send ETH", "dialog"):
            if time.time() > deadline:
                raise Failure("the summary did not open")
            if c.shown("Continue"):
                c.press("Continue")
            time.sleep(1)
        c.press("Confirm")
        # With two-factor confirmation on, the passcode is asked first.
        self.passcode_if_asked(3 if self.current.two_factor else 1)
        fault = self.fault
        reported = self.outcome()
        self.sends.append(Send(self.current, atoms, target, reported, fault))
        print("send %s of %s to %s: %s" % (self.current.name, amount, target, reported), flush=True)
        self.close_dialogs()

    def outcome(self):
        """What the client reported of the send it was asked to confirm: done (its result),
        unknown (it said it could not tell), failed (an error, the summary back), or unknown
        when it left for the unlock page without saying."""
        c = self.client
        deadline = time.time() + self.bound
        while time.time() < deadline:
            if c.shown("Done"):
                return "done"
            if c.shown("Get a new quote"):
                return "unknown"
            if self.where() != "wallet":
                return "unknown"
            if not c.shown("Transaction in progress...") and any(
                    n.name for n in c.nodes("alert")) and c.shown("Confirm"):
                return "failed"
            time.sleep(0.2)
        self.violation("the send reported nothing within the request timeout and five seconds")
        return "unknown"

    def act_lock(self):
        self.screen_saver.lock()
        self.client.find("Enter your passcode to log in", "label")
        self.check_unlock_page_on_top()
        self.unlock()

    def act_log_out_and_in(self):
        self.log_out()
        self.sign_in(self.current)

    def act_switch_account(self):
        other = next(u for u in self.users if u is not self.current)
        previous = self.current
        self.log_out()
        self.sign_in(other)
        self.settle(other)
        self.check_nothing_of(previous)

    def act_restart_client(self):
        self.quit_client()
        self.start_client()

    def act_refresh(self):
        self.go_to("Dashboard")
        self.client.press("Refresh")

    def act_receive(self):
        c = self.client
        self.go_to("Dashboard")
        c.press("Receive")
        c.find("Select Currency", "dialog")
        c.press(self.pick.choice(["Bitcoin, BTC…", "Ethereum, ETH…", "Litecoin, LTC…"]), "list item")
        c.press("Share")
        c.press("Copy text", "menu item")

    def act_history(self):
        chip, dialog, option = self.pick.choice([("Transaction type", "Transaction type", "Sent"),
                                                ("Date Range", "Date Range:", "Last Month"),
                                                ("Currency", "Cryptocurrencies", "Ethereum")])
        c = self.client
        self.go_to("Transactions")
        if not c.find(chip, "push button", optional=True):
            return  # no history yet: no filters to choose
        c.press(chip)
        c.find(dialog, "dialog")
        c.press(option)
        c.press("Close")
        c.gone(dialog, "dialog")
        c.press("Clear " + chip)

    def act_hide_balances(self):
        self.go_to("Dashboard")
        self.client.press("Hide balances")
        self.client.press("Show balances")

    def passcode_if_asked(self, timeout):
        """Enters the passcode in the dialog that asks for it, when one comes: the known one, or
        the new one of a change the client did not report done."""
        if self.client.find("Enter Passcode", "dialog", timeout=timeout, optional=True):
            time.sleep(0.5)  # the dialog gives its digits the focus as it opens
            for passcode in self.current.passcode_tries():
                keys(passcode)
                if not self.client.find("Passcode doesn’t match. Try again", "alert", timeout=1, optional=True):
                    return

    def act_two_factor(self):
        """Turns the passcode confirmation of sends over; turning it off asks the passcode."""
        c = self.client
        self.go_to("Settings")
        c.focus("2FA Withdrawals", "check box")
        switch = lambda: c.find("2FA Withdrawals", "check box").getState().contains(pyatspi.STATE_CHECKED)
        before = switch()
        c.press("2FA Withdrawals", "check box")
        if before:
            self.passcode_if_asked(self.bound)
        self.wait_for(lambda: switch() != before, "the switch did not turn")
        self.current.two_factor = not before

    def act_language(self):
        """Another language (Arabic, right to left, as often as all the others together), then
        English again; the pages' names follow the language, the rows of the list do not."""
        c = self.client
        native, english, code = self.pick.choice(LANGUAGES[:1] * 5 + LANGUAGES)
        self.go_to("Settings")
        row = "Preferred Language: English"
        c.focus(row)
        c.press(row)
        c.find("Languages", "dialog")
        Client.language = code  # from the press on, until English is back
        c.press(native + ", " + english)
        self.back_to_english()

    def back_to_english(self):
        """From the wallet in another language to English again, through Settings."""
        c = self.client
        native = next(n for n, _, code in LANGUAGES if code == Client.language)
        if not c.find("English, English", "push button", timeout=2, optional=True):
            self.go_to("Settings")
            back = translated(Client.language, "Preferred Language") + ": " + native
            c.focus(back)
            c.press(back)
        c.press("English, English")
        c.find("Preferred Language: English", "push button")
        Client.language = None
        self.close_dialogs()

    def act_currency(self):
        """The preferred currency: searched for others (the dollar is the only one offered, so
        the list empties), then the dollar found and chosen again."""
        c = self.client
        search = self.pick.choice(["eur", "yen", "pound"])
        self.go_to("Settings")
        row = "Preferred Currency: USD"
        dollar = "United States Dollar (USD)"
        c.focus(row)
        c.press(row)
        c.find("Preferred Currency", "dialog")
        c.type_into("Search", search)
        c.gone(dollar)
        key("ctrl+a", "BackSpace")
        c.press(dollar, None)
        self.close_dialogs()

    # Contacts: the soak's own are named "Soak N"; a row reads "<name>, <username or address>".

    def soak_contacts(self):
        self.client.find("Add New Contact", timeout=self.bound)
        time.sleep(1)  # the list comes with the page
        return sorted(n.name for n in self.client.nodes("list item") if n.name and n.name.startswith("Soak "))

    def new_contact_name(self):
        self.contact_serial += 1
        return "Soak %d" % self.contact_serial

    def act_add_contact(self):
        """Adds the other account's username, or else an outside Ethereum address of its own."""
        c = self.client
        by_username = self.pick.random() < 0.5
        name = self.new_contact_name()
        other = next(u for u in self.users if u is not self.current)
        self.go_to("Contacts")
        rows = self.soak_contacts()
        if by_username and other.signed_up and not any(", " + other.name + "soak" in r for r in rows):
            c.press("Add New Contact")
            c.press("By Username")
            c.type_into("Name", name)
            c.type_into("velorapay username", other.name + "soak")
        else:
            c.press("Add New Contact")
            c.press("By Wallet Address")
            c.type_into("Name", name)
            c.type_into("Wallet Address", "0x%040x" % (0x50a4 << 140 | self.seed << 32 | self.contact_serial))
        self.wait_for(lambda: sensitive(c.find("Add Contact")), "the contact could not be added")
        c.press("Add Contact")
        c.find(name + ",…", "list item")

    def chosen_contact(self):
        """Opens the details of one of the soak's contacts, when there is one; answers its row."""
        c = self.client
        index = self.pick.randrange(1000)
        self.go_to("Contacts")
        rows = self.soak_contacts()
        if not rows:
            return None
        row = rows[index % len(rows)]
        c.press(row, "list item")
        c.find(row.split(", ")[0], "dialog")
        return row

    def act_edit_contact(self):
        c = self.client
        name = self.new_contact_name()
        if not self.chosen_contact():
            return
        c.press("Edit Contact")
        c.find("Edit Contact", "dialog")
        c.type_into("Name", name, replace=True)
        self.wait_for(lambda: sensitive(c.find("Save Changes")), "the change could not be saved")
        c.press("Save Changes")
        c.gone("Edit Contact", "dialog")
        c.find(name + ",…", "list item")

    def act_delete_contact(self):
        c = self.client
        row = self.chosen_contact()
        if not row:
            return
        c.press("Delete Contact")
        c.find("Delete Contact", "alert")
        c.press("Delete")
        c.gone(row, "list item")

    def act_send_contact(self):
        """Sends from a contact's details: an outside address straight to the send form, another
        user through the currency picker."""
        c = self.client
        row = self.chosen_contact()
        if not row:
            return
        target = row.split(", ", 1)[1]
        c.press("Send")
        if not target.startswith("0x"):
            target = target.split(".")[0]  # the username, shown with the service's suffix
            c.type_into("Search currency", "eth")
            c.press("Ethereum, ETH…", "list item")
        c.find("Send", "dialog")
        self.send_amount(target)

    # The history.

    def act_search_history(self):
        """Searches the history; a text no transaction holds empties the list, and clearing the
        search brings it back."""
        c = self.client
        text = self.pick.choice(["ETH", "Sent", "soak", "0x", "zzzz"])
        self.go_to("Transactions")
        c.type_into("Search for Transactions", text, replace=True)
        if text == "zzzz":
            self.wait_for(lambda: not any(c.nodes("table row")), "a search no row matches left rows")
        key("ctrl+a", "BackSpace")

    def act_export(self):
        """Exports what the history lists through the file chooser, into the soak's folder, and
        reads the file: the header, then rows (none for an empty history) of transactions the
        backend holds, each once."""
        c = self.client
        self.go_to("Transactions")
        if not sensitive(c.find("Export")):
            return  # nothing listed yet
        name = "history-%d.csv" % (self.actions + 1)
        path = os.path.join(self.exports, name)
        c.press("Export")
        chooser = c.find("Export", "dialog")
        fields = [n for n in walk(chooser) if n.getRoleName() == "text" and showing(n)]
        if not fields:
            raise Failure("the file chooser has no field for the file's name")
        fields[0].queryComponent().grabFocus()
        time.sleep(0.3)
        key("ctrl+a")
        keys(name)
        # Its buttons answer the keyboard only; the accept button reads Save (Open in a client
        # that left Qt's own label).
        self.press_by_keyboard("Save", "Open")
        self.wait_for(lambda: os.path.exists(path), "the export was not written to %s" % path)
        time.sleep(0.5)  # the file is renamed into place whole, but give the toast its moment
        self.check_export(path)

    def check_export(self, path):
        # The client writes a byte-order mark first, for spreadsheets to read UTF-8.
        rows = list(csv.reader(open(path, newline="", encoding="utf-8-sig")))
        if not rows or rows[0] != CSV_HEADER:
            self.violation("the exported history %s does not start with its header: %r" % (path, rows[:1]))
            return
        held = self.backend.transaction_ids(self.current.email)
        ids = [r[CSV_HEADER.index("Transaction id")] for r in rows[1:] if len(r) == len(CSV_HEADER)]
        if len(ids) != len(rows) - 1:
            self.violation("the exported history %s has %d rows, %d of them whole" % (path, len(rows) - 1, len(ids)))
        elif len(set(ids)) != len(ids) or not set(ids) <= held:
            self.violation("the exported history %s lists transactions twice or that the backend does not hold: %r"
                           % (path, sorted(set(i for i in ids if ids.count(i) > 1 or i not in held))[:5]))

    # Settings and dialogs.

    def act_passcode(self):
        """Changes the passcode to the user's other one. Until the client reports the change
        done, both may be in force: the unlock page is given the known one first."""
        c = self.client
        user = self.current
        new = user.other_passcode()
        self.go_to("Settings")
        c.focus("Change Passcode")
        c.press("Change Passcode")
        c.find("Change Passcode", "dialog")
        time.sleep(0.5)  # the dialog gives its digits the focus as it opens
        keys(user.passcode)
        c.find("Enter New Passcode", "label")
        time.sleep(0.5)
        keys(new)
        c.find("Confirm New Passcode", "label")
        time.sleep(0.5)
        user.pending = new
        keys(new)
        deadline = time.time() + self.bound
        while time.time() < deadline:
            if c.shown("Passcode updated successfully", "alert") or (
                    not c.shown("Add Passcode", "dialog") and self.where() == "wallet"):
                print("passcode of %s changed" % user.name, flush=True)
                user.passcode, user.pending = new, None
                return
            if c.shown("Error updating passcode", "alert"):
                break
            time.sleep(0.2)
        print("the passcode change of %s was not reported done" % user.name, flush=True)

    # (page, the controls pressed in turn, the dialog that opens); Settings' rows are scrolled to.
    DIALOGS = (("Dashboard", (("Profile", "push button"),), "Personal Information"),
               ("Dashboard", (("Bitcoin, BTC…", "table row"),), "Bitcoin"),
               ("Dashboard", (("Send", "push button"),), "Select Currency"),
               ("Dashboard", (("Receive", "push button"),), "Select Currency"),
               ("Dashboard", (("Send", "push button"), ("Ethereum, ETH…", "list item"), ("Contacts", "link")),
                "Contacts"),
               ("Dashboard", (("Send", "push button"), ("Ethereum, ETH…", "list item"),
                              ("Total Balance: …", "push button")), "Ethereum"),
               ("Dashboard", (("Help & Support", "menu item"), ("Keyboard shortcuts", "menu item")),
                "Keyboard shortcuts"),
               ("Transactions", (("Sent, ETH…", "table row"),), "Sent Amount"),
               ("Contacts", (("Add New Contact", "push button"),), "Add New Contact"),
               ("Contacts", (("Add New Contact", "push button"), ("By Wallet Address", "push button"),
                             ("Wallet Type: Select Wallet Type", "combo box")), "Wallet Type"),
               ("Settings", (("Legal", "push button"),), "Legal"),
               ("Settings", (("Preferred Currency: USD", "push button"),), "Preferred Currency"),
               ("Settings", (("Preferred Language: English", "push button"),), "Languages"),
               ("Settings", (("Change Passcode", "push button"),), "Change Passcode"),
               ("Settings", (("Change Password", "push button"),), "Change Password"),
               ("Settings", (("Close Account", "push button"),), "Are you sure?"))

    def act_dialog(self):
        """Opens one of the pages' dialogs and closes it again."""
        c = self.client
        page, steps, dialog = self.pick.choice(self.DIALOGS)
        self.go_to(page)
        for i, (name, role) in enumerate(steps):
            if name == "Help & Support" and c.shown("Menu", "push button"):
                c.press("Menu")
            if page == "Settings":
                c.focus(name, role)
            if i == 0 and not c.find(name, role, timeout=3, optional=True):
                return  # not on this page now (the history's row before the first send)
            c.press(name, role)
        c.find(dialog, "dialog")
        self.close_dialogs()
        c.gone(dialog, "dialog")

    ACTIONS = (("open a page", act_open_page, 4), ("send out", act_send_out, 2), ("send to a username", act_send_user, 3),
               ("lock and unlock", act_lock, 2), ("log out and in", act_log_out_and_in, 1),
               ("switch accounts", act_switch_account, 1), ("quit and restart", act_restart_client, 1),
               ("refresh", act_refresh, 2), ("receive and copy", act_receive, 1),
               ("filter the history", act_history, 1), ("hide and show balances", act_hide_balances, 1),
               ("two-factor confirmation on or off", act_two_factor, 1), ("change the language and back", act_language, 1),
               ("the preferred currency", act_currency, 1), ("add a contact", act_add_contact, 2),
               ("edit a contact", act_edit_contact, 1), ("delete a contact", act_delete_contact, 1),
               ("send to a contact", act_send_contact, 2), ("search the history", act_search_history, 1),
               ("export the history", act_export, 1), ("change the passcode", act_passcode, 1),
               ("open a dialog", act_dialog, 3))

    # Faults.

    def fault_500(self):
        control("fail-next", {"count": self.pick.randint(1, 3), "status": 500, "body": ""})

    def fault_502(self):
        control("fail-next", {"count": self.pick.randint(1, 3), "status": 502, "body": "<html>Bad Gateway</html>"})

    def fault_late(self):
        control("delay", {"count": 1, "ms": (self.timeout + 2) * 1000})

    def fault_expire(self):
        control("expire-sessions", {"email": ""})

    def fault_restart(self):
        self.backend.restart()

    def fault_push_drop(self):
        control("push-drop")

    def fault_push(self):
        kind = self.pick.choice(["", "news", "promotions", "price_changes"])
        control("push", {"email": self.current.email, "title": "Soak", "body": "A message of the soak", "kind": kind})

    def fault_cut(self):
        control("cut", {"ms": self.pick.randint(2, self.timeout + 3) * 1000})

    FAULTS = (("500 answers", fault_500), ("502 answers", fault_502), ("an answer past the timeout", fault_late),
              ("sessions expired", fault_expire), ("backend restarted", fault_restart),
              ("push gateway dropped", fault_push_drop), ("a push", fault_push), ("link cut", fault_cut))

    # Invariants.

    def violation(self, what):
        shot = self.client.shot("violation-%d" % (len(self.violations) + 1), self.out) if self.client else None
        line = "VIOLATION seed=%d action=%r fault=%r: %s (screenshot %s)" % (self.seed, self.action, self.fault, what,
                                                                         shot)
        print(line, flush=True)
        self.violations.append(line)

    def check_alive(self):
        if self.process.poll() is not None:
            self.violation("the client ended (status %s)" % self.process.returncode)
            return False
        return True

    def check_sanitizers(self):
        text = open(os.path.join(self.out, "client.log"), errors="replace").read()
        for mark in ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer"):
            if mark in text and mark not in self.reported_marks:
                self.reported_marks.add(mark)
                self.violation("the sanitizers reported: %s (client.log)" % mark)

    def check_busy(self):
        """No busy overlay or progress panel stays longer than the request timeout and five seconds."""
        c = self.client
        busy = lambda: c.shown("Loading", "animation") or c.shown("Transaction in progress...", "animation")
        if not busy():
            return
        since = time.time()
        while busy():
            if time.time() - since > self.bound:
                self.violation("a busy overlay stayed over %d s" % self.bound)
                return
            time.sleep(0.3)

    def check_unlock_page_on_top(self):
        """Nothing may be above the unlock page: no dialog, toast or overlay."""
        if self.where() != "unlock":
            return
        c = self.client
        above = self.dialogs() + [n.name for n in c.nodes("alert") if n.name and n.name != "Incorrect passcode"]
        above += [n.name for n in c.nodes("animation")]
        if above:
            self.violation("above the unlock page: %r" % above)

    def check_nothing_of(self, previous):
        """No page of the previous account is reachable: its e-mail address is nowhere in the
        window, shown or not, and its username nowhere on show but in a row of the history
        (where it may rightly name the other side of a payment)."""
        found = []
        for n in walk(self.client.app):
            try:
                text = "%s %s" % (n.name or "", n.description or "")
                if previous.email in text or (previous.name + "soak" in text and showing(n) and n.getRoleName() not in (
                        "table row", "list item", "table cell")):
                    found.append(text.strip())
            except Exception:
                pass
        if found:
            self.violation("%s's pages are still reachable after switching to %s: %r" % (
                previous.name, self.current.name, found[:5]))

    def check_money(self):
        for s in self.sends:
            count = self.backend.sends(s.sender.email, s.amount_atoms)
            wanted = {"done": (1, 1), "failed": (0, 0), "unknown": (0, 1)}[s.reported]
            if not wanted[0] <= count <= wanted[1] and not s.flagged:
                s.flagged = True
                self.violation("a send of %d atoms by %s the client reported %s is on the backend %d times "
                               "(fault then: %s)" % (s.amount_atoms, s.sender.name, s.reported, count, s.fault))

    def check_balances(self):
        """After a refresh, each balance Home shows equals the backend's."""
        control("clear-faults")
        self.fault = "none"
        self.go_to("Dashboard")
        deadline = time.time() + self.bound
        mismatch = None
        while time.time() < deadline:
            self.client.press("Refresh")
            self.check_busy()
            stored = self.backend.balances(self.current.email)
            mismatch = [m for m in (self.row_mismatch(row, stored) for row in self.client.nodes("table row")) if m]
            if not mismatch:
                return
            time.sleep(1)
        self.violation("Home's balances differ from the backend's: %r" % mismatch)

    def row_mismatch(self, row, stored):
        fields = [f.strip() for f in (row.name or "").split(",")]
        if len(fields) < 2 or fields[1] not in stored:
            return None
        shown = re.search(r"([0-9][0-9,]*(?:\.[0-9]+)?) %s\b" % fields[1], row.name)
        if not shown:
            return None
        text = shown.group(1).replace(",", "")
        decimals = len(text.split(".")[1]) if "." in text else 0
        held = stored[fields[1]] / 1e8
        scale = 10 ** decimals
        if abs(float(text) - int(held * scale) / scale) < 0.5 / scale or abs(float(text) - round(held, decimals)) < 0.5 / scale:
            return None
        return "%s: shown %s, held %.8f" % (fields[1], text, held)

    def check_secrets(self):
        """The log and the files under the home and XDG folders hold no password, passcode,
        cookie or credentials record (in its Base64 form either)."""
        secrets = [u.password for u in self.users] + [p for u in self.users for p in u.passcodes] + ["VLPCOOKIE="]
        folders = {os.environ[v] for v in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                              "XDG_RUNTIME_DIR")}
        files = [os.path.join(self.out, "client.log")]
        for folder in folders:
            for root, _, names in os.walk(folder):
                files += [os.path.join(root, n) for n in names]
        for path in files:
            try:
                data = open(path, "rb").read()
            except OSError:
                continue
            found = [s for s in secrets if s.encode() in data]
            for token in re.findall(rb"[A-Za-z0-9+/]{24,}={0,2}", data):
                try:
                    decoded = base64.b64decode(token + b"=" * (-len(token) % 4))
                except ValueError:
                    continue
                found += ["a Base64 record holding " + s for s in secrets if s.encode() in decoded]
            if found and path not in self.secret_files:
                self.secret_files.add(path)
                self.violation("%s holds %s" % (path, ", ".join(sorted(set(found)))))

    def check_memory(self):
        """Resident memory is measured from the end of the process's first full round: as many
        actions as there are kinds, and every page drawn once (a narrowed run excepted). A page's
        first showing loads its parts and pictures (the market's coins, the news), which stay
        for the next showing: no growth."""
        record = self.rss[-1]
        record[1] = rss_bytes(self.process.pid)
        if record[0] is None and self.round_actions >= len(self.actions_chosen) and (
                self.pages_seen >= set(PAGES) or len(self.actions_chosen) < len(self.ACTIONS)):
            record[0] = record[1]

    def check(self):
        if not self.check_alive():
            return False
        self.check_sanitizers()
        self.check_busy()
        self.check_unlock_page_on_top()
        self.check_money()
        self.check_secrets()
        self.check_memory()
        return True

    # The run.

    def run(self):
        self.start_client()
        self.screen_saver = ScreenSaver()
        self.action = "sign up"
        self.sign_up(self.users[0])
        self.settle(self.users[0])
        self.check()
        actions = [a for a in self.actions_chosen for _ in range(a[2])]
        while time.time() < self.end:
            fault = self.rng.choice(self.faults_chosen) if self.rng.random() < self.fault_rate else None
            name, act, _ = self.rng.choice(actions)
            self.pick = random.Random(self.rng.getrandbits(64))
            if fault:
                self.fault = fault[0]
                self.faults += 1
                print("fault: %s" % fault[0], flush=True)
                try:
                    fault[1](self)
                except Failure as failure:
                    self.violation(str(failure))
            self.action = name
            print("action %d: %s" % (self.actions + 1, name), flush=True)
            try:
                act(self)
            except Exception as failure:  # a control not found, or no answer on the bus in time
                self.stalls += 1
                print("could not finish %r: %s" % (name, failure), flush=True)
            self.actions += 1
            self.round_actions += 1
            if self.process.poll() is None:
                print("resident memory after action %d: %.1f MiB" % (self.actions, rss_bytes(self.process.pid) / MIB),
                      flush=True)
            if not self.check():
                self.start_client()
                continue
            try:
                self.settle()
            except Failure as failure:
                self.violation(str(failure).splitlines()[0])
                self.quit_client()
                self.start_client()
        self.finish()

    def finish(self):
        self.action = "end"
        control("clear-faults")
        self.fault = "none"
        time.sleep(self.bound)  # held commands end
        if self.check():
            try:
                self.settle()
                self.check_balances()
            except Failure as failure:
                self.violation(str(failure).splitlines()[0])
            self.check_memory()
        self.check_money()
        lived = [r for r in self.rss if r[0] is not None]
        start, end = (lived[-1][0], lived[-1][1]) if lived else (self.rss[-1][1], self.rss[-1][1])
        if lived and end - start > 20 * MIB:
            self.violation("resident memory grew from %.1f MiB to %.1f MiB" % (start / MIB, end / MIB))
        if self.process.poll() is None:
            self.quit_client()
        self.backend.stop()
        print("actions=%d faults=%d violations=%d rss_start=%.1fMiB rss_end=%.1fMiB sends=%d stalls=%d seed=%d" % (
            self.actions, self.faults, len(self.violations), (start or 0) / MIB, (end or 0) / MIB, len(self.sends),
            self.stalls, self.seed), flush=True)
        return not self.violations


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seconds", type=int, default=90)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--request-timeout", type=int, default=8)
    parser.add_argument("--out", required=True)
    parser.add_argument("--actions", type=lambda text: text.split(","), default=[])
    parser.add_argument("--faults", type=lambda text: text.split(","), default=[])
    parser.add_argument("--fault-rate", type=float, default=0.4)
    soak = Soak(parser.parse_args())
    try:
        soak.run()
    except Exception as failure:
        soak.violation("the soak could not go on: %s" % failure)
        print("actions=%d faults=%d violations=%d" % (soak.actions, soak.faults, len(soak.violations)))
        soak.backend.stop()
    sys.exit(1 if soak.violations else 0)


if __name__ == "__main__":
    main()
