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


def SetAt(name, path, value):
    """Sets the text of what path names under the widget of that name."""
    def change(tree):
        Widget(tree, name).find(path).text = value
    return change


def SetClass(name, kind):
    def change(tree):
        Widget(tree, name).set('class', kind)
    return change


def Add(name, xml):
    """Puts the XML into the widget or action of that name."""
    def change(tree):
        Widget(tree, name).append(ET.fromstring(xml))
    return change


def AddToFont(name, xml):
    def change(tree):
        Widget(tree, name).find("property[@name='font']/font").append(ET.fromstring(xml))
    return change


def SetAlpha(name, alpha):
    def change(tree):
        for color in Widget(tree, name).iter('color'):
            color.set('alpha', alpha)
    return change


def DuplicateAction(name):
    def change(tree):
        tree.getroot().find('widget').append(ET.fromstring(ET.tostring(Widget(tree, name))))
    return change


def AddTabStop(name):
    def change(tree):
        ET.SubElement(tree.getroot().find('tabstops'), 'tabstop').text = name
    return change


def AddToWindow(xml):
    def change(tree):
        tree.getroot().find('widget').append(ET.fromstring(xml))
    return change


def RemoveProperty(name, prop):
    def change(tree):
        widget = Widget(tree, name)
        widget.remove(widget.find(f"property[@name='{prop}']"))
    return change


def Palette(name, change_palette):
    def change(tree):
        change_palette(Widget(tree, name).find("property[@name='palette']/palette"))
    return change


def Replace(xml):
    """The whole description replaced: what no change of the form's parts can give."""
    def change(tree):
        root = ET.fromstring(xml)
        tree._setroot(root)
    return change


