#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The form as the Windows edition and the page build it, from the one description
that Qt Designer edits (ui/unit1.ui): its title, its menu and the items' captions, each
control's name, caption, place, size and font, the tab order, and the instruction
line's colour.

  form_generator.py qt UNIT1_UI OUTPUT_HEADER
      the one part of the design that uic leaves out: the window's place.
  form_generator.py win32 UNIT1_UI OUTPUT_HEADER
      the Windows form's design as a C++ header of constants and its layout table.
  form_generator.py web UNIT1_UI SURFACE_TEXTS_JSON TEMPLATE_HTML TEMPLATE_CSS FORM_JS OUT_DIR
      index.html, the template with the form's markup put in, and unit1.css, the page's
      style sheet followed by the form's geometry; every element that the form's module
      FORM_JS names must be in the page, as the desktop's form code needs every control
      it names. The surface's texts (its name, key
      help, size and start cursor) are the model's, which the page must speak before the
      model loads.

Controls come in the order that the user meets them: the lines that label nothing
first, then each tab stop in the tab order, a label just before the control it names.

Whatever uic would read otherwise, or the Windows form or the page could not show as
Qt shows it, stops the build with the file, the control, the property and why: a
widget of a class that only Qt has, a control inside a control, a property outside
each class's list (a font's pixel size or weight, a colour that is not opaque, a
hidden control, a password box, rich text by format, ...); a line break, a line or
paragraph separator, another control character or rich text in a text, a mnemonic
"&"; a name that is no identifier, a C++ keyword, one of the page's own ids, or one
that two parts of the form share; a tab stop, menu item or action given twice, or
naming nothing; a number that is not plain ASCII digits, or beyond what the form can
hold; a control outside the client area.
"""
import html
import json
import os
import re
import sys
import unicodedata
import xml.etree.ElementTree as ET

# Qt Designer's points are 1/72 inch; the form is designed at 96 pixels per inch.
PIXELS_PER_POINT = 96 / 72

# Beyond this, a coordinate or size is no form's: a window's place and size fit in it
# on every edition.
LARGEST = 32767
LARGEST_POINT_SIZE = 72

# The page's own elements, besides the form's: a control of one of these names would
# take the id of the error box or the start-up's, and the page would not start.
TEMPLATE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'web', 'index.html.in')

# What each class of the form may set, every edition carrying it; the rest is refused.
PROPERTIES = {
    'QMainWindow': {'geometry', 'windowTitle', 'font'},
    'QWidget': {'minimumSize', 'maximumSize'},
    'QLabel': {'geometry', 'text', 'font', 'buddy', 'palette'},
    'QLineEdit': {'geometry', 'text'},
    'Surface': {'geometry', 'focusPolicy'},
    'QMenuBar': {'geometry'},
    'QMenu': {'title'},
    'action': {'text'},
}
CONTROL_CLASSES = ('QLabel', 'QLineEdit', 'Surface')
FONT_FAMILY = 'MS Sans Serif'

CXX_KEYWORDS = set("""
    alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t char32_t class
    compl concept const consteval constexpr constinit const_cast continue co_await co_return co_yield decltype
    default delete do double dynamic_cast else enum explicit export extern false float for friend goto if inline
    int long mutable namespace new noexcept not not_eq nullptr operator or or_eq private protected public
    register reinterpret_cast requires return short signed sizeof static static_assert static_cast struct switch
    template this thread_local throw true try typedef typeid typename union unsigned using virtual void volatile
    wchar_t while xor xor_eq final override import module
