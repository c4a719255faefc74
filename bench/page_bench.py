"""The browser page's figures in Debian's headless Chromium (a benchmark, never a test):

- from load to the first result on the built-in list, opening #divider?calculate in a
  fresh profile (the module compiled from the network) and again once the service worker
  holds the site;
- the main thread's long tasks (PerformanceObserver 'longtask') during the all-ranges
  3R S P search for a ratio of 0.5 within 5 %, with its time and what it found;
- from Cancel to an idle page (the next frame drawn after the click), a second into the
  same search;
- the site's size, as it is and gzipped.

Usage: bench/page-bench.sh [web build directory, default build-web]
"""
import gzip
import pathlib
import statistics
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
from page_session import PageSession, SiteServer, all_ranges_on  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402

# Installed before the page's own scripts: the first result's time and every long task.
WATCH = """
window.zarvellBench = { firstResult: null, longTasks: [], clicked: 0 };
new PerformanceObserver((list) => {
  for (const entry of list.getEntries()) {
    window.zarvellBench.longTasks.push({ start: entry.startTime, duration: entry.duration });
  }
}).observe({ type: 'longtask', buffered: true });
document.addEventListener('DOMContentLoaded', () => {
  const text = document.getElementById('results-text');
  new MutationObserver((records, observer) => {
    if (text.textContent.includes('\\n')) {
      window.zarvellBench.firstResult = performance.now();
      observer.disconnect();
    }
  }).observe(text, { childList: true, subtree: true, characterData: true });
});
"""

RUNS = 5


def watched_session(server):
    page = PageSession(server)
    page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})
    return page


def first_result_ms(page):
    page.driver.get("about:blank")
    page.driver.get(page.server.url + "index.html#divider?calculate")
    page.wait(lambda d: page.script("return window.zarvellBench.firstResult") is not None, 60)
    page.wait_search_end()
    return page.script("return window.zarvellBench.firstResult")


def load_to_first_result(server):
    cold, warm = [], []
    for _ in range(RUNS):
        page = watched_session(server)
        try:
            cold.append(first_result_ms(page))
            page.wait(lambda d: page.script("return navigator.serviceWorker.controller !== null"))
            warm.append(first_result_ms(page))
        finally:
            page.close()
    print(f"load to first result, fresh profile:        median {statistics.median(cold):7.0f} ms  (runs {', '.join(f'{t:.0f}' for t in cold)})")
    print(f"load to first result, site held offline:   median {statistics.median(warm):7.0f} ms  (runs {', '.join(f'{t:.0f}' for t in warm)})")


def start_long_search(page):
    page.fresh_start()
    page.set_list(all_ranges_on(page.list_text()))
    page.tab_of("divider")
    page.choose_arrangement("divider", "3R S P")
    started = time.monotonic()
    page.script("window.zarvellBench.clicked = performance.now()")
    page.calculate_button("divider").click()
    return started


def long_tasks_during_the_big_search(server):
    page = watched_session(server)
    try:
        for view in ("Text", "Table"):
            page.fresh_start()
            page.tab(view)
            started = start_long_search(page)
            page.wait_search_end(timeout=1800)
            seconds = time.monotonic() - started
            tasks = page.script("return window.zarvellBench.longTasks"
                                " .filter((task) => task.start >= window.zarvellBench.clicked).map((task) => task.duration)")
            over = [t for t in tasks if t > 100]
            longest = max(tasks, default=0)
            print(f"all-ranges 3R S P search, {view} view shown: {seconds:.1f} s; {page.status()}")
            print(f"  main-thread long tasks: {len(tasks)} over 50 ms, {len(over)} over 100 ms, longest {longest:.0f} ms")
    finally:
        page.close()


def cancel_to_idle(server):
    page = watched_session(server)
    figures = []
    try:
        for _ in range(RUNS):
            start_long_search(page)
            time.sleep(1.0)
            figures.append(page.driver.execute_async_script("""
                const done = arguments[arguments.length - 1];
                const t0 = performance.now();
                document.getElementById('cancel').click();
                requestAnimationFrame(() => setTimeout(() => done(performance.now() - t0), 0));"""))
            page.wait_search_end()
    finally:
        page.close()
    print(f"Cancel to idle (next frame drawn):          median {statistics.median(figures):7.1f} ms  (runs {', '.join(f'{t:.1f}' for t in figures)})")


def site_size(site_dir):
    files = [path for path in site_dir.rglob("*") if path.is_file()]
    raw = sum(path.stat().st_size for path in files)
    packed = sum(len(gzip.compress(path.read_bytes(), 9)) for path in files)
    largest = sorted(files, key=lambda path: path.stat().st_size, reverse=True)[:3]
    print(f"site: {len(files)} files, {raw / 1e6:.3f} MB ({raw} bytes), {packed / 1e6:.3f} MB gzipped; largest: "
          + ", ".join(f"{path.name} {path.stat().st_size / 1e3:.0f} kB" for path in largest))


def main():
    server = SiteServer()
    try:
        site_size(server.site_dir)
        load_to_first_result(server)
        cancel_to_idle(server)
        long_tasks_during_the_big_search(server)
    finally:
        server.stop()


if __name__ == "__main__":
    main()
