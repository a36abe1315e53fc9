"""Walks the client over the accessibility bus, as a screen reader user would: every control is
found by its role and accessible name and pressed through its action; text goes in by keyboard
after the field took focus. Fails (exit 1) at the first control it cannot find or press."""
import sys
import time

from desktop import Client, Failure, ScreenSaver, checked, control, fail, key, mailed_code, showing, walk

PASSCODE = "246810"
SHOTS = sys.argv[sys.argv.index("--shots") + 1] if "--shots" in sys.argv else None


def main():
    if "--publish" in sys.argv:
        # The release feed names that version (before the client starts).
        control("release", {"version": sys.argv[sys.argv.index("--publish") + 1]})
        return
    client = Client(shots=SHOTS)
    if "--dump" in sys.argv:
        client.find("Sign in", "push button", timeout=90)
        client.dump()
        return
    client.find("Sign in", "push button", timeout=90)
    sign_up(client)
    desktop_lock(client)
    dashboard(client)
    print("walk finished")


def sign_up(client):
    email = "walker@example.com"
    client.press("Sign Up", "page tab")
    client.type_into("Email address", email)
    client.press("I have read and accepted Privacy Policy and Terms of Service", "check box")
    client.press("Continue")
    client.type_into("Code", mailed_code(email))
    client.type_into("Password", "Walker#2026", "password text")
    client.type_into("Confirm Password", "Walker#2026", "password text")
    client.press("Continue")
    client.type_into("Passcode", PASSCODE, "password text")
    client.find("Repeat Passcode", "label")
    # Another passcode: the mismatch is read out as an alert, and stays until the next digit.
    client.type_into("Passcode", "135790", "password text")
    client.find("Passcode doesn’t match. Try again", "alert")
    print("alerted      'Passcode doesn’t match. Try again'")
    key(*["BackSpace"] * 6)
    client.type_into("Passcode", PASSCODE, "password text")
    client.type_into("Username", "walker")
    time.sleep(1)  # the name is checked after a pause in typing
    client.press("Create Username")
    client.press("Done")


def desktop_lock(client):
    """The desktop locks right after the sign-up: the unlock page goes over the wallet, and the
    passcode returns to it. The screen saver is this script, owning its name on the bus."""
    ScreenSaver().lock()
    print("desktop locked")
    client.type_into("Passcode", PASSCODE, "password text")
    client.find("Send", "push button")
    print("unlocked")


def send(client):
    """An outside send of ether: the form, the summary once its quote came, Confirm and Done."""
    client.press("Send")
    client.type_into("Search currency", "eth")
    client.press("Ethereum, ETH…", "list item")
    client.find("Send", "dialog")
    client.type_into("Wallet Address", "0x52908400098527886E0F7030069857D2E4169EE7")
    client.type_into("Amount", "0.01")
    deadline = time.time() + client.step_timeout
    while not client.find("Send ETH", "dialog", timeout=0, optional=True):
        if time.time() > deadline:
            fail("the summary did not open")
        client.press("Continue")
        time.sleep(1)
    client.shot("send-summary")
    client.press("Confirm")
    client.find("Done")
    client.shot("send-result")
    client.press("Done")
    client.gone("Send ETH", "dialog")
    client.gone("Send", "dialog")


def go_to(client, page, shot=None):
    """Opens a dashboard page from the side menu (a drawer below the desktop width)."""
    if client.find("Menu", "push button", timeout=0, optional=True):
        client.press("Menu")
    if shot:
        client.shot(shot)
    client.press(page, "menu item")
    client.find(page, "heading")


def history(client):
    """The history after the send: its row opens the details; each filter chip opens its
    dialog, an option is chosen, closing applies it and the chip's clear button ends it."""
    go_to(client, "Transactions")
    client.press("Sent, ETH…", "table row")
    client.find("Sent Amount", "dialog")
    client.shot("history-details")
    client.press("Close")
    client.gone("Sent Amount", "dialog")
    for chip, dialog, option in (("Transaction type", "Transaction type", "Sent"),
                                 ("Date Range", "Date Range:", "Last Month"),
                                 ("Currency", "Cryptocurrencies", "Ethereum")):
        client.press(chip)
        client.find(dialog, "dialog")
        client.press(option)
        client.press("Close")
        client.gone(dialog, "dialog")
        client.find(chip + ":…")
        client.press("Clear " + chip)
        client.find(chip)
    client.shot("history")


