// SPDX-License-Identifier: MIT
//# allFunctionsCalledOnLoad
// The decimal separator of the user's language, as the browser writes numbers in it.
// A list may hold what is no language tag at all (WebKit reports ["C"] under LANG=C):
// such entries are skipped, and with none left the separator is the point.
export function UserDecimalSeparator(languages = navigator.languages) {
    const tags = [...languages].filter(IsLanguageTag);
    if (tags.length === 0)
        return '.';
    const format = new Intl.NumberFormat(tags);
    return format.formatToParts(1.5).find((part) => part.type === 'decimal')?.value ?? '.';
}

function IsLanguageTag(tag) {
    try {
        return Intl.getCanonicalLocales(tag).length === 1;
    } catch {
        return false;
    }
}