""".split())


class FormError(Exception):
    pass


def Refuse(path, owner, prop, why):
    raise FormError(f'{path}: {owner}: {prop}: {why}')


def Name(path, element):
    name = element.get('name') or ''
    if not re.fullmatch(r'[A-Za-z_][A-Za-z0-9_]*', name):
        Refuse(path, repr(name), 'name', 'not an identifier, which the Windows form and the page need as it stands')
    if name in CXX_KEYWORDS:
        Refuse(path, name, 'name', 'a C++ keyword, which no edition\'s code can name')
    if name.startswith('__') or re.match(r'_[A-Z]', name):
        Refuse(path, name, 'name', 'a name reserved to C++\'s implementation')
    return name


def Text(path, owner, prop, text):
    """A text as every edition can show it: plain, on one line, without a mnemonic."""
    text = text or ''
    if '\n' in text or '\r' in text:
        Refuse(path, owner, prop, 'a line break, which the Windows form and the page would not show as the desktop does')
    if any(unicodedata.category(ch) in ('Zl', 'Zp') for ch in text):
        Refuse(path, owner, prop, 'a line or paragraph separator, which the desktop shows as a line break and the '
               'Windows form and the page do not')
    if re.search(r'<\s*/?\s*[A-Za-z!]', text):
        Refuse(path, owner, prop, 'rich text, which the desktop renders and the Windows form and the page would show as it stands')
    if '&' in text:
        Refuse(path, owner, prop, 'a mnemonic "&", which the desktop shows as one and the Windows form and the page as it stands')
    if any(unicodedata.category(ch) == 'Cc' for ch in text):
        Refuse(path, owner, prop, 'a control character')
    return text


def Whole(path, owner, prop, value, smallest, largest=LARGEST):
    """A number as uic reads it: ASCII digits alone, and one the form can hold."""
    if value is None or not re.fullmatch(r'-?[0-9]+', value):
        Refuse(path, owner, prop, f'{value!r}, not a whole number in ASCII digits')
    number = int(value)
    if number < smallest:
        Refuse(path, owner, prop, f'{number}, below {smallest}')
    if number > largest:
        Refuse(path, owner, prop, f'{number}, beyond {largest}')
    return number


def Properties(path, element, owner, kind):
    """Refuses every property that the class's list does not hold, and every nested
    widget of a control."""
    allowed = PROPERTIES[kind]
    for prop in element.findall('property'):
        name = prop.get('name')
        if name not in allowed:
            Refuse(path, owner, name, 'a property that the Windows form and the page do not carry, so they would not '
                   'show the form as the desktop does')
        if prop.get('stdset') == '0':
            Refuse(path, owner, name, 'a dynamic property, which no edition reads')
    for child in element:
        if child.tag not in ('property', 'widget', 'addaction', 'action', 'layout', 'zorder'):
            Refuse(path, owner, child.tag, 'a part that the Windows form and the page do not carry')
        if child.tag == 'layout':
            Refuse(path, owner, 'layout', 'a layout, which the Windows form and the page do not carry')


def Font(path, owner, widget):
    """The font's point size, or None: the family is the form's, and nothing else is set."""
    font = widget.find("property[@name='font']/font")
    if font is None:
        return None
    for part in font:
        if part.tag not in ('family', 'pointsize'):
            Refuse(path, owner, f'font {part.tag}', 'a font setting that the Windows form and the page do not carry')
    family = font.findtext('family')
    if family is not None and family != FONT_FAMILY:
        Refuse(path, owner, 'font family', f'{family!r}, not the form\'s {FONT_FAMILY!r}, which every edition draws with')
    points = font.find('pointsize')
    return None if points is None else Whole(path, owner, 'font pointsize', points.text, 1, LARGEST_POINT_SIZE)


def Colour(path, owner, widget):
    """The label's text colour, opaque and the same whether the form is active or not."""
    palette = widget.find("property[@name='palette']/palette")
    if palette is None:
        return None
    colours = set()
    for group in palette:
        if group.tag not in ('active', 'inactive', 'disabled'):
            Refuse(path, owner, 'palette', f'{group.tag}, not a colour group')
        for role in group:
            if role.tag != 'colorrole' or role.get('role') != 'WindowText':
                Refuse(path, owner, 'palette', f'the role {role.get("role")!r}: the text\'s colour alone is carried')
            brush = role.find('brush')
            if brush is None or brush.get('brushstyle', 'SolidPattern') != 'SolidPattern':
                Refuse(path, owner, 'palette', 'a brush that is not solid')
            color = brush.find('color')
            if color is None:
                Refuse(path, owner, 'palette', 'a brush without a colour')
            alpha = color.get('alpha', '255')
            if alpha != '255':
                Refuse(path, owner, 'colour alpha', f'{alpha!r}: a colour that is not opaque, which the Windows form '
                       'draws as if it were')
            colours.add(tuple(Whole(path, owner, f'colour {c}', color.findtext(c), 0, 255) for c in ('red', 'green', 'blue')))
    if len(colours) > 1:
        Refuse(path, owner, 'palette', 'other colours when the form is inactive or disabled, which the Windows form and '
               'the page do not carry')
    return colours.pop() if colours else None


