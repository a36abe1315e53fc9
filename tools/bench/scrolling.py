"""Frame times while lists scroll at a steady speed, measured in one run on one desktop (run
through tools/scroll-bench.sh, which sets that desktop up).

Signs up once through the pages and gives the account a long history, then, RUNS times each:
- the client's history page with that history, and its market list;
- a plain Qt Quick ListView of as many one-line text rows, as tall as the history's
  (tools/bare_window with --list), the yardstick.
Each list is scrolled by the mouse wheel at a steady rate (a notch every WHEEL_MS), down and
back up, for SECONDS. Every frame the window swaps while the wheel turns is timed (the window's
frameSwapped, logged with the monotonic clock); a frame time is the time since the previous
frame. Prints the median and 95th percentile of each list's frame times over all runs, and the
ratio of the 95th percentiles to the plain list's. No figure fails the run."""
import argparse
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
import startup  # noqa: E402  (the started programs, the sign-up and the seeded history)
import walk  # noqa: E402  (on the path through startup)

WHEEL_MS = 20
# Notches each way: few enough that none of the lists reaches an end, where the view would
# stop moving and the wait for the next notch would count as a frame.
NOTCHES_EACH_WAY = 25
# Frame lines the client and the plain list print: "frame at <monotonic microseconds>".
FRAME = "frame at "
PLAIN_ROW_HEIGHT = 72  # the history's row height at this screen size


def frames(process):
    """The frame times (microseconds, monotonic) printed so far, emptying the queue."""
    seen = []
    while not process.lines.empty():
        line = process.lines.get_nowait()
        at = line.find(FRAME)
        if at >= 0:
            seen.append(int(line[at + len(FRAME):].split()[0]))
    return seen


def scroll(x, y, seconds, process):
    """Turns the wheel over (x, y) for about that long; the frame times of that span, in ms."""
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
    time.sleep(1)
    frames(process)  # what came before the wheel turned
    start = time.monotonic_ns() // 1000
    button = "5"  # down
    while time.monotonic_ns() // 1000 - start < seconds * 1_000_000:
        subprocess.run(["xdotool", "click", "--repeat", str(NOTCHES_EACH_WAY), "--delay", str(WHEEL_MS), button],
                       check=True)
        button = "4" if button == "5" else "5"
    end = time.monotonic_ns() // 1000
    time.sleep(0.5)
    swapped = [t for t in frames(process) if start <= t <= end]
    return [(b - a) / 1000 for a, b in zip(swapped, swapped[1:])]


def centre_of(node):
    extents = node.queryComponent().getExtents(0)  # desktop coordinates
    return extents.x + extents.width // 2, extents.y + extents.height // 2


def measure_client(seconds):
    client = startup.Process(startup.client_command(), {"QT_LOGGING_RULES": "velorapay.frames.debug=true"})
    pages = walk.Client()
    pages.find("Passcode", "password text").queryComponent().grabFocus()
    time.sleep(0.2)
    subprocess.run(["xdotool", "type", "--delay", "20", walk.PASSCODE], check=True)
    pages.find("Dashboard", "heading", timeout=startup.STEP_TIMEOUT)
    walk.go_to(pages, "Transactions")
    startup.first_history_row(pages)
    time.sleep(startup.SETTLE_SECONDS)
    history = scroll(*centre_of(pages.find("Transactions", "table")), seconds, client)
    walk.go_to(pages, "Market")
    market_list = pages.find("Market", "table", timeout=startup.STEP_TIMEOUT)
    time.sleep(startup.SETTLE_SECONDS)
    market = scroll(*centre_of(market_list), seconds, client)
    client.stop()
    return history, market


def measure_plain(rows, seconds):
    plain = startup.Process([os.path.join(os.environ["VELORAPAY_BUILD"], "tools", "bare_window", "bare-quick-window"),
                             "--list", str(rows), "--row-height", str(PLAIN_ROW_HEIGHT)])
    plain.wait_for("first frame at ")
    time.sleep(startup.SETTLE_SECONDS)
    # The window fills the screen from its top left corner.
    frame_times = scroll(700, 450, seconds, plain)
    plain.stop()
    return frame_times


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))] if ordered else float("nan")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--history", type=int, default=10000)
    parser.add_argument("--seconds", type=float, default=8)
    args = parser.parse_args()
    startup.prepare(args.history)
    lists = {"plain ListView": [], "history": [], "market list": []}
    for run in range(args.runs):
        plain = measure_plain(args.history, args.seconds)
        history, market = measure_client(args.seconds)
        for name, frame_times in zip(lists, (plain, history, market)):
            lists[name] += frame_times
        print("run %d: %s" % (run + 1, ", ".join(
            "%s %d frames, p95 %.1f ms" % (name, len(times), percentile(times, 0.95))
            for name, times in zip(lists, (plain, history, market)))), flush=True)
    print("\nframe times over %d runs of %.0f s each (%d rows; a wheel notch every %d ms)"
          % (args.runs, args.seconds, args.history, WHEEL_MS))
    plain_p95 = percentile(lists["plain ListView"], 0.95)
    for name, times in lists.items():
        p95 = percentile(times, 0.95)
        print("  %-15s %5d frames, median %.1f ms, 95th percentile %.1f ms (%.2f x the plain list's), worst %.1f ms"
              % (name, len(times), statistics.median(times) if times else float("nan"), p95, p95 / plain_p95,
                 max(times, default=float("nan"))))


if __name__ == "__main__":
    main()
