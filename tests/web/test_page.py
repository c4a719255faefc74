"""Zarvell's page in headless Chromium: what a user does, checked against the native
zarvell-cli. Run by ctest (label web) with ZARVELL_SITE_DIR and ZARVELL_CLI set."""
import re
from pathlib import Path
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from page_session import PageSession, SiteServer, all_ranges_on, zarvell_cli

STOCK_FIXTURES = Path(__file__).resolve().parent.parent / "library" / "fixtures" / "stock"

server = None


def setUpModule():
    global server
    server = SiteServer()


def tearDownModule():
    server.stop()


# Each row: its name, the calculator, what the user does on its tab (as
# (action, label, value) steps) and the zarvell-cli arguments that ask the same.
SEARCH_CASES = [
    ("a fresh divider", "divider", [], ["divider"]),
    ("a 3R S P divider for 0.3 within 2 %", "divider",
     [("arrangement", "3R S P", None), ("type", "Ratio:", "0.3"), ("type", "Tolerance %:", "2")],
     ["divider", "--arrangement", "3RSP", "--ratio", "0.3", "--tol", "2"]),
    ("a divider with an input window in shorthand and R1 fixed", "divider",
     [("untick", "Don 't care", None), ("type", "Min resistance:", "10k"), ("type", "Max resistance:", "100k"),
      ("tick", "R1 fixed", None), ("type", "R1 value (Ω)", "4k7"), ("type", "R1 tolerance (%)", "1")],
     ["divider", "--input-impedance", "10k:100k", "--fix", "R1=4k7:1"]),
    ("a drifting 3R S 2S divider with its power", "divider",
     [("arrangement", "3R S 2S", None), ("type", "Ratio:", "0.25"), ("type", "Voltage (V):", "12"),
      ("type", "TCR (ppm/K):", "100"), ("type", "Min temp. (°C):", "-40"), ("type", "Max temp. (°C):", "85")],
     ["divider", "--arrangement", "3RS2S", "--ratio", "0.25", "--vin", "12", "--tcr", "100", "--temp", "-40:85"]),
    ("a PSU divider for a known device with its ponderings", "psu",
     [("device", "TL1431C(+25C)", None), ("tick", "Show ponderings...", None), ("type", "Output voltage (max):", "3.4"),
      ("type", "Output voltage (min):", "3.2")],
     ["psu", "--device", "6", "--show-ponderings", "--vout-max", "3.4", "--vout-min", "3.2"]),
    ("a 3R P resistor value of 4k7 within 1 %", "value",
     [("arrangement", "3R P", None), ("type", "Value:", "4k7"), ("type", "Tolerance %:", "1")],
     ["value", "--arrangement", "3RP", "--value", "4k7", "--tol", "1"]),
]


def fill(page, calculator, steps):
    page.tab_of(calculator)
    for action, label, value in steps:
        if action == "type":
            page.type_into(calculator, label, value)
        elif action == "tick":
            page.tick(calculator, label, True)
        elif action == "untick":
            page.tick(calculator, label, False)
        elif action == "arrangement":
            page.choose_arrangement(calculator, label)
        elif action == "device":
            page.choose_device(calculator, label)


class PageTest(unittest.TestCase):
    width, height = 1366, 768

    @classmethod
    def setUpClass(cls):
        cls.page = PageSession(server, cls.width, cls.height)

    @classmethod
    def tearDownClass(cls):
        cls.page.close()

    def setUp(self):
        self.page.fresh_start()