def SecondSurface(tree):
    surface = ET.fromstring(ET.tostring(Widget(tree, 'Image1')))
    surface.set('name', 'Image2')
    Widget(tree, 'ClientArea').append(surface)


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
    ('a colour beyond 255', SetRed('Label3', '300'), 'unit1.ui: Label3: colour red: 300, beyond 255'),
    ('a zero width', SetGeometry('Edit1', 'width', '0'), 'unit1.ui: Edit1: geometry width: 0, below 1'),
    ('a negative height', SetGeometry('Label2', 'height', '-4'), 'unit1.ui: Label2: geometry height: -4, below 1'),
    ('a control character', SetText('Label1', 'Пери\tметр'), 'unit1.ui: Label1: text: a control character'),
    ('a next-line control character', SetText('N2', 'Нари\x85совать'), 'unit1.ui: N2: text: a control character'),
    ('a line separator', SetText('Label1', 'Пери\u2028метр'), 'unit1.ui: Label1: text: a line or paragraph separator'),
    ('a paragraph separator', SetTitle('Тре\u2029угольник'), 'unit1.ui: Form1: windowTitle: a line or paragraph separator'),
    # Classes and parts that only Qt has.
    ('a class only Qt has', SetClass('Edit1', 'QPushButton'), "unit1.ui: Edit1: class: 'QPushButton', a control that the Windows form and the page do not have"),
    ('a label inside a box', Add('Edit1', '<widget class="QLabel" name="Inner"/>'), "unit1.ui: Edit1: widget: 'Inner', a control inside a control"),
    ('a status bar', AddToWindow('<widget class="QStatusBar" name="StatusBar1"/>'), "unit1.ui: StatusBar1: class: 'QStatusBar', a part of the window"),
    ('a second menu', Add('MainMenu1', '<widget class="QMenu" name="N9"/>'), 'unit1.ui: MainMenu1: widget: a second menu'),
    ('a layout', Add('ClientArea', '<layout class="QVBoxLayout" name="Layout1"/>'), 'unit1.ui: ClientArea: layout: a layout'),
    # Names.
    ('a name that two parts share', Rename('N5', 'Edit1'), 'unit1.ui: Edit1: name: a name that two parts of the form share'),
    ('an action given twice', DuplicateAction('N2'), 'unit1.ui: N2: name: a name that two parts of the form share'),
    ('a menu item given twice', Add('N1', '<addaction name="N2"/>'), "unit1.ui: N1: addaction: 'N2' twice"),
    ('a tab stop given twice', AddTabStop('Edit1'), "unit1.ui: tabstops: tabstop: 'Edit1' twice"),
    ('a C++ keyword', Rename('Label3', 'delete'), "unit1.ui: delete: name: a C++ keyword"),
    ('a reserved name', Rename('Label3', '_Label'), "unit1.ui: _Label: name: a name reserved to C++'s implementation"),
    ("the error box's id", Rename('Label3', 'ErrorBox'), "unit1.ui: ErrorBox: name: the id of one of the page's own elements"),
    ("the start-up's id", Rename('Label3', 'StartupProblem'), "unit1.ui: StartupProblem: name: the id of one of the page's own elements"),
    ("the menu's id", Rename('Label3', 'N1Menu'), "unit1.ui: N1Menu: name: the id of one of the page's own elements"),
    ("the surface's key help's id", Rename('Label3', 'Image1Keys'), "unit1.ui: Image1Keys: name: the id of one of the page's own elements"),
    # Numbers as uic reads them, and as the form can hold them.
    ('digits with an underscore', SetGeometry('Edit1', 'width', '1_000'), "unit1.ui: Edit1: geometry width: '1_000', not a whole number in ASCII digits"),
    ('Arabic-Indic digits', SetGeometry('Edit1', 'width', '\u0664\u0660'), "unit1.ui: Edit1: geometry width: '\u0664\u0660', not a whole number in ASCII digits"),
    ('a number beyond what the form holds', SetGeometry('Form1', 'x', '2147483648'), 'unit1.ui: Form1: geometry x: 2147483648, beyond 32767'),
    ('a point size beyond the largest', SetPointSize('Label1', '500'), 'unit1.ui: Label1: font pointsize: 500, beyond 72'),
    ('a control beyond the client area', SetGeometry('Edit1', 'width', '300'), 'unit1.ui: Edit1: geometry: beyond the client area, 386 x 470'),
    # Properties that change what Qt shows, which the others would drop.
    ("a font's pixel size", AddToFont('Label1', '<pixelsize>30</pixelsize>'), 'unit1.ui: Label1: font pixelsize: a font setting'),
    ('a bold font', AddToFont('Label1', '<bold>true</bold>'), 'unit1.ui: Label1: font bold: a font setting'),
    ('another font family', SetAt('Label1', "property[@name='font']/font/family", 'Arial'), "unit1.ui: Label1: font family: 'Arial', not the form's 'MS Sans Serif'"),
    ("a colour's alpha 0", SetAlpha('Label3', '0'), "unit1.ui: Label3: colour alpha: '0': a colour that is not opaque"),
    ('another colour when inactive', SetAt('Label3', "property[@name='palette']/palette/inactive/colorrole[@role='WindowText']/brush/color/red", '10'), 'unit1.ui: Label3: palette: other colours when the form is inactive'),
    ('a hidden box', Add('Edit1', '<property name="visible"><bool>false</bool></property>'), 'unit1.ui: Edit1: visible: a property that the Windows form and the page do not carry'),
    ('a password box', Add('Edit1', '<property name="echoMode"><enum>QLineEdit::Password</enum></property>'), 'unit1.ui: Edit1: echoMode: a property that the Windows form and the page do not carry'),
    ('a text format', Add('Label1', '<property name="textFormat"><enum>Qt::MarkdownText</enum></property>'), 'unit1.ui: Label1: textFormat: a property that the Windows form and the page do not carry'),
    ("an action's shortcut", Add('N2', '<property name="shortcut"><string>Ctrl+D</string></property>'), 'unit1.ui: N2: shortcut: a property that the Windows form and the page do not carry'),
    ('a surface that the mouse focuses', SetAt('Image1', "property[@name='focusPolicy']/enum", 'Qt::StrongFocus'), "unit1.ui: Image1: focusPolicy: 'Qt::StrongFocus'"),
    ('a form that can grow', SetAt('ClientArea', "property[@name='maximumSize']/size/width", '1000'), 'unit1.ui: ClientArea: maximumSize: not the minimum size'),
    ('a dynamic property', Add('Edit1', '<property name="text" stdset="0"><string>1</string></property>'), 'unit1.ui: Edit1: text: a dynamic property'),
    ('a part of no kind', Add('Edit1', '<attribute name="title"><string>x</string></attribute>'), 'unit1.ui: Edit1: attribute: a part that the Windows form and the page do not carry'),
    ('a colour group of no kind', Palette('Label3', lambda p: p.append(ET.fromstring('<other/>'))), 'unit1.ui: Label3: palette: other, not a colour group'),
    ('a colour for the background', Palette('Label3', lambda p: p.find('active/colorrole').set('role', 'Window')), "unit1.ui: Label3: palette: the role 'Window': the text's colour alone is carried"),
    ('a brush that is not solid', Palette('Label3', lambda p: p.find('active/colorrole/brush').set('brushstyle', 'Dense4Pattern')), 'unit1.ui: Label3: palette: a brush that is not solid'),
    ('a brush without a colour', Palette('Label3', lambda p: p.find('active/colorrole/brush').remove(p.find('active/colorrole/brush/color'))), 'unit1.ui: Label3: palette: a brush without a colour'),
    ("a control's place missing", RemoveProperty('Edit1', 'geometry'), 'unit1.ui: Edit1: geometry: missing'),
    ("the window's place missing", RemoveProperty('Form1', 'geometry'), 'unit1.ui: Form1: geometry: missing'),
    ("the form's font missing", RemoveProperty('Form1', 'font'), "unit1.ui: Form1: font pointsize: missing"),
    ('the client size missing', RemoveProperty('ClientArea', 'minimumSize'), 'unit1.ui: ClientArea: minimumSize: missing'),
    ('the client area renamed', Rename('ClientArea', 'Centre'), 'unit1.ui: Centre: class: \'QWidget\', a part of the window'),
    ('the client area missing', Remove('ClientArea'), 'unit1.ui: Form1: ClientArea: missing'),
    ('no menu bar', Remove('MainMenu1'), 'unit1.ui: Form1: menu bar: missing, or without its menu'),
    ('a bar that adds an action', Add('MainMenu1', '<addaction name="N2"/>'), "unit1.ui: MainMenu1: addaction: not 'N1' alone"),
    ('a dialog for a window', SetClass('Form1', 'QDialog'), "unit1.ui: Form1: class: 'QDialog', not a main window"),
    ('a buddy that names nothing', Add('Label3', '<property name="buddy"><cstring>Edit9</cstring></property>'), "unit1.ui: Label3: buddy: 'Edit9', which names no control"),
    ('a second surface', SecondSurface, 'the form must have one Surface, it has 2'),
    ('no instruction line', RemoveProperty('Label3', 'palette'), 'the form must have one coloured label of its own, the instruction line'),
    ('no window', Replace('<ui version="4.0"><class>TForm1</class></ui>'), 'unit1.ui: no window'),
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


    def test_a_file_that_is_not_a_form_description(self):
        with tempfile.TemporaryDirectory() as folder:
            ui = os.path.join(folder, 'unit1.ui')
            with open(ui, 'w', encoding='utf-8') as f:
                f.write('<ui version="4.0"><widget class="QMainWindow" name="Form1">')
            for kind in ('win32', 'qt'):
                run = subprocess.run([sys.executable, GENERATOR, kind, ui, os.path.join(folder, 'out.h')],
                                     capture_output=True, text=True)
                self.assertNotEqual(run.returncode, 0, kind)
                self.assertIn('unit1.ui: no element found', run.stderr, kind)
                self.assertNotIn('Traceback', run.stderr, kind)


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
