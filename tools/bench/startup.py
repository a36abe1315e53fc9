"""Start-up and memory of the client beside a bare Qt Quick window, measured in one run on one
desktop (run through tools/startup-bench.sh, which sets that desktop up).

Signs up once through the pages (as the accessibility walk does), so that the client keeps a
session and a passcode, and gives the account a long history. Then, for each history length
asked for (shortest first; the history grows between them), RUNS times each:
- the bare window: wall-clock time from starting the process to its first frame, and its
  resident memory once it has settled;
- the client: the time to the first frame of the splash and of the unlock page; the time from
  the last key of the passcode, which this script types as soon as the unlock page is on the
  screen, to the first frame of the dashboard; resident memory on the dashboard once settled;
  and again after the history page has shown the first rows of the long history.
Resident memory is read once the process has settled for --settle seconds (3 unless told; a
smoke run that checks only that the benchmark still runs may take 0).
Prints the medians of each length, the ratio of the first frames and the differences in memory. With
--breakdown, also where the last run's resident memory lies, by what is mapped (each library,
the fonts, the heap and other anonymous memory), on the dashboard beside the bare window. No
figure fails the run: they are measurements, not assertions."""
import argparse
import json
import os
import queue
import signal
import ssl
import statistics
import subprocess
import sys
import threading
import time
import urllib.request

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "a11y"))
import walk  # noqa: E402  (the accessibility client and the sign-up through the pages)

SETTLE_SECONDS = 3
STEP_TIMEOUT = 120


class Process:
    """A started program whose standard error is read line by line."""

    def __init__(self, command, extra_env=None):
        env = dict(os.environ, **(extra_env or {}))
        self.started_ms = time.time() * 1000
        self.proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stderr:
            self.lines.put(line.rstrip("\n"))

    def wait_for(self, prefix):
        """The milliseconds after the start at which a line "PREFIX <wall-clock ms>" came."""
        deadline = time.time() + STEP_TIMEOUT
        while time.time() < deadline:
            try:
                line = self.lines.get(timeout=0.5)
            except queue.Empty:
                if self.proc.poll() is not None:
                    walk.fail("%s ended before %r" % (self.proc.args[0], prefix))
                continue
            at = line.find(prefix)
            if at >= 0:
                return float(line[at + len(prefix):].split()[0]) - self.started_ms
        walk.fail("no %r from %s" % (prefix, self.proc.args[0]))

    def resident_mib(self):
        with open("/proc/%d/status" % self.proc.pid) as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
        return 0.0

    def resident_by_mapping(self):
        """Resident KiB by what is mapped: a file by its name, anonymous memory as one."""
        owners = {}
        owner = None
        with open("/proc/%d/smaps" % self.proc.pid) as smaps:
            for line in smaps:
                fields = line.split()
                if "-" in fields[0] and not fields[0].endswith(":"):
                    path = fields[5] if len(fields) > 5 else ""
                    owner = os.path.basename(path) if path.startswith("/") else "anonymous (heap, stacks, pools)"
                elif fields[0] == "Rss:":
                    owners[owner] = owners.get(owner, 0) + int(fields[1])
        return owners

    def stop(self):
        self.proc.send_signal(signal.SIGTERM)
        try:
            self.proc.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def control(path, body):
    data = os.environ["VELORAPAY_SERVER_DATA"]
    token = open(os.path.join(data, "control-token")).read().strip()
    request = urllib.request.Request(os.environ["VELORAPAY_ENDPOINT"] + "__control/" + path,
                                     data=json.dumps(body).encode(), method="POST",
                                     headers={"X-Control-Token": token, "Content-Type": "application/json"})
    context = ssl.create_default_context(cafile=os.environ["VELORAPAY_TRUST_CERT"])
    with urllib.request.urlopen(request, context=context, timeout=600) as reply:
        return json.loads(reply.read())


FRAMES = {"QT_LOGGING_RULES": "velorapay.frames.info=true"}


def client_command():
    return [os.path.join(os.environ["VELORAPAY_BUILD"], "src", "host", "velorapay")]


def prepare(history_rows):
    """A signed-up account with a session and passcode kept, and a history of history_rows."""
    client = Process(client_command())
    pages = walk.Client()
    pages.find("Sign in", "push button", timeout=90)
    walk.sign_up(pages)
    pages.find("Dashboard", "heading", timeout=STEP_TIMEOUT)
    client.stop()
    add_history(history_rows, 1)


def add_history(rows, seed):
    """Adds rows generated from the seed to the account's history, over the last 400 days."""
    added = control("seed-transactions", {"email": "walker@example.com", "count": rows, "seed": seed, "days": 400})
    if added.get("added") != rows:
        walk.fail("seeding the history answered %r" % added)


