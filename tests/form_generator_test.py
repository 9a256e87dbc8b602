# SPDX-License-Identifier: MIT
"""The form generator on small changes of ui/unit1.ui, hostile ones among them: each
either gives the lines it must or stops with the file, the control, the property and
why, never a traceback.

usage: python3 form_generator_test.py SOURCE_DIR
"""
import json
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

SOURCE = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
GENERATOR = os.path.join(SOURCE, 'cmake', 'form_generator.py')
TEXTS = {"size": 369, "cursor": [184, 184], "name": "Поле рисования", "cursorText": "184,184", "keyHelp": "keys",
         "cursorColour": "#1a73e8", "cursorArm": 8}


def Widget(tree, name):
    """The widget or action of that name."""
    return next(w for w in tree.iter() if w.tag in ('widget', 'action') and w.get('name') == name)


def SetText(name, text, prop='text'):
    def change(tree):
        Widget(tree, name).find(f"property[@name='{prop}']/string").text = text
    return change


def Rename(name, new):
    def change(tree):
        Widget(tree, name).set('name', new)
    return change


def SetTitle(text):
    def change(tree):
        tree.getroot().find('widget').find("property[@name='windowTitle']/string").text = text
    return change


def Remove(name):
    def change(tree):
        for parent in tree.iter():
            for child in list(parent):
                if child.tag in ('widget', 'action') and child.get('name') == name:
                    parent.remove(child)
    return change


def SetGeometry(name, edge, value):
    def change(tree):
        Widget(tree, name).find(f"property[@name='geometry']/rect/{edge}").text = value
    return change


def SetPointSize(name, value):
    def change(tree):
        font = Widget(tree, name).find("property[@name='font']/font")
        size = font.find('pointsize')
        if size is None:
            size = ET.SubElement(font, 'pointsize')
        size.text = value
    return change


def SetRed(name, value):
    def change(tree):
        Widget(tree, name).find(
            "property[@name='palette']/palette/active/colorrole[@role='WindowText']/brush/color/red").text = value
    return change


def Duplicate(name):
    def change(tree):
        client = Widget(tree, 'ClientArea')
        client.append(ET.fromstring(ET.tostring(Widget(tree, name))))
    return change


class Generated:
    """The generator run on a changed copy of the form, for Windows and for the page."""

    def __init__(self, change):
        self.folder = tempfile.TemporaryDirectory()
        tree = ET.parse(os.path.join(SOURCE, 'ui', 'unit1.ui'))
        change(tree)
        self.ui = os.path.join(self.folder.name, 'unit1.ui')
        tree.write(self.ui, encoding='UTF-8', xml_declaration=True)
        texts = os.path.join(self.folder.name, 'texts.json')
        with open(texts, 'w', encoding='utf-8') as f:
            json.dump(TEXTS, f, ensure_ascii=False)
        header = os.path.join(self.folder.name, 'unit1_design.h')
        self.win32 = self.Run('win32', self.ui, header)
        self.header = self.Read(header)
        self.web = self.Run('web', self.ui, texts, os.path.join(SOURCE, 'web', 'index.html.in'),
                            os.path.join(SOURCE, 'web', 'unit1.css.in'), os.path.join(SOURCE, 'web', 'unit1.js'),
                            self.folder.name)
        self.page = self.Read(os.path.join(self.folder.name, 'index.html'))
        self.css = self.Read(os.path.join(self.folder.name, 'unit1.css'))
        self.folder.cleanup()

    def Run(self, *arguments):
        return subprocess.run([sys.executable, GENERATOR, *arguments], capture_output=True, text=True)

    @staticmethod
    def Read(path):
        if not os.path.exists(path):
            return None
        with open(path, encoding='utf-8') as f:
            return f.read()


