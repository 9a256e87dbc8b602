// SPDX-License-Identifier: MIT
#include "designed_fonts.h"

#include <QFont>

QStringList DesignedFontSubstitutes()
{
    return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

void SubstituteDesignedFont()
{
    // Adds only what is missing, so calling it again changes nothing.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), DesignedFontSubstitutes());
}