class SearchesMatchTheCli(PageTest):
    def test_the_text_view_holds_exactly_what_zarvell_cli_prints(self):
        for name, calculator, steps, args in SEARCH_CASES:
            with self.subTest(name):
                self.page.fresh_start()
                fill(self.page, calculator, steps)
                self.page.calculate(calculator)
                self.assertEqual(self.page.results_text(), zarvell_cli(*args))
                self.assertNotIn("Searching", self.page.status())

    def test_enter_in_a_field_and_alt_c_anywhere_calculate(self):
        self.page.tab_of("divider")
        self.page.type_into("divider", "Ratio:", "0.3")
        self.page.field("divider", "Ratio:").send_keys(Keys.ENTER)
        self.page.wait_search_end()
        self.assertEqual(self.page.results_text(), zarvell_cli("divider", "--ratio", "0.3"))
        self.assertEqual(self.page.script("return document.activeElement.id"),
                         self.page.field("divider", "Ratio:").get_attribute("id"))
        self.page.type_into("divider", "Ratio:", "0.4")
        self.page.driver.find_element(By.ID, "results-text").click()
        self.page.driver.find_element(By.ID, "results-text").send_keys(Keys.ALT, "c")
        self.page.wait(lambda d: self.page.results_text() == zarvell_cli("divider", "--ratio", "0.4"))

    def test_a_field_that_does_not_read_is_refused_and_keeps_the_search_from_starting(self):
        self.page.tab_of("divider")
        self.page.type_into("divider", "Ratio:", "0.5x")
        ratio = self.page.field("divider", "Ratio:")
        self.assertEqual(ratio.get_attribute("aria-invalid"), "true")
        self.page.calculate_button("divider").click()
        self.assertFalse(self.page.searching())
        self.assertIn("Ratio:", self.page.status())
        self.assertEqual(self.page.results_text(), "")
        ratio.send_keys(Keys.ESCAPE)
        self.assertEqual(ratio.get_attribute("value"), "0.5")


class CancelEndsALongSearch(PageTest):
    def test_cancel_keeps_the_lines_found_and_the_next_search_runs(self):
        list_text = self.page.list_text()
        for how in ("button", "escape"):
            with self.subTest(how):
                self.page.set_list(all_ranges_on(list_text))
                self.page.tab_of("divider")
                self.page.choose_arrangement("divider", "3R S P")
                self.page.calculate_button("divider").click()
                cancel = self.page.driver.find_element(By.ID, "cancel")
                self.page.wait(lambda d: cancel.is_displayed() and "found" in self.page.status())
                self.assertRegex(self.page.status(), r"^Searching… [\d,]+ combinations? found in \d+\.\d\d s$")
                if how == "button":
                    cancel.click()
                else:
                    self.page.field("divider", "Ratio:").send_keys(Keys.ESCAPE)
                self.assertFalse(self.page.searching())
                self.assertRegex(self.page.status(),
                                 r"^Search cancelled after \d+\.\d\d s, with [\d,]+ combinations? found before the cancel\.$")
                self.assertTrue(self.page.results_text().endswith(
                    "Search cancelled. The lines above are those found before it stopped.\n"))
                self.page.set_list(list_text)
                self.page.choose_arrangement("divider", "2R")
                self.page.calculate("divider")
                self.assertEqual(self.page.results_text(), zarvell_cli("divider"))


class TheListTab(PageTest):
    def test_a_list_error_keeps_the_results_and_selects_its_line(self):
        self.page.calculate("divider")
        before = self.page.results_text()
        self.page.set_list("begin\n10,1\n4k7,1\nend\n")
        self.page.tab_of("divider")
        self.page.calculate_button("divider").click()
        dialog = self.page.driver.find_element(By.ID, "message-box")
        self.page.wait(lambda d: dialog.is_displayed())
        dialog.find_element(By.TAG_NAME, "button").click()
        self.page.wait(lambda d: self.page.driver.find_element(By.ID, "panel-resistors").is_displayed())
        selected = self.page.script(
            "const a = document.getElementById('list-text'); return a.value.slice(a.selectionStart, a.selectionEnd)")
        self.assertEqual(selected, "4k7,1")
        self.assertEqual(self.page.results_text(), before)
        self.assertIn("line 3", self.page.status())

    def test_an_e_series_range_goes_in_at_the_cursor_and_one_undo_takes_it_out(self):
        self.page.set_list("; my list\n")
        self.page.script("document.getElementById('list-text').setSelectionRange(10, 10)")
        self.page.driver.find_element(By.XPATH, "//button[normalize-space()='Insert E-series Range…']").click()
        dialog = self.page.driver.find_element(By.ID, "series-dialog")
        dialog.find_element(By.ID, "series-from").clear()
        dialog.find_element(By.ID, "series-from").send_keys("1k")
        dialog.find_element(By.ID, "series-to").clear()
        dialog.find_element(By.ID, "series-to").send_keys("10k")
        dialog.find_element(By.ID, "series-ok").click()
        self.page.wait(lambda d: self.page.list_text() != "; my list\n")
        self.assertEqual(self.page.list_text(), "; my list\n" + zarvell_cli("series", "E24", "--from", "1k", "--to", "10k"))
        self.page.driver.find_element(By.ID, "list-text").send_keys(Keys.CONTROL, "z")
        self.assertEqual(self.page.list_text(), "; my list\n")

    def test_an_inventory_csv_goes_in_at_the_cursor_as_zarvell_cli_imports_it(self):
        inventory = STOCK_FIXTURES / "drawer_semicolon.csv"
        self.page.set_list("; my list\n")
        self.page.script("document.getElementById('list-text').setSelectionRange(10, 10)")
        self.page.choose_file("open-stock-file", inventory)
        dialog = self.page.driver.find_element(By.ID, "stock-dialog")
        self.page.wait(lambda d: dialog.is_displayed())
        self.assertTrue(dialog.find_element(By.ID, "stock-check").text.startswith("5 parts read, 2 skipped\nline 7: "))
        Select(dialog.find_element(By.ID, "stock-group")).select_by_visible_text("Drawer")
        dialog.find_element(By.ID, "stock-ok").click()
        # The dialog's answer reaches the list a task later.
        self.page.wait(lambda d: self.page.list_text() != "; my list\n")
        self.assertEqual(self.page.list_text(),
                         "; my list\n" + zarvell_cli("import-stock", str(inventory), "--group-col", "Drawer"))
        self.page.driver.find_element(By.ID, "list-text").send_keys(Keys.CONTROL, "z")
        self.assertEqual(self.page.list_text(), "; my list\n")

    def test_the_values_considered_are_zarvell_clis_report(self):
        self.page.calculate("divider")
        self.page.tab("ValuesConsidered")
        shown = self.page.script("return document.getElementById('considered-text').textContent")
        self.assertEqual(shown, zarvell_cli("considered"))


