// SPDX-License-Identifier: MIT
#include "designed_fonts.h"

#include <QCoreApplication>
#include <QFont>

QStringList DesignedFontSubstitutes()
{
    return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

namespace {

void SubstituteDesignedFont()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), DesignedFontSubstitutes());
}

}  // namespace

// As the application object starts, before any form resolves its fonts: every program
// that shows the form gets the substitutes, the tests' and the benchmarks' too.
Q_COREAPP_STARTUP_FUNCTION(SubstituteDesignedFont)