class Control:
    def __init__(self, path, widget, form_font):
        self.name = Name(path, widget)
        self.kind = widget.get('class')
        if self.kind not in CONTROL_CLASSES:
            Refuse(path, self.name, 'class', f'{self.kind!r}, a control that the Windows form and the page do not have')
        Properties(path, widget, self.name, self.kind)
        nested = widget.find('widget')
        if nested is not None:
            Refuse(path, self.name, 'widget', f'{nested.get("name")!r}, a control inside a control, which the Windows '
                   'form and the page do not carry')
        self.text = Text(path, self.name, 'text', Property(widget, 'text', 'string'))
        rect = widget.find("property[@name='geometry']/rect")
        if rect is None:
            Refuse(path, self.name, 'geometry', 'missing')
        self.left, self.top = (Whole(path, self.name, f'geometry {edge}', rect.findtext(edge), 0) for edge in ('x', 'y'))
        self.width, self.height = (Whole(path, self.name, f'geometry {edge}', rect.findtext(edge), 1) for edge in ('width', 'height'))
        points = Font(path, self.name, widget) or form_font
        self.font_pixels = round(points * PIXELS_PER_POINT)
        self.buddy = Property(widget, 'buddy', 'cstring')
        self.colour = Colour(path, self.name, widget)
        focus = Property(widget, 'focusPolicy', 'enum')
        if focus is not None and focus != 'Qt::TabFocus':
            Refuse(path, self.name, 'focusPolicy', f'{focus!r}: the surface takes the focus by Tab alone in every edition')


def Property(element, name, path):
    found = element.find(f"property[@name='{name}']/{path}")
    return None if found is None else found.text