class TheTable(PageTest):
    args = ["divider", "--arrangement", "3RSP", "--ratio", "0.3", "--tol", "2"]

    def search(self):
        fill(self.page, "divider", SEARCH_CASES[1][2])
        self.page.calculate("divider")
        self.page.tab("Table")

    def export(self, format_name):
        self.page.clear_downloads()
        self.page.driver.find_element(By.ID, f"export-{format_name}").click()
        return self.page.downloaded(f"results.{format_name}").read_bytes().decode("utf-8")

    def export_csv(self):
        return self.export("csv")

    def test_exports_are_zarvell_clis_csv_in_the_tables_order(self):
        self.search()
        self.assertEqual(self.export_csv(), zarvell_cli(*self.args, "--sort", "best", "--format", "csv"))
        self.assertEqual(self.export("json"), zarvell_cli(*self.args, "--sort", "best", "--format", "json"))
        self.page.driver.find_element(By.ID, "hide-equivalent").click()
        self.assertEqual(self.export_csv(), zarvell_cli(*self.args, "--sort", "best", "--unique", "--format", "csv"))
        self.page.driver.find_element(By.ID, "hide-equivalent").click()
        self.page.driver.find_element(By.CSS_SELECTOR, "th[data-column='search_order'] button").click()
        self.assertEqual(self.export_csv(), zarvell_cli(*self.args, "--format", "csv"))

    def test_the_board_counts_new_values_and_ranks_the_fewest_first_as_zarvell_cli_does(self):
        driver = self.page.driver
        self.assertFalse(driver.find_element(By.ID, "fewest-new").is_enabled())
        driver.find_element(By.ID, "board-values-button").click()
        driver.find_element(By.ID, "board-values").send_keys("1k, 2k2/1%, 4m7")
        self.assertFalse(driver.find_element(By.ID, "board-ok").is_enabled())
        self.assertIn('"4m7" does not read', driver.find_element(By.ID, "board-check").text)
        driver.find_element(By.ID, "board-values").send_keys(Keys.BACKSPACE * 5)
        self.assertEqual(driver.find_element(By.ID, "board-check").text, "2 values on the board.")
        driver.find_element(By.ID, "board-ok").click()
        self.search()
        driver.find_element(By.ID, "fewest-new").click()
        board = ["--board", "1k, 2k2/1%"]
        self.assertEqual(self.export_csv(), zarvell_cli(*self.args, *board, "--sort", "reuse", "--format", "csv"))

    def test_a_laptop_screen_shows_fifteen_rows_or_more(self):
        self.search()
        shown = self.page.script("""
            const box = document.getElementById('results-table').getBoundingClientRect();
            const head = document.querySelector('#results-table thead').getBoundingClientRect();
            return [...document.querySelectorAll('#results-table tbody tr[data-index]')].filter((row) => {
              const r = row.getBoundingClientRect();
              return r.top >= head.bottom - 1 && r.bottom <= box.bottom + 1;
            }).length;""")
        self.assertGreaterEqual(shown, 15)


