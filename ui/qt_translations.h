// SPDX-License-Identifier: MIT
// Qt's own texts (the edit boxes' context menu, the message box's button) in the
// user's UI language, as the standard controls of a native program speak it. The
// program's own captions are Russian by design and are not translated.
#pragma once

class QCoreApplication;

// Installs the translation of Qt's standard texts for the user's UI languages, if
// one is installed; keeps the designed left-to-right layout under every language.
void LoadQtTranslations(QCoreApplication& application);