class Form:
    def __init__(self, path):
        try:
            root = ET.parse(path).getroot()
        except (OSError, ET.ParseError) as error:
            raise FormError(f'{path}: {error}')
        window = root.find('widget')
        if window is None:
            raise FormError(f'{path}: no window')
        self.name = Name(path, window)
        if window.get('class') != 'QMainWindow':
            Refuse(path, self.name, 'class', f'{window.get("class")!r}, not a main window')
        Properties(path, window, self.name, 'QMainWindow')
        # Every name once: uic renames a second one, the other editions would not.
        seen = set()
        for element in root.iter():
            if element.tag in ('widget', 'action'):
                name = Name(path, element)
                if name in seen:
                    why = ('two controls of this name' if element.get('class') in CONTROL_CLASSES
                           else 'a name that two parts of the form share')
                    Refuse(path, name, 'name', why)
                seen.add(name)
        self.title = Text(path, self.name, 'windowTitle', Property(window, 'windowTitle', 'string'))
        rect = window.find("property[@name='geometry']/rect")
        if rect is None:
            Refuse(path, self.name, 'geometry', 'missing')
        self.left, self.top = (Whole(path, self.name, f'geometry {edge}', rect.findtext(edge), 0) for edge in ('x', 'y'))
        for child in window.findall('widget'):
            if (child.get('class'), child.get('name')) != ('QWidget', 'ClientArea') and child.get('class') != 'QMenuBar':
                Refuse(path, child.get('name'), 'class', f'{child.get("class")!r}, a part of the window that the Windows '
                       'form and the page do not have')
        client = window.find("widget[@name='ClientArea']")
        if client is None:
            Refuse(path, self.name, 'ClientArea', 'missing')
        Properties(path, client, 'ClientArea', 'QWidget')
        size = client.find("property[@name='minimumSize']/size")
        if size is None:
            Refuse(path, 'ClientArea', 'minimumSize', 'missing')
        self.client_width, self.client_height = (
            Whole(path, 'ClientArea', f'minimumSize {edge}', size.findtext(edge), 1) for edge in ('width', 'height'))
        largest = client.find("property[@name='maximumSize']/size")
        if largest is not None and (largest.findtext('width'), largest.findtext('height')) != (size.findtext('width'), size.findtext('height')):
            Refuse(path, 'ClientArea', 'maximumSize', 'not the minimum size: the form is of one size in every edition')
        form_font = Font(path, self.name, window)
        if form_font is None:
            Refuse(path, self.name, 'font pointsize', 'missing: the form\'s font is every control\'s unless it has its own')
        controls = {}
        for widget in client.findall('widget'):
            control = Control(path, widget, form_font)
            if control.left + control.width > self.client_width or control.top + control.height > self.client_height:
                Refuse(path, control.name, 'geometry', f'beyond the client area, {self.client_width} x {self.client_height}')
            controls[control.name] = control
        bar = window.find("widget[@class='QMenuBar']")
        menu = None if bar is None else bar.find("widget[@class='QMenu']")
        if menu is None:
            Refuse(path, self.name, 'menu bar', 'missing, or without its menu')
        self.menu_bar_name = Name(path, bar)
        self.menu_name = Name(path, menu)
        Properties(path, bar, self.menu_bar_name, 'QMenuBar')
        Properties(path, menu, self.menu_name, 'QMenu')
        if len(bar.findall('widget')) != 1 or menu.find('widget') is not None:
            Refuse(path, self.menu_bar_name, 'widget', 'a second menu, which the Windows form and the page do not have')
        if [item.get('name') for item in bar.findall('addaction')] != [self.menu_name]:
            Refuse(path, self.menu_bar_name, 'addaction', f'not {self.menu_name!r} alone: the bar holds the one menu')
        self.menu_title = Text(path, self.menu_name, 'title', Property(menu, 'title', 'string'))
        actions = {}
        for action in window.findall('action'):
            name = Name(path, action)
            Properties(path, action, name, 'action')
            actions[name] = Text(path, name, 'text', Property(action, 'text', 'string'))
        self.menu_items = []
        for item in menu.findall('addaction'):
            name = item.get('name')
            if name not in actions:
                Refuse(path, self.menu_name, 'addaction', f'{name!r}, which names no action of the form')
            if name in (added for added, _ in self.menu_items):
                Refuse(path, self.menu_name, 'addaction', f'{name!r} twice')
            self.menu_items.append((name, actions[name]))
        tab_order = [t.text for t in root.findall('tabstops/tabstop')]
        for i, name in enumerate(tab_order):
            if name not in controls:
                Refuse(path, 'tabstops', 'tabstop', f'{name!r}, which names no control of the form')
            if name in tab_order[:i]:
                Refuse(path, 'tabstops', 'tabstop', f'{name!r} twice')
        # Nor may a part take an id that the page gives an element of its own.
        with open(TEMPLATE, encoding='utf-8') as f:
            page_ids = set(re.findall(r'\bid="([^"@]+)"', f.read()))
        page_ids |= {self.menu_name + 'Menu'}
        page_ids |= {c.name + suffix for c in controls.values() if c.kind == 'Surface' for suffix in ('Cursor', 'Keys', 'Announcer')}
        # The template's Form1 is the window's own element.
        for name in sorted((seen - {self.name}) & page_ids):
            Refuse(path, name, 'name', 'the id of one of the page\'s own elements, which the page would then not find')
        buddies = {}
        for c in controls.values():
            if c.buddy:
                if c.buddy not in controls:
                    Refuse(path, c.name, 'buddy', f'{c.buddy!r}, which names no control of the form')
                buddies[c.buddy] = c
        labelling = set(c.name for c in buddies.values())
        self.controls = [c for c in controls.values() if c.name not in tab_order and c.name not in labelling]
        for name in tab_order:
            if name in buddies:
                self.controls.append(buddies[name])
            self.controls.append(controls[name])

    def Control(self, kind):
        found = [c for c in self.controls if c.kind == kind]
        if len(found) != 1:
            raise FormError(f'the form must have one {kind}, it has {len(found)}')
        return found[0]

    def Instruction(self):
        # The one line that labels nothing and is coloured: what the surface is for.
        found = [c for c in self.controls if c.kind == 'QLabel' and not c.buddy and c.colour]
        if len(found) != 1:
            raise FormError('the form must have one coloured label of its own, the instruction line')
        return found[0]


def Wide(text):
    return 'L"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


def Qt(form, output):
    Write(output, f'''// Generated from ui/unit1.ui by cmake/form_generator.py: edit the form in Qt Designer.
// The window's designed place, which uic does not apply to a top-level window.
#pragma once

#include <QPoint>

constexpr QPoint kDesignedPosition{{{form.left}, {form.top}}};
''')


