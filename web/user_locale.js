// SPDX-License-Identifier: MIT
// The decimal separator of the user's language, as the browser writes numbers in it.
export function UserDecimalSeparator(languages = navigator.languages) {
    const format = new Intl.NumberFormat(languages.length > 0 ? [...languages] : undefined);
    return format.formatToParts(1.5).find((part) => part.type === 'decimal')?.value ?? '.';
}