class TheYield(PageTest):
    args = ["divider", "--arrangement", "3RSP", "--ratio", "0.25", "--tol", "1.5", "--accept-yield", "90"]

    def test_a_minimum_yield_lists_what_zarvell_cli_lists_and_the_plot_spreads_the_selected_row(self):
        fill(self.page, "divider", [("arrangement", "3R S P", None), ("type", "Ratio:", "0.25"),
                                    ("type", "Tolerance %:", "1.5"), ("type", "Min yield (%):", "90")])
        self.page.calculate("divider")
        self.page.tab("Table")
        driver = self.page.driver
        self.assertTrue(driver.find_elements(By.CSS_SELECTOR, "th[data-column='yield_pct']"))
        self.page.clear_downloads()
        driver.find_element(By.ID, "export-csv").click()
        self.assertEqual(self.page.downloaded("results.csv").read_bytes().decode("utf-8"),
                         zarvell_cli(*self.args, "--sort", "best", "--format", "csv"))
        driver.find_element(By.CSS_SELECTOR, "#results-table tbody tr[data-index='0']").click()
        self.page.tab("Plot")
        self.page.wait(lambda d: d.find_elements(By.CSS_SELECTOR, ".plot-row.selected .spread"))
        self.assertGreater(len(driver.find_elements(By.CSS_SELECTOR, ".plot-row.selected .spread")), 3)
        self.assertEqual(driver.find_elements(By.CSS_SELECTOR, ".plot-row:not(.selected) .spread"), [])


class OfflineAndLinks(PageTest):
    def test_the_page_reloads_and_searches_with_the_network_gone(self):
        self.page.wait(lambda d: self.page.script("return navigator.serviceWorker.controller !== null"))
        server.stop()
        try:
            self.page.driver.refresh()
            self.page.wait_ready()
            self.page.calculate("psu")
            self.assertEqual(self.page.results_text(), zarvell_cli("psu"))
        finally:
            server.start()

    def test_a_copied_link_opens_the_same_inputs_and_calculate_runs_it(self):
        steps = SEARCH_CASES[2][2] + [("arrangement", "3R P S", None)]
        fill(self.page, "divider", steps)
        self.page.driver.find_element(By.ID, "copy-link").click()
        link = re.search(r"(http\S+)", self.page.status()).group(1)
        self.assertIn("#divider?", link)
        self.page.fresh_start()
        self.page.driver.get("about:blank")
        self.page.driver.get(link + "&calculate")
        self.page.wait_ready()
        self.page.wait_search_end()
        self.assertEqual(self.page.field("divider", "R1 value (Ω)").get_attribute("value"), "4700")
        self.assertEqual(self.page.results_text(), zarvell_cli(*SEARCH_CASES[2][3], "--arrangement", "3RPS"))


# Installed before the page's scripts: every Content-Security-Policy violation.
WATCH_POLICY = """
window.zarvellViolations = [];
document.addEventListener('securitypolicyviolation', (event) => {
  window.zarvellViolations.push(`${event.violatedDirective} ${event.blockedURI}`);
});
"""


class TheSiteStaysHome(PageTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH_POLICY})

    def test_every_control_has_a_label(self):
        unlabelled = self.page.script("""
            return [...document.querySelectorAll('input:not([type=file]), select, textarea')]
              .filter((c) => c.labels.length === 0 && !c.getAttribute('aria-label'))
              .map((c) => c.id || c.outerHTML);""")
        self.assertEqual(unlabelled, [])


    def test_nothing_breaks_the_policy_or_leaves_the_origin(self):
        fill(self.page, "divider", SEARCH_CASES[3][2])
        self.page.calculate("divider")
        for view in ("Table", "Plot", "Text"):
            self.page.tab(view)
        self.page.tab("Resistors")
        self.assertEqual(self.page.script("return window.zarvellViolations"), [])
        origins = self.page.script(
            "return [...new Set(performance.getEntriesByType('resource').map((r) => new URL(r.name).origin))]")
        self.assertEqual(origins, [self.page.server.url.rstrip("/")])

    def test_the_page_can_be_installed(self):
        self.page.wait(lambda d: self.page.script("return navigator.serviceWorker.controller !== null"))
        manifest = self.page.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest.get("errors"), [])
        errors = self.page.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        self.assertEqual(errors["installabilityErrors"], [])


