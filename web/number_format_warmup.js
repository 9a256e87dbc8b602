// SPDX-License-Identifier: MIT
// Starts the browser's number formats on a thread of the page's own while the page
// starts: the first number format of a process takes the engine some 20 ms, after
// which one in any language takes the page's thread about 1 ms. Answers once done.
'use strict';

try {
    new Intl.NumberFormat();
} finally {
    postMessage('warm');
}