def Win32(form, output):
    instruction = form.Instruction()
    surface = form.Control('Surface')
    kinds = {'QLabel': 'Kind::Label', 'QLineEdit': 'Kind::Box'}
    rows = []
    for c in form.controls:
        if c.kind == 'Surface':
            continue
        rows.append(f'    {{TForm1::{c.name}, {kinds[c.kind]}, {Wide(c.text)}, {c.left}, {c.top}, {c.width}, {c.height}, {c.font_pixels}}},')
    items = '\n'.join(f'    {{TForm1::{name}, {Wide(text)}}},' for name, text in form.menu_items)
    red, green, blue = instruction.colour
    text = f'''// Generated from ui/unit1.ui by cmake/form_generator.py: edit the form in Qt Designer.
// The form's design in pixels at 96 per inch: the window's title, client size and
// place, its menu, and each control in the order the user meets them (the surface,
// the last tab stop, is made last).
#pragma once

#include "unit1.h"
#include "vertex_input.h"

#include <windows.h>

static_assert({surface.width} == VertexInput::kSize && {surface.height} == VertexInput::kSize,
    "ui/unit1.ui: {surface.name}: geometry: the surface must be the model's VertexInput::kSize square");

namespace FormDesign {{

constexpr const wchar_t* kTitle = {Wide(form.title)};
constexpr SIZE kClient{{{form.client_width}, {form.client_height}}};
constexpr POINT kPosition{{{form.left}, {form.top}}};

constexpr const wchar_t* kMenuTitle = {Wide(form.menu_title)};
struct MenuItem {{
    int id;
    const wchar_t* text;
}};
constexpr MenuItem kMenuItems[] = {{
{items}
}};

enum class Kind {{ Label, Box }};
struct Control {{
    int id;
    Kind kind;
    const wchar_t* text;
    int left, top, width, height;
    int fontPixels;
}};
constexpr Control kControls[] = {{
{chr(10).join(rows)}
}};

constexpr POINT kSurfaceAt{{{surface.left}, {surface.top}}};
constexpr int kInstruction = TForm1::{instruction.name};
constexpr const wchar_t* kInstructionText = {Wide(instruction.text)};
constexpr COLORREF kInstructionColour = RGB({red}, {green}, {blue});

}}  // namespace FormDesign
'''
    Write(output, text)


