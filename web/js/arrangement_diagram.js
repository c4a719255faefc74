// The schematic of an arrangement as SVG, drawn from its arms as the core describes them:
// a divider's input comes in at the top left, its top arm hangs from the middle column,
// the output leaves to the right at the tap and the bottom arm runs to ground; a combined
// resistor is one arm between two terminals. The same layout as the window's diagrams.
const SvgNs = 'http://www.w3.org/2000/svg';

const Width = 128;
const Height = 203;
const Middle = 64;
const TopRow = 14;
const InputColumn = 6;
const OutputColumn = 122;
const Lead = 14;
const Leg = 10;
const BodyWidth = 12;
const BodyHeight = 32;
const LabelGap = 4;

// How each arrangement's resistors are connected, by its zarvell-cli name: the arms (top
// and bottom of a divider, or the one combined resistor) with their form and members.
// The core's descriptions name the arrangements but not their arms, so the page keeps
// their shapes here, as the window draws them from the core's arrangement table.
const Top = 'top';
const Bottom = 'bottom';
const Whole = 'whole';
const arm = (side, form, ...members) => ({ side, form, members });
const ArrangementArms = {
  '2R': [arm(Top, 'single', 1), arm(Bottom, 'single', 2)],
  '3RSP': [arm(Top, 'single', 1), arm(Bottom, 'parallel', 2, 3)],
  '3RPS': [arm(Top, 'parallel', 1, 3), arm(Bottom, 'single', 2)],
  '3R2SS': [arm(Top, 'series', 1, 2), arm(Bottom, 'single', 3)],
  '3RS2S': [arm(Top, 'single', 1), arm(Bottom, 'series', 2, 3)],
  '2RP': [arm(Whole, 'parallel', 1, 2)],
  '2RS': [arm(Whole, 'series', 1, 2)],
  '3RP': [arm(Whole, 'parallel', 1, 2, 3)],
};

function element(name, attributes, parent) {
  const node = document.createElementNS(SvgNs, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, String(value));
  parent?.append(node);
  return node;
}

class Drawing {
  constructor(svg) {
    this.wires = element('g', { class: 'wires' }, svg);
    this.parts = element('g', { class: 'parts' }, svg);
  }

  wire(...points) {
    element('polyline', { points: points.map(([x, y]) => `${x},${y}`).join(' ') }, this.wires);
  }

  resistor(x, centreY, label, side) {
    element('rect', { class: 'resistor', x: x - BodyWidth / 2, y: centreY - BodyHeight / 2, width: BodyWidth, height: BodyHeight },
      this.parts);
    if (!label) return;
    const left = side === 'left';
    const text = element('text', {
      x: left ? x - BodyWidth / 2 - LabelGap : x + BodyWidth / 2 + LabelGap,
      y: centreY, 'text-anchor': left ? 'end' : 'start', 'dominant-baseline': 'central',
    }, this.parts);
    text.textContent = label;
  }

  junction(x, y) { element('circle', { class: 'junction', cx: x, cy: y, r: 2 }, this.parts); }
  terminal(x, y) { element('circle', { class: 'terminal', cx: x, cy: y, r: 2.5 }, this.parts); }

  ground(x, y) {
    for (let bar = 0; bar < 3; bar += 1) {
      const half = (24 - bar * 10) / 2;
      this.wire([x - half, y + bar * 6], [x + half, y + bar * 6]);
    }
  }

  // One member, or several in series, one below the other; returns the bottom end.
  inLine(members, top, labelled) {
    let y = top;
    members.forEach((slot, n) => {
      if (n > 0) {
        this.wire([Middle, y], [Middle, y + Lead]);
        y += Lead;
      }
      this.resistor(Middle, y + BodyHeight / 2, labelled ? `R${slot}` : '', 'left');
      y += BodyHeight;
    });
    return y;
  }

  // Members side by side between two bars; returns the lower bar's height.
  sideBySide(members, top, labelled) {
    const pitch = members.length === 2 ? 48 : 36;
    const left = Middle - (pitch * (members.length - 1)) / 2;
    const right = left + pitch * (members.length - 1);
    const bottom = top + Leg + BodyHeight + Leg;
    this.wire([left, top + Leg], [left, top], [right, top], [right, top + Leg]);
    this.wire([left, bottom - Leg], [left, bottom], [right, bottom], [right, bottom - Leg]);
    this.junction(Middle, top);
    this.junction(Middle, bottom);
    members.forEach((slot, n) => {
      const x = left + pitch * n;
      if (n > 0 && n + 1 < members.length) {
        this.wire([x, top], [x, top + Leg]);
        this.wire([x, bottom - Leg], [x, bottom]);
      }
      this.resistor(x, top + Leg + BodyHeight / 2, labelled ? `R${slot}` : '', n + 1 === members.length ? 'right' : 'left');
    });
    return bottom;
  }

  placeArm(layout, top, labelled) {
    const place = layout.form === 'parallel' ? this.sideBySide : this.inLine;
    return place.call(this, layout.members, top, labelled);
  }
}

function drawDivider(drawing, arms) {
  const top = arms.find((layout) => layout.side === Top);
  const bottom = arms.find((layout) => layout.side === Bottom);
  drawing.terminal(InputColumn, TopRow);
  drawing.wire([InputColumn, TopRow], [Middle, TopRow], [Middle, TopRow + Lead]);
  const topEnd = drawing.placeArm(top, TopRow + Lead, true);
  const tap = topEnd + Lead;
  drawing.wire([Middle, topEnd], [Middle, tap + Lead]);
  drawing.wire([Middle, tap], [OutputColumn, tap]);
  drawing.junction(Middle, tap);
  drawing.terminal(OutputColumn, tap);
  const bottomEnd = drawing.placeArm(bottom, tap + Lead, true);
  drawing.wire([Middle, bottomEnd], [Middle, bottomEnd + Lead]);
  drawing.ground(Middle, bottomEnd + Lead);
}

function drawCombined(drawing, arms) {
  drawing.terminal(Middle, TopRow);
  drawing.wire([Middle, TopRow], [Middle, TopRow + Lead]);
  const end = drawing.placeArm(arms[0], TopRow + Lead, false);
  drawing.wire([Middle, end], [Middle, end + Lead]);
  drawing.terminal(Middle, end + Lead);
}

// The arrangement's diagram, titled with its caption for screen readers; an arrangement
// whose shape the page does not know shows its caption alone.
export function arrangementDiagram(arrangement) {
  const svg = element('svg', { viewBox: `0 0 ${Width} ${Height}`, class: 'diagram', role: 'img' });
  element('title', {}, svg).textContent = `Diagram of the ${arrangement.caption} arrangement`;
  const arms = ArrangementArms[arrangement.cliName];
  const drawing = new Drawing(svg);
  if (!arms) {
    const text = element('text', { x: Width / 2, y: Height / 2, 'text-anchor': 'middle' }, svg);
    text.textContent = arrangement.caption;
  } else if (arms[0].side === Top) {
    drawDivider(drawing, arms);
  } else {
    drawCombined(drawing, arms);
  }
  return svg;
}