def measure_client(settle, breakdown=None):
    client = Process(client_command(), FRAMES)
    splash = client.wait_for("first frame of SplashRoute at ")
    unlock = client.wait_for("first frame of UserValidationRoute at ")
    # The passcode goes in as a person's would: the field takes the focus, then the keys.
    pages = walk.Client()
    pages.find("Passcode", "password text").queryComponent().grabFocus()
    time.sleep(0.2)
    subprocess.run(["xdotool", "type", "--delay", "20", walk.PASSCODE], check=True)
    typed = time.time() * 1000 - client.started_ms
    dashboard = client.wait_for("first frame of DashboardRoute at ") - typed
    time.sleep(settle)
    dashboard_mib = client.resident_mib()
    if breakdown is not None:
        breakdown["client"] = client.resident_by_mapping()
    walk.go_to(pages, "Transactions")
    first_history_row(pages)
    time.sleep(settle)
    history_mib = client.resident_mib()
    client.stop()
    return splash, unlock, dashboard, dashboard_mib, history_mib


def first_history_row(pages):
    """Waits until the history page shows a transaction's row."""
    deadline = time.time() + STEP_TIMEOUT
    while time.time() < deadline:
        for node in walk.walk(pages.app):
            try:
                if node.getRoleName() == "table row" and (node.name or "").startswith(("Sent", "Received")) \
                        and walk.showing(node):
                    return
            except Exception:
                pass
        time.sleep(0.3)
    walk.fail("the history showed no transaction")


def measure_bare(settle, breakdown=None):
    bare = Process([os.path.join(os.environ["VELORAPAY_BUILD"], "tools", "bare_window", "bare-quick-window")])
    first = bare.wait_for("first frame at ")
    time.sleep(settle)
    mib = bare.resident_mib()
    if breakdown is not None:
        breakdown["bare"] = bare.resident_by_mapping()
    bare.stop()
    return first, mib


def measure(runs, history_rows, settle, breakdown):
    figures = {key: [] for key in ("bare", "bare_mib", "splash", "unlock", "dashboard", "dashboard_mib", "history_mib")}
    for run in range(runs):
        measured = measure_bare(settle, breakdown) + measure_client(settle, breakdown)
        for key, value in zip(figures, measured):
            figures[key].append(value)
        print("run %d: %s" % (run + 1, ", ".join("%s %.1f" % (key, values[-1]) for key, values in figures.items())),
              flush=True)
    m = {key: statistics.median(values) for key, values in figures.items()}
    print("\nmedians of %d runs (history of %d transactions)" % (runs, history_rows))
    print("  first frame after the start: bare window %.0f ms, client splash %.0f ms (ratio %.2f), unlock page %.0f ms"
          % (m["bare"], m["splash"], m["splash"] / m["bare"], m["unlock"]))
    print("  dashboard's first frame after the passcode's last key: %.0f ms" % m["dashboard"])
    print("  resident memory: bare window %.1f MiB; client on the dashboard %.1f MiB (bare + %.1f MiB), "
          "after the history %.1f MiB (bare + %.1f MiB)"
          % (m["bare_mib"], m["dashboard_mib"], m["dashboard_mib"] - m["bare_mib"], m["history_mib"],
             m["history_mib"] - m["bare_mib"]))
    grown = m["history_mib"] - m["dashboard_mib"]
    print("  the history over the dashboard: + %.1f MiB (%.2f KB a transaction)\n"
          % (grown, grown * 1024 / history_rows), flush=True)
    if breakdown:
        print_breakdown(breakdown["bare"], breakdown["client"])


def print_breakdown(bare, client):
    """The last run's resident memory by mapping, the client's on the dashboard beside the bare
    window's, largest difference first; mappings under 0.2 MiB in both are summed as the rest."""
    print("\nresident memory by mapping, last run (MiB): client on the dashboard, bare window, difference")
    rest = [0, 0]
    for owner in sorted(set(bare) | set(client), key=lambda o: bare.get(o, 0) - client.get(o, 0)):
        c, b = client.get(owner, 0), bare.get(owner, 0)
        if max(c, b) < 205:
            rest[0] += c
            rest[1] += b
            continue
        print("  %-40s %7.1f %7.1f %+7.1f" % (owner, c / 1024, b / 1024, (c - b) / 1024))
    print("  %-40s %7.1f %7.1f %+7.1f" % ("the rest", rest[0] / 1024, rest[1] / 1024, (rest[0] - rest[1]) / 1024))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--history", default="10000,100000",
                        help="history lengths to measure, separated by commas (each up to 100,000)")
    parser.add_argument("--settle", type=float, default=SETTLE_SECONDS,
                        help="seconds a process settles before its resident memory is read")
    parser.add_argument("--breakdown", action="store_true")
    args = parser.parse_args()
    lengths = sorted(int(length) for length in args.history.split(","))
    prepare(lengths[0])
    for previous, length in zip([lengths[0]] + lengths, lengths):
        if length > previous:
            add_history(length - previous, length)
        measure(args.runs, length, args.settle, {} if args.breakdown else None)


if __name__ == "__main__":
    main()
