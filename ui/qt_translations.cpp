// SPDX-License-Identifier: MIT
#include "qt_translations.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void LoadQtTranslations(QCoreApplication& application)
{
    auto* translator = new QTranslator(&application);
    // Tries each of the user's UI languages in turn (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
    // An Arabic, Hebrew or Persian translation would mirror the whole form; its layout
    // is designed left to right with fixed positions.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}