# (what, change, the words that both editions' generation must stop with)
REFUSED = [
    ('a line break', SetText('Label1', 'Пери\nметр'), 'unit1.ui: Label1: text: a line break'),
    ('rich text', SetText('Label1', '<b>Периметр</b>'), 'unit1.ui: Label1: text: rich text'),
    ('a mnemonic', SetText('Label1', '&Периметр'), 'unit1.ui: Label1: text: a mnemonic "&"'),
    ('a menu item\'s mnemonic', SetText('N4', '&Периметр'), 'unit1.ui: N4: text: a mnemonic "&"'),
    ('a name that would be an attribute', Rename('Label3', 'Label3" onclick="alert(1)'), "'Label3\" onclick=\"alert(1)': name: not an identifier"),
    ('a name that would be a style rule', Rename('Label3', 'Label3{}*{display:none}#x'), "'Label3{}*{display:none}#x': name: not an identifier"),
    ('two controls of one name', Duplicate('Edit1'), 'unit1.ui: Edit1: name: two controls of this name'),
    ('a removed box whose tab stop remains', Remove('Edit2'), "unit1.ui: tabstops: tabstop: 'Edit2', which names no control"),
    ('a removed action', Remove('N3'), "unit1.ui: N1: addaction: 'N3', which names no action"),
    ('a point size that is not whole', SetPointSize('Label1', '12.5'), "unit1.ui: Label1: font pointsize: '12.5', not a whole number"),
    ('a colour beyond 255', SetRed('Label3', '300'), 'unit1.ui: Label3: colour: (300, 0, 0), a component beyond 255'),
    ('a zero width', SetGeometry('Edit1', 'width', '0'), 'unit1.ui: Edit1: geometry width: 0, below 1'),
    ('a negative height', SetGeometry('Label2', 'height', '-4'), 'unit1.ui: Label2: geometry height: -4, below 1'),
]


class Refusals(unittest.TestCase):
    def test_each_value_that_cannot_be_carried_stops_the_build(self):
        for what, change, words in REFUSED:
            with self.subTest(what):
                generated = Generated(change)
                for edition, run in (('Windows', generated.win32), ('page', generated.web)):
                    self.assertNotEqual(run.returncode, 0, f'{edition}: it built')
                    self.assertIn(words, run.stderr, f'{edition}')
                    self.assertNotIn('Traceback', run.stderr, f'{edition}')


class Carried(unittest.TestCase):
    def test_the_designed_form(self):
        generated = Generated(lambda tree: None)
        self.assertEqual(generated.win32.returncode, 0, generated.win32.stderr)
        self.assertEqual(generated.web.returncode, 0, generated.web.stderr)
        self.assertIn('{TForm1::Label1, Kind::Label, L"Периметр", 40, 408, 77, 20, 16},', generated.header)
        self.assertIn('static_assert(369 == VertexInput::kSize && 369 == VertexInput::kSize,', generated.header)
        self.assertIn('<div id="MainMenu1" class="menu-bar" role="menubar">', generated.page)
        self.assertIn('#Label1 {', generated.css)

    def test_the_menu_bar_is_named_by_the_form(self):
        # Its id is the form's: renamed there, the page has the new id, and the page's
        # form module, which still names the old one, stops the build.
        generated = Generated(Rename('MainMenu1', 'Bar7'))
        self.assertNotEqual(generated.web.returncode, 0)
        self.assertIn("MainMenu1: the page's form module names it, and the form does not have it", generated.web.stderr)

    def test_a_title_that_looks_like_a_marker_stays_a_title(self):
        generated = Generated(SetTitle('@FORM_MENU@'))
        self.assertEqual(generated.web.returncode, 0, generated.web.stderr)
        self.assertEqual(generated.page.count('role="menubar"'), 1)
        self.assertIn('<title>@FORM_MENU@</title>', generated.page)
        self.assertIn('L"@FORM_MENU@"', generated.header)

    def test_quotes_and_backslashes_in_a_text(self):
        generated = Generated(SetText('Label1', 'a "b" \\c'))
        self.assertEqual(generated.win32.returncode, 0, generated.win32.stderr)
        self.assertIn('L"a \\"b\\" \\\\c"', generated.header)
        self.assertIn('>a &quot;b&quot; \\c</label>', generated.page)

    def test_a_removed_label_stops_the_page_and_is_missing_from_windows(self):
        generated = Generated(Remove('Label2'))
        self.assertNotEqual(generated.web.returncode, 0)
        self.assertIn("Label2: the page's form module names it, and the form does not have it", generated.web.stderr)
        # On Windows the form's own check of its ids stops the compiler (win32/unit1.cpp).
        self.assertEqual(generated.win32.returncode, 0, generated.win32.stderr)
        self.assertNotIn('TForm1::Label2', generated.header)

    def test_a_surface_of_another_size(self):
        generated = Generated(SetGeometry('Image1', 'width', '368'))
        self.assertNotEqual(generated.web.returncode, 0)
        self.assertIn("Image1: geometry: the surface is 368 x 369, the model's 369 x 369", generated.web.stderr)
        # On Windows the compiler stops, at the header's check against the model.
        self.assertIn('static_assert(368 == VertexInput::kSize && 369 == VertexInput::kSize,', generated.header)


if __name__ == '__main__':
    unittest.main(verbosity=1)
