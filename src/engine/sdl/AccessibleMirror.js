// The scene's accessible tree (engine/AccessibilityTree.h) mirrored into the page's DOM, for
// screen readers: the canvas is hidden from them, and this invisible copy, kept in step with
// the scene every frame that it changed, is what they read and what the keyboard moves
// through. Nothing here knows the game: roles, names and states come from the scene, and a
// press or a focus goes back to it as "activate this node" (its button is clicked).
//
// Roles: region and dialog take the focus when they appear (a dialog gives it back where it
// was when it closes); a grid is one tab stop whose cells the arrow keys, Home/End and
// Ctrl+Home/End move through (a cell taking the focus is selected in the scene, so the canvas
// draws it selected, and its focus ring goes where the page's focus is); buttons and switches
// are real buttons; status is a polite live region.
// Keys the mirror does not use (digits, Escape, letters) go on to the game.
(function () {
  'use strict';
  if (typeof document === 'undefined') return;

  var mirror = {
    root: null,
    // Element of each node id, and the ids seen in the last pass.
    elements: new Map(),
    // Focus moved by the mirror itself must not select anything in the scene.
    quietFocus: false,
    // Where the focus was when each open dialog took it (dialog id -> element).
    openers: new Map(),
    regions: new Set(),
    said: -1,
    // The id of the cell the player moved the focus to, until the scene has selected it.
    selecting: null,
  };
  Module['sudokuMirror'] = mirror;

  function activate(id) {
    if (Module['_sudoku_accessible_activate']) Module['_sudoku_accessible_activate'](id);
  }

  function focusQuietly(element) {
    if (!element || document.activeElement === element) return;
    mirror.quietFocus = true;
    try {
      element.focus({preventScroll: true});
    } finally {
      mirror.quietFocus = false;
    }
  }

  function makeRoot() {
    var root = document.createElement('div');
    root.id = 'accessible-mirror';
    // Invisible, but in the accessibility tree and focusable.
    root.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;overflow:hidden;' +
      'clip-path:inset(50%);white-space:nowrap;';
    root.addEventListener('keydown', onKeyDown);
    root.addEventListener('keypress', onKeyPressOrUp);
    root.addEventListener('keyup', onKeyPressOrUp);
    root.addEventListener('focusin', onFocusIn);
    root.addEventListener('focusout', onFocusOut);
    document.body.appendChild(root);
    var canvas = Module['canvas'];
    if (canvas) canvas.setAttribute('aria-hidden', 'true');
    return root;
  }

  var tags = {region: 'section', dialog: 'div', grid: 'div', row: 'div', gridcell: 'div', button: 'button',
    'switch': 'button', status: 'div', text: 'p'};

  function elementFor(key, role) {
    var element = mirror.elements.get(key);
    if (element && element.dataset.role === role) return element;
    element = document.createElement(tags[role] || 'div');
    element.dataset.role = role;
    if (role !== 'text' && role !== 'button') element.setAttribute('role', role);
    if (role === 'button' || role === 'switch') {
      element.type = 'button';
      element.addEventListener('click', function () {
        if (element.getAttribute('aria-disabled') !== 'true') activate(Number(element.dataset.id));
      });
    }
    if (role === 'region' || role === 'dialog') element.tabIndex = -1;
    if (role === 'dialog') element.setAttribute('aria-modal', 'true');
    if (role === 'status') element.setAttribute('aria-live', 'polite');
    if (role === 'gridcell') element.tabIndex = -1;
    mirror.elements.set(key, element);
    return element;
  }

  function setAttr(element, name, value) {
    if (value === undefined || value === null) {
      if (element.hasAttribute(name)) element.removeAttribute(name);
    } else if (element.getAttribute(name) !== String(value)) {
      element.setAttribute(name, String(value));
    }
  }

  function setText(element, text) {
    if (element.textContent !== text) element.textContent = text;
  }

  // Puts `children` into `parent` in order, moving only what is out of place: what went away
  // goes first, so a page that stays is not moved when the one before it leaves (moving an
  // element takes the focus off everything inside it).
  function placeChildren(parent, children) {
    var kept = new Set(children);
    Array.prototype.slice.call(parent.childNodes).forEach(function (child) {
      if (!kept.has(child)) parent.removeChild(child);
    });
    for (var i = 0; i < children.length; ++i) {
      if (parent.childNodes[i] !== children[i]) parent.insertBefore(children[i], parent.childNodes[i] || null);
    }
    while (parent.childNodes.length > children.length) parent.removeChild(parent.lastChild);
  }

  function render(node, key, seen) {
    var role = node.role;
    var element = elementFor(key, role);
    seen.add(key);
    if (node.id !== undefined) element.dataset.id = String(node.id);
    var name = node.name || '';
    if (role === 'text' || role === 'button' || role === 'switch' || role === 'gridcell') {
      setText(element, name);
    } else if (role !== 'status') {
      setAttr(element, 'aria-label', name || null);
    }
    if (role === 'button') setAttr(element, 'aria-pressed', node.pressed === undefined ? null : node.pressed);
    if (role === 'switch') setAttr(element, 'aria-checked', !!node.pressed);
    if (role === 'button' || role === 'switch') setAttr(element, 'aria-disabled', node.disabled ? 'true' : null);
    if (role === 'gridcell') setAttr(element, 'aria-selected', !!node.selected);
    if (role === 'status' && node.said !== mirror.said) {
      mirror.said = node.said;
      // Emptied and filled in two steps, so the same sentence twice is read twice.
      element.textContent = '';
      if (node.said > 0) setTimeout(function () { element.textContent = name; }, 30);
    }
    var children = (node.children || []).map(function (child, index) {
      return render(child, child.id !== undefined ? child.id : key + '/' + index, seen);
    });
    if (role === 'grid') children = gridRows(element, key, node, children, seen);
    // A live region's content is the sentence said last (set above), not elements: placing its
    // (no) children would take the sentence out again at the next update, a frame later.
    if (node.children && role !== 'status') placeChildren(element, children);
    return element;
  }

  // A grid's cells come flat, `columns` to a row; the rows are the mirror's own.
  function gridRows(grid, key, node, cells, seen) {
    var columns = Math.max(1, node.columns || 1);
    var rows = [];
    for (var start = 0; start < cells.length; start += columns) {
      var row = elementFor(key + '/row' + rows.length, 'row');
      seen.add(key + '/row' + rows.length);
      placeChildren(row, cells.slice(start, start + columns));
      rows.push(row);
    }
    setAttr(grid, 'aria-rowcount', rows.length);
    setAttr(grid, 'aria-colcount', columns);
    // One tab stop: the selected cell.
    var selected = cells.find(function (cell) { return cell.getAttribute('aria-selected') === 'true'; }) || cells[0];
    cells.forEach(function (cell) { cell.tabIndex = cell === selected ? 0 : -1; });
    return rows;
  }

  function byRole(role) {
    return Array.prototype.slice.call(mirror.root.querySelectorAll('[data-role="' + role + '"]'));
  }

  function inMirror(element) {
    return element && element !== mirror.root && mirror.root.contains(element);
  }

  // Dialogs that opened take the focus; those that closed give it back. A page that appeared
  // takes it when no dialog is open. A grid that holds the focus keeps it on its selected cell.
  function moveFocus(before) {
    var dialogs = byRole('dialog');
    dialogs.forEach(function (dialog) {
      var id = dialog.dataset.id;
      if (mirror.openers.has(id)) return;
      mirror.openers.set(id, inMirror(before) ? before : null);
      focusQuietly(dialog);
    });
    mirror.openers.forEach(function (opener, id) {
      if (dialogs.some(function (dialog) { return dialog.dataset.id === id; })) return;
      mirror.openers.delete(id);
      if (opener && opener.isConnected) focusQuietly(opener);
    });
    var regions = byRole('region');
    var appeared = regions.filter(function (region) { return !mirror.regions.has(region.dataset.id); });
    mirror.regions = new Set(regions.map(function (region) { return region.dataset.id; }));
    if (dialogs.length === 0 && appeared.length > 0) focusQuietly(appeared[appeared.length - 1]);
    var focused = document.activeElement;
    if (focused && focused.dataset && focused.dataset.role === 'gridcell') {
      var grid = focused.closest('[data-role="grid"]');
      var selected = grid && grid.querySelector('[aria-selected="true"]');
      if (mirror.selecting !== null) {
        // The scene has not yet selected the cell the player moved to: no pulling back.
        if (selected && selected.dataset.id === mirror.selecting) mirror.selecting = null;
      } else if (selected && selected !== focused) {
        focusQuietly(selected);
      }
    } else {
      mirror.selecting = null;
    }
  }

  mirror.update = function (tree) {
    if (!mirror.root) mirror.root = makeRoot();
    var before = document.activeElement;
    var seen = new Set();
    var children = (tree.children || []).map(function (child, index) {
      return render(child, child.id !== undefined ? child.id : 'root/' + index, seen);
    });
    placeChildren(mirror.root, children);
    mirror.elements.forEach(function (element, key) {
      if (!seen.has(key)) mirror.elements.delete(key);
    });
    // Still there, but moved in the DOM, which blurs it: the focus goes back on it.
    if (inMirror(before) && before.isConnected && document.activeElement !== before &&
        !inMirror(document.activeElement)) {
      focusQuietly(before);
    }
    moveFocus(before);
    var focused = document.activeElement;
    if (inMirror(before) && !inMirror(focused)) {
      // What had the focus is gone: the topmost dialog, else the last page.
      var dialogs = byRole('dialog');
      var regions = byRole('region');
      focusQuietly(dialogs[dialogs.length - 1] || regions[regions.length - 1]);
    }
  };

  // The canvas draws its focus ring where the page's focus is (on a cell's grid); a cell the
  // player moved to is selected.
  function onFocusIn(event) {
    var target = event.target;
    var role = target.dataset && target.dataset.role;
    var ringOn = target;
    if (role === 'gridcell') {
      ringOn = target.closest('[data-role="grid"]');
      if (!mirror.quietFocus) {
        mirror.selecting = target.dataset.id;
        activate(Number(target.dataset.id));
      }
    }
    var ringed = ringOn && (ringOn.dataset.role === 'grid' || role === 'button' || role === 'switch');
    showRing(ringed ? Number(ringOn.dataset.id) : 0);
  }

  function onFocusOut(event) {
    if (!inMirror(event.relatedTarget)) showRing(0);
  }

  function showRing(id) {
    if (Module['_sudoku_accessible_focus']) Module['_sudoku_accessible_focus'](id);
  }

  // The cell `rowStep`, `colStep` from the focused one; `home`/`end` to a row's ends, or with
  // Ctrl the grid's.
  function gridTarget(cell, key, ctrl) {
    var row = cell.parentElement;
    var grid = row.parentElement;
    var rows = Array.prototype.slice.call(grid.children);
    var r = rows.indexOf(row);
    var c = Array.prototype.indexOf.call(row.children, cell);
    var last = rows.length - 1;
    switch (key) {
    case 'ArrowLeft': c -= 1; break;
    case 'ArrowRight': c += 1; break;
    case 'ArrowUp': r -= 1; break;
    case 'ArrowDown': r += 1; break;
    case 'Home': c = 0; if (ctrl) r = 0; break;
    case 'End': c = row.children.length - 1; if (ctrl) r = last; break;
    default: return null;
    }
    r = Math.max(0, Math.min(last, r));
    var cells = rows[r].children;
    return cells[Math.max(0, Math.min(cells.length - 1, c))];
  }

  function onKeyDown(event) {
    var target = event.target;
    var role = target.dataset && target.dataset.role;
    if (role === 'gridcell') {
      var next = gridTarget(target, event.key, event.ctrlKey || event.metaKey);
      if (next) {
        event.preventDefault();
        event.stopPropagation();
        next.focus({preventScroll: true});
      }
      return;
    }
    // A button's own keys press it, and only it: the game's window listener would take them
    // (and stop the browser from pressing the button).
    if (pressesButton(event)) event.stopPropagation();
  }

  function pressesButton(event) {
    var role = event.target.dataset && event.target.dataset.role;
    return (role === 'button' || role === 'switch') && (event.key === 'Enter' || event.key === ' ');
  }

  function onKeyPressOrUp(event) {
    if (pressesButton(event)) event.stopPropagation();
  }

  // Tab moves through the mirror as the browser does it: the game (whose window listens for
  // keys) must not take it.
  document.addEventListener('keydown', function (event) {
    if (event.key === 'Tab') event.stopPropagation();
  });
})();
