// Touch on the program page: a finger does what the mouse does. The page turns touches into the
// mouse's presses itself, so that a tap is a click, a drag a drag, and a long press the right
// button (the teacher's menu); a tap on a box that takes typing lays a text field of the page's
// over it, which brings a tablet's on-screen keyboard up; a tap on a list opens it; and a tap a
// little beside a small control reaches it.
"use strict";

(function () {
  const canvas = document.getElementById("schermo");
  // A press held this long without moving is the right button's.
  const LONG_PRESS_MS = 600;
  // A finger that moves farther than this, in CSS pixels, drags.
  const SLOP = 12;
  // The least width and height, in CSS pixels, that a control answers a finger in.
  const TARGET = 40;
  // The part of a list's right end that opens its entries: its arrow.
  const ARROW = 8;

  function module() {
    return globalThis.dimostratori && globalThis.dimostratori.module();
  }

  // The mouse's own pointer, which the toolkit follows.
  const MOUSE = { down: "pointerdown", move: "pointermove", up: "pointerup" };

  function mouse(what, x, y, button) {
    const held = what === "up" ? 0 : button === 2 ? 2 : 1;
    canvas.dispatchEvent(new PointerEvent(MOUSE[what], {
      bubbles: true, cancelable: true, composed: true, view: window, clientX: x, clientY: y,
      screenX: x, screenY: y, button: what === "move" ? -1 : button, buttons: held, detail: 1,
      pointerId: 1, pointerType: "mouse", isPrimary: true,
    }));
  }

  function click(x, y, button) {
    mouse("down", x, y, button);
    mouse("up", x, y, button);
  }

  function inside([x, y, w, h], px, py) {
    return px >= x && px < x + w && py >= y && py < y + h;
  }

  // A control's place grown to TARGET in each direction where it is smaller, about its centre.
  function grown([x, y, w, h]) {
    const gw = Math.max(w, TARGET), gh = Math.max(h, TARGET);
    return [x - (gw - w) / 2, y - (gh - h) / 2, gw, gh];
  }

  function distance([x, y, w, h], px, py) {
    return Math.hypot(x + w / 2 - px, y + h / 2 - py);
  }

  // The control a finger at (px, py) means: the one under it in the uppermost window there, or
  // the nearest one whose grown place holds it. None while a popup or a modal dialog is up
  // elsewhere: the tap goes as it is.
  function meant(px, py) {
    const m = module();
    const overlays = m && m._demo_page_overlays ? m._demo_page_overlays() : 1;
    if (overlays & 1)
      return undefined;
    const windows = (globalThis.dimostratori && globalThis.dimostratori.windows) || [];
    const top = [...windows].reverse().find((w) => w.place && inside(w.place, px, py));
    if (!top || !top.controls || ((overlays & 2) && top !== windows[windows.length - 1]))
      return undefined;
    const controls = top.controls.filter((c) => c.place && c.enabled);
    const under = controls.find((c) => inside(c.place, px, py));
    if (under)
      return under;
    const near = controls.filter((c) => inside(grown(c.place), px, py));
    near.sort((a, b) => distance(a.place, px, py) - distance(b.place, px, py));
    return near[0];
  }

  // Where a tap on the control lands: a list's arrow, which opens its entries (a tap on an
  // editable list's text would only place a text cursor there); the control's centre when the
  // finger was beside it; else where the finger was.
  function landing(c, px, py) {
    const [x, y, w, h] = c.place;
    if (c.role === "combobox")
      return [x + w - Math.min(ARROW, w / 4), y + h / 2];
    if (!inside(c.place, px, py))
      return [x + w / 2, y + h / 2];
    return [px, py];
  }

  function typesText(c) {
    return c && c.role === "textbox" && !c.readOnly;
  }

  // The box that takes a finger's typing: a page's own text field laid over the program's box,
  // which brings a tablet's on-screen keyboard up (the toolkit takes no text from one). Enter,
  // or a tap elsewhere, gives its text to the program's box as the user's own typing; Esc
  // leaves the box as it was.
  const typing = document.createElement("input");
  typing.id = "digitazione";
  typing.type = "text";
  typing.hidden = true;
  typing.setAttribute("inputmode", "decimal");
  typing.setAttribute("autocomplete", "off");
  typing.setAttribute("enterkeyhint", "done");
  document.body.append(typing);

  function layOver([x, y, w, h]) {
    const rect = canvas.getBoundingClientRect();
    Object.assign(typing.style, { left: rect.left + x + "px", top: rect.top + y + "px",
                                  width: w + "px", height: h + "px",
                                  fontSize: Math.round(h * 0.55) + "px" });
  }

  // The box moves when the page changes size (an on-screen keyboard that shrinks it, a tablet
  // turned): the field follows it, as the mirror tells its place.
  let following = 0;
  function followBox(name) {
    clearInterval(following);
    following = setInterval(() => {
      const windows = (globalThis.dimostratori && globalThis.dimostratori.windows) || [];
      const box = windows.flatMap((w) => w.controls || [])
        .find((c) => String(c.id) === typing.dataset.id && c.name === name);
      if (box && box.place)
        layOver(box.place);
    }, 250);
  }

  function startTyping(c) {
    typing.dataset.id = String(c.id);
    typing.setAttribute("aria-label", c.name || "");
    typing.value = c.value || "";
    layOver(c.place);
    typing.hidden = false;
    typing.focus();
    typing.select();
    followBox(c.name);
  }

  function stopTyping(keep) {
    if (typing.hidden)
      return;
    clearInterval(following);
    typing.hidden = true;
    const m = module();
    if (keep && m)
      m.ccall("demo_page_type", null, ["number", "string"], [Number(typing.dataset.id),
                                                             typing.value]);
  }

  typing.addEventListener("keydown", (event) => {
    event.stopPropagation();
    if (event.key === "Enter" || event.key === "Escape") {
      event.preventDefault();
      stopTyping(event.key === "Enter");
      canvas.focus();
    }
  });
  typing.addEventListener("blur", () => stopTyping(true));

  // A tap: a click where it means; a box that takes typing then gets the page's text field
  // over it, and the keys go to the program otherwise.
  function tap(px, py) {
    const c = meant(px, py);
    const [x, y] = c ? landing(c, px, py) : [px, py];
    click(x, y, 0);
    if (typesText(c))
      startTyping(c);
    else
      canvas.focus();
  }

  let press = null;

  function first(event) {
    return event.changedTouches[0];
  }

  function begin(event) {
    if (press || event.touches.length !== 1)
      return;
    // A tap anywhere ends the typing first, so that the box has its new text before a button
    // acts on it.
    stopTyping(true);
    const t = first(event);
    press = { id: t.identifier, x: t.clientX, y: t.clientY, dragging: false, long: false };
    press.timer = setTimeout(() => {
      if (!press || press.dragging)
        return;
      press.long = true;
      click(press.x, press.y, 2);
      canvas.focus();
    }, LONG_PRESS_MS);
  }

  function move(event) {
    const t = [...event.changedTouches].find((c) => press && c.identifier === press.id);
    if (!t || press.long)
      return;
    if (!press.dragging && Math.hypot(t.clientX - press.x, t.clientY - press.y) > SLOP) {
      clearTimeout(press.timer);
      press.dragging = true;
      mouse("down", press.x, press.y, 0);
    }
    if (press.dragging)
      mouse("move", t.clientX, t.clientY, 0);
  }

  function end(event) {
    const t = [...event.changedTouches].find((c) => press && c.identifier === press.id);
    if (!t)
      return;
    clearTimeout(press.timer);
    if (press.dragging) {
      mouse("up", t.clientX, t.clientY, 0);
      canvas.focus();
    } else if (!press.long && event.type === "touchend") {
      tap(press.x, press.y);
    }
    press = null;
  }

  // The touches stop here, before the toolkit's own handling of them and before the browser
  // makes mouse presses of its own from them.
  function take(handler) {
    return (event) => {
      if (event.target !== canvas)
        return;
      event.preventDefault();
      event.stopImmediatePropagation();
      handler(event);
    };
  }
  const options = { capture: true, passive: false };
  // The finger's own pointer events, which the toolkit would take as the mouse's.
  for (const type of ["pointerdown", "pointermove", "pointerup", "pointercancel"])
    window.addEventListener(type, (event) => {
      if (event.pointerType === "touch" && event.target === canvas)
        event.stopImmediatePropagation();
    }, options);
  window.addEventListener("touchstart", take(begin), options);
  window.addEventListener("touchmove", take(move), options);
  window.addEventListener("touchend", take(end), options);
  window.addEventListener("touchcancel", take(end), options);
})();