def one_alert_at_most(client):
    """A toast is announced once: the tree shows at most one alert."""
    alerts = [n.name for n in walk(client.app) if showing(n) and n.getRoleName() == "alert"]
    if len(alerts) > 1:
        fail("the toast is in the tree more than once: %r" % alerts)


def hidden_amounts_read_as_hidden(client):
    """While balances are hidden, an amount reads as hidden: never as the mask's dots."""
    client.find("Amount hidden")
    row = client.find("Bitcoin, BTC…", "table row").name
    if "Amount hidden" not in row:
        fail("the row does not say its amounts are hidden: %r" % row)
    masked = [n.name for n in walk(client.app) if showing(n) and n.name and "\u2022" in n.name]
    if masked:
        fail("a screen reader would read the mask: %r" % masked)


def dashboard(client):
    client.find("Dashboard", "heading")
    one_alert_at_most(client)
    # The release feed names a newer version: the notice is reached and dismissed.
    client.find("Velorapay 99.0 is available.", "panel")
    client.find("Release notes")
    client.shot("dashboard-update-notice")
    client.press("Dismiss")
    client.gone("Velorapay 99.0 is available.", "panel")
    client.shot("dashboard-home")
    client.press("Hide balances")
    hidden_amounts_read_as_hidden(client)
    client.press("Show balances")
    client.press("Refresh")
    client.press("Profile")
    client.find("Personal Information", "dialog")
    client.press("Cancel")
    client.press("Bitcoin, BTC…", "table row")
    client.find("Bitcoin", "dialog")
    client.press("Close")
    client.gone("Bitcoin", "dialog")
    client.press("Send")
    client.find("Select Currency", "dialog")
    client.shot("dashboard-picker")
    client.type_into("Search currency", "lite")
    client.gone("Bitcoin, BTC…", "list item")
    client.press("Litecoin, LTC…", "list item")
    client.find("Send", "dialog")
    client.press("Cancel")
    send(client)
    client.press("Receive")
    client.find("Select Currency", "dialog")
    client.press("Bitcoin, BTC…", "list item")
    client.find("Send", "dialog")
    client.press("Share")
    client.find("Copy picture", "menu item")
    client.find("Save picture…", "menu item")
    client.shot("receive-share")
    client.press("Copy text", "menu item")
    client.press("Cancel")
    client.gone("Send", "dialog")
    history(client)
    if client.find("Menu", "push button", timeout=0, optional=True):
        client.press("Menu")
    client.press("Help & Support", "menu item")
    client.press("Keyboard shortcuts", "menu item")
    client.find("Keyboard shortcuts", "dialog")
    client.press("Cancel")
    client.gone("Keyboard shortcuts", "dialog")
    for page in ("Transactions", "Contacts", "Market", "Community", "News", "Settings", "Dashboard"):
        go_to(client, page, shot="dashboard-drawer" if page == "Transactions" else None)
    settings(client)


def switch(client, name):
    """A switch reads as a check box with its state, and its toggle action turns it over."""
    node = client.find(name, "check box", timeout=5, optional=True)
    if node is None:
        names = sorted({(n.getRoleName(), n.name) for n in walk(client.app) if n.name == name})
        fail("the switch %r is not a check box: %s" % (name, names))
    before = checked(node)
    client.press(name, "check box")
    deadline = time.time() + client.step_timeout
    while checked(client.find(name, "check box")) == before:
        if time.time() > deadline:
            fail("the switch %r stayed %s" % (name, "on" if before else "off"))
        time.sleep(0.3)
    print("switched     %r %s" % (name, "off" if before else "on"))


def settings(client):
    """The settings page's dialogs open and close by name, the appearance turns dark and back;
    "Log Out" leaves for the entry page."""
    go_to(client, "Settings")
    client.shot("settings")
    switch(client, "Promotions")
    for choice in ("Dark", "Light"):
        client.focus(choice, "page tab")
        client.press(choice, "page tab")
    for row, dialog in (("Legal", "Legal"), ("Preferred Currency: USD", "Preferred Currency"),
                        ("Preferred Language: English", "Languages")):
        client.focus(row)
        client.press(row)
        client.find(dialog, "dialog")
        client.press("Cancel")
        client.gone(dialog, "dialog")
    client.focus("Close Account")
    client.press("Close Account")
    client.find("Are you sure?", "dialog")
    client.shot("settings-close-account")
    client.press("Cancel")
    client.gone("Are you sure?", "dialog")
    client.focus("Log Out")
    client.press("Log Out")
    client.find("Sign in", "push button")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("FAIL:", failure)
        sys.exit(1)