def Web(form, texts_path, template_path, style_path, module_path, out_dir):
    with open(texts_path, encoding='utf-8') as f:
        texts = json.load(f)
    e = html.escape
    instruction = form.Instruction()
    surface = form.Control('Surface')
    size = texts['size']
    if (surface.width, surface.height) != (size, size):
        raise FormError(f'{surface.name}: geometry: the surface is {surface.width} x {surface.height}, the model\'s {size} x {size}')
    menu = [
        '<div class="menu-area">',
        f'  <div id="{form.menu_bar_name}" class="menu-bar" role="menubar">',
        f'    <div id="{form.menu_name}" class="menu-title" role="menuitem" tabindex="0" aria-haspopup="menu" aria-expanded="false"'
        f' aria-controls="{form.menu_name}Menu">{e(form.menu_title)}</div>',
        '  </div>',
        f'  <div id="{form.menu_name}Menu" class="menu" role="menu" aria-labelledby="{form.menu_name}" tabindex="-1" hidden>',
    ]
    menu += [f'    <div id="{name}" role="menuitem" tabindex="-1">{e(text)}</div>' for name, text in form.menu_items]
    menu += ['  </div>', '</div>']
    first_box = True
    controls = []
    for c in form.controls:
        if c.kind == 'QLabel' and c.buddy:
            controls.append(f'<label id="{c.name}" class="label" for="{c.buddy}">{e(c.text)}</label>')
        elif c.kind == 'QLabel':
            controls.append(f'<div id="{c.name}" class="label">{e(c.text)}</div>')
        elif c.kind == 'QLineEdit':
            focus = ' autofocus' if first_box else ''
            first_box = False
            controls.append(f'<input id="{c.name}" class="form-box" type="text" value="{e(c.text)}" autocomplete="off"'
                            f' spellcheck="false"{focus}>')
        elif c.kind == 'Surface':
            x, y = texts['cursor']
            # A slider to assistive technology: it takes the arrow keys, and its value,
            # the cursor's "x,y", is read as it moves; its number is the pixel's index,
            # so that every move changes it (a reader may skip a change whose number
            # stays).
            controls += [
                f'<canvas id="{c.name}" width="{size}" height="{size}" tabindex="0" role="slider"'
                f' aria-roledescription="{e(texts["name"].lower())}" aria-label="{e(texts["name"])}"'
                f' aria-describedby="{instruction.name} {c.name}Keys" aria-valuemin="0" aria-valuemax="{size * size - 1}"'
                f' aria-valuenow="{y * size + x}" aria-valuetext="{e(texts["cursorText"])}"></canvas>',
                f'<div id="{c.name}Cursor" class="surface-cursor" aria-hidden="true"></div>',
                f'<p id="{c.name}Keys" class="visually-hidden">{e(texts["keyHelp"])}</p>',
                f'<div id="{c.name}Announcer" class="visually-hidden" aria-live="polite"></div>',
            ]
        else:
            # The form admits no other kind (CONTROL_CLASSES).
            raise AssertionError(c.kind)
    with open(template_path, encoding='utf-8') as f:
        template = f.read()
    page = Fill(template, {'@FORM_TITLE@': e(form.title), '@FORM_WIDTH@': str(form.client_width)},
                {'@FORM_MENU@': menu, '@FORM_CONTROLS@': controls})
    with open(module_path, encoding='utf-8') as f:
        module = f.read()
    ids = set(re.findall(r'\bid="([^"]+)"', page))
    named = re.findall(r"byId\('([^']+)'\)", module) + re.findall(r'^\s*(\w+): \(\) => this\.\w+Click\(\)', module, re.M)
    for name in named:
        if name not in ids:
            raise FormError(f'{name}: the page\'s form module names it, and the form does not have it')
    Write(f'{out_dir}/index.html', page)

    geometry = [
        '',
        '/* Generated from ui/unit1.ui by cmake/form_generator.py: the form\'s designed',
        '   geometry, fonts and the instruction line\'s colour. */',
        ':root {',
        f'    --client-width: {form.client_width}px;',
        f'    --client-height: {form.client_height}px;',
        f'    --surface-left: {surface.left}px;',
        f'    --surface-top: {surface.top}px;',
        f'    --surface-size: {size}px;',
        f'    --cursor-x: {x};',
        f'    --cursor-colour: {texts["cursorColour"]};',
        f'    --cursor-arm: {int(texts["cursorArm"])};',
        f'    --cursor-y: {y};',
        '}',
    ]
    for c in form.controls:
        rule = [f'#{c.name} {{']
        if c.kind != 'Surface':
            rule += [f'    left: {c.left}px;', f'    top: {c.top}px;', f'    width: {c.width}px;', f'    height: {c.height}px;',
                     f'    font-size: {c.font_pixels}px;']
        if c.colour:
            rule.append('    color: #{:02x}{:02x}{:02x};'.format(*c.colour))
        if len(rule) > 1:
            geometry += [''] + rule + ['}']
    with open(style_path, encoding='utf-8') as f:
        style = f.read()
    Write(f'{out_dir}/unit1.css', Fill(style, {}, {'@FORM_GEOMETRY@': geometry[1:]}))


def Fill(template, values, blocks):
    """The template with each marker of values replaced in its line, and each line that
    holds a marker of blocks replaced by the block's lines at its indent; in one pass,
    so that nothing put in is read for markers again."""
    out = []
    for line in template.split('\n'):
        block = next((lines for marker, lines in blocks.items() if marker in line), None)
        if block is not None:
            indent = line[:len(line) - len(line.lstrip())]
            out += [indent + l for l in block]
        elif values:
            out.append(re.sub('|'.join(re.escape(m) for m in values), lambda m: values[m.group(0)], line))
        else:
            out.append(line)
    return '\n'.join(out)


def Write(path, text):
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def main(argv):
    try:
        if len(argv) == 4 and argv[1] == 'qt':
            Qt(Form(argv[2]), argv[3])
        elif len(argv) == 4 and argv[1] == 'win32':
            Win32(Form(argv[2]), argv[3])
        elif len(argv) == 8 and argv[1] == 'web':
            Web(Form(argv[2]), *argv[3:])
        else:
            sys.exit(__doc__)
    except FormError as error:
        sys.exit(f'form_generator: {error}')


if __name__ == '__main__':
    main(sys.argv)
