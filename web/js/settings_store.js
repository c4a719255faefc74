// The inputs kept in the browser as the text of a KTL_Zarvell.ini, written and read by the
// core exactly as the window writes and reads its file, so that Export gives the window a
// file it restores and Import takes the window's file as it is. Keys of an imported file
// that the page does not hold are carried along, as the window carries them.
const SettingsItem = 'zarvell.settings';
const ViewItem = 'zarvell.view';
const SaveDelayMs = 300;

export const SettingsFileName = 'KTL_Zarvell.ini';

export class SettingsStore {
  constructor(core, storage = globalThis.localStorage) {
    this.core = core;
    this.storage = storage;
    this.ini = '';
    this.timer = 0;
    this.pending = null;
    this.onFault = () => {};
  }

  // The inputs the page starts with: what the browser kept, else a fresh start. A kept
  // file that no longer reads is reported and left in place until the next save.
  restore() {
    const kept = this.read(SettingsItem);
    if (kept) {
      try {
        const restored = this.fromIni(kept);
        this.ini = kept;
        return restored;
      } catch (error) {
        this.onFault(`The settings kept in this browser could not be read (${error.message}); starting afresh.`);
      }
    }
    return { state: this.core.defaultState(), list: this.core.builtinList() };
  }

  fromIni(iniText) {
    const { state, list } = this.core.readSettings(iniText);
    return { state, list: list ?? this.core.builtinList() };
  }

  // Reads an imported file; the next save keeps the keys it holds that the page does not.
  import(iniText) {
    const restored = this.fromIni(iniText);
    this.ini = iniText;
    return restored;
  }

  iniText(inputs) {
    return this.core.writeSettings(inputs.values, inputs.list, this.ini);
  }

  saveSoon(inputs) {
    this.pending = inputs;
    clearTimeout(this.timer);
    this.timer = setTimeout(() => this.saveNow(), SaveDelayMs);
  }

  saveNow() {
    clearTimeout(this.timer);
    if (this.pending === null) return;
    const inputs = this.pending;
    this.pending = null;
    try {
      const ini = this.iniText(inputs);
      this.storage.setItem(SettingsItem, ini);
      this.ini = ini;
    } catch (error) {
      this.onFault(`The settings could not be kept in this browser: ${error.message}`);
    }
  }

  // The results views' choices (view, sort, hiding), which the settings file does not hold.
  viewChoices() {
    try {
      return JSON.parse(this.read(ViewItem) ?? '{}');
    } catch {
      return {};
    }
  }

  saveViewChoices(choices) {
    try {
      this.storage.setItem(ViewItem, JSON.stringify(choices));
    } catch {
      // A browser that keeps nothing still runs; the choices last for the visit.
    }
  }

  // The board's values and how many new values a result may add, { values, maxNew } (maxNew
  // null for any number), kept in the settings file's text under the window's keys, so that
  // Export and Import carry them.
  board() { return this.core.boardFromSettings(this.ini); }

  saveBoard(board) {
    this.ini = this.core.settingsWithBoard(this.ini, board);
    try {
      this.storage.setItem(SettingsItem, this.ini);
    } catch {
      // A browser that keeps nothing still runs; the board lasts for the visit.
    }
  }

  read(item) {
    try {
      return this.storage.getItem(item);
    } catch {
      return null;
    }
  }
}