class APhoneScreen(PageTest):
    width, height = 360, 740

    def test_nothing_is_wider_than_the_screen_and_a_search_shows_its_text(self):
        for tab in ("Divider", "PSU Divider", "Resistor Value", "Resistors", "ValuesConsidered"):
            with self.subTest(tab):
                self.page.tab(tab)
                self.assertLessEqual(self.page.script("return document.scrollingElement.scrollWidth"), 360)
        self.page.calculate("psu")
        self.assertEqual(self.page.results_text(), zarvell_cli("psu"))
        self.assertTrue(self.page.driver.find_element(By.ID, "results-text").is_displayed())


class SettingsFile(PageTest):
    def test_an_exported_file_gives_zarvell_cli_the_same_search(self):
        fill(self.page, "psu", SEARCH_CASES[4][2] + [("arrangement", "3R 2S S", None)])
        self.page.calculate("psu")
        self.page.clear_downloads()
        self.page.driver.find_element(By.ID, "export-settings").click()
        ini = self.page.downloaded("KTL_Zarvell.ini")
        self.assertEqual(self.page.results_text(), zarvell_cli("psu", "--settings", str(ini)))

    def test_an_imported_file_sets_the_inputs_and_keeps_keys_the_page_does_not_know(self):
        self.page.clear_downloads()
        self.page.driver.find_element(By.ID, "export-settings").click()
        ini = self.page.downloaded("KTL_Zarvell.ini")
        text = ini.read_text(encoding="utf-8")
        text = re.sub(r"rceDiv_Ratio_Value=.*", "rceDiv_Ratio_Value=0.25", text)
        text = text.replace("[Misc]\n", "[Misc]\nAKeyOfALaterVersion=7\n", 1).replace("[Misc]\r\n", "[Misc]\r\nAKeyOfALaterVersion=7\r\n", 1)
        imported = self.page.downloads.parent / "imported.ini"
        imported.write_text(text, encoding="utf-8")
        self.page.choose_file("open-settings-file", imported)
        self.page.wait(lambda d: self.page.field("divider", "Ratio:").get_attribute("value") == "0.25")
        self.page.calculate("divider")
        self.assertEqual(self.page.results_text(), zarvell_cli("divider", "--settings", str(imported)))
        self.page.clear_downloads()
        self.page.driver.find_element(By.ID, "export-settings").click()
        self.assertIn("AKeyOfALaterVersion=7", self.page.downloaded("KTL_Zarvell.ini").read_text(encoding="utf-8"))

    def test_the_board_goes_out_and_comes_in_with_the_settings_file(self):
        driver = self.page.driver
        driver.find_element(By.ID, "board-values-button").click()
        driver.find_element(By.ID, "board-values").send_keys("1k,", Keys.ENTER, "2k2/1%")
        Select(driver.find_element(By.ID, "board-max-new")).select_by_visible_text("no new value")
        driver.find_element(By.ID, "board-ok").click()
        self.page.wait(lambda d: not d.find_element(By.ID, "board-dialog").get_attribute("open"))
        self.page.clear_downloads()
        driver.find_element(By.ID, "export-settings").click()
        text = self.page.downloaded("KTL_Zarvell.ini").read_text(encoding="utf-8")
        self.assertIn("BoardValues=1k, 2k2/1%", text)
        self.assertIn("BoardMaxNew=0", text)
        imported = self.page.downloads.parent / "board.ini"
        imported.write_text(text.replace("BoardValues=1k, 2k2/1%", "BoardValues=4k7"), encoding="utf-8")
        self.page.choose_file("open-settings-file", imported)
        self.page.wait(lambda d: "Settings read" in self.page.status())
        driver.find_element(By.ID, "board-values-button").click()
        self.assertEqual(driver.find_element(By.ID, "board-values").get_attribute("value"), "4k7")
        self.assertEqual(driver.find_element(By.ID, "board-max-new").get_attribute("value"), "0")

    def test_the_inputs_come_back_after_a_reload(self):
        fill(self.page, "value", SEARCH_CASES[5][2])
        self.page.driver.get("about:blank")
        self.page.open()
        self.assertEqual(self.page.field("value", "Value:").get_attribute("value"), "4700")


if __name__ == "__main__":
    unittest.main()
