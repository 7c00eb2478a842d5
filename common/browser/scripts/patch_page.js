(function (change, version, atEnd, lines) {
    const kept = window.shownPageText;
    let html;
    if (change.text !== undefined)
        html = change.text;
    else if (kept && kept.version === change.base)
        html = kept.text.slice(0, change.start) + change.inserted
            + kept.text.slice(change.start + change.removed);
    else
        return "whole";
    window.shownPageText = {version: version, text: html};
    const x = window.scrollX, y = window.scrollY;
    // A text node gets only the characters by which its text differs from `b`.
    const retext = (node, b) => {
        const a = node.data;
        let head = 0, tail = 0;
        while (head < a.length && head < b.length && a[head] === b[head])
            ++head;
        while (tail < a.length - head && tail < b.length - head
               && a[a.length - 1 - tail] === b[b.length - 1 - tail])
            ++tail;
        node.replaceData(head, a.length - head - tail, b.slice(head, b.length - tail));
    };
    // A change within one run of plain text between two tags (no markup; no character
    // reference but the numbered ones the programs write for the letters their pages' code page
    // lacks) is made in the text node that shows the run, and nothing is parsed: the typing of
    // a letter. The run is found by its place among the runs of the same text, in the
    // page text and in the document's text nodes; where the two do not match one for one (the
    // run also in a comment or an attribute, a page changed by its own scripts), the page is
    // parsed as a whole.
    const changedRun = () => {
        if (change.text !== undefined)
            return false;
        const old = kept.text, start = change.start, end = change.start + change.removed;
        const from = old.lastIndexOf(">", start - 1) + 1, to = old.indexOf("<", end);
        if (from <= 0 || from > start || to < 0 || !/[A-Za-z\/!]/.test(old.charAt(to + 1)))
            return false;
        const run = old.slice(from, to);
        // The run's text as the engine reads it: a line end as a single LF, a numbered
        // reference as its character (only those the engine takes as they are: no control
        // characters, none it reads in another code page, no halves of a pair).
        const read = (raw) => {
            if (!/^(?:[^<>&\0]|&#[0-9]{1,7};)*$/.test(raw))
                return null;
            let valid = true;
            const character = (reference, digits) => {
                const code = Number(digits);
                if (code < 0x20 || (code >= 0x7F && code <= 0x9F)
                    || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
                    valid = false;
                return valid ? String.fromCodePoint(code) : "";
            };
            const text = raw.replace(/\r\n?/g, "\n").replace(/&#([0-9]+);/g, character);
            return valid && /\S/.test(text) ? text : null;
        };
        const was = read(run);
        const is = read(old.slice(from, start) + change.inserted + old.slice(end, to));
        if (was === null || is === null)
            return false;
        const marked = ">" + run + "<";
        let runs = 0, place = -1;
        for (let at = old.indexOf(marked); at >= 0; at = old.indexOf(marked, at + 1)) {
            if (at + 1 === from)
                place = runs;
            ++runs;
        }
        const texts = document.createTreeWalker(document, NodeFilter.SHOW_TEXT);
        let node = null, nodes = 0;
        for (let text = texts.nextNode(); text; text = texts.nextNode()) {
            if (text.data === was) {
                if (nodes === place)
                    node = text;
                ++nodes;
            }
        }
        if (nodes !== runs || node === null)
            return false;
        retext(node, is);
        return true;
    };
    if (changedRun()) {
        window.scrollTo(x, atEnd ? document.documentElement.scrollHeight : y);
        return true;
    }
    const fresh = new DOMParser().parseFromString(html, "text/html");
    const sameShell = (a, b) => a.cloneNode(false).isEqualNode(b.cloneNode(false));
    const patch = (shown, next) => {
        if (lines.regroups(shown, next))
            return lines.update(shown, next);
        const old = lines.children(shown), now = lines.children(next);
        const {first, oldEnd, newEnd} = lines.changed(old, now);
        if (oldEnd - first === 1 && newEnd - first === 1) {
            const was = old[first], is = now[first];
            // One element changed within: change only what differs inside it.
            if (was.nodeType === Node.ELEMENT_NODE && sameShell(was, is))
                return patch(was, is);
            // One text changed: its node keeps its place and gets only the characters that
            // differ.
            if (was.nodeType === Node.TEXT_NODE && is.nodeType === Node.TEXT_NODE)
                return retext(was, is.data);
        }
        const before = oldEnd < old.length ? old[oldEnd] : null;
        for (let i = oldEnd - 1; i >= first; --i)
            shown.removeChild(old[i]);
        const part = document.createDocumentFragment();
        for (let i = first; i < newEnd; ++i)
            part.appendChild(document.adoptNode(now[i]));
        shown.insertBefore(part, before);
    };
    if (!document.head.isEqualNode(fresh.head))
        document.head.replaceWith(document.adoptNode(fresh.head));
    if (document.body && sameShell(document.body, fresh.body))
        patch(document.body, fresh.body);
    else
        document.body.replaceWith(document.adoptNode(fresh.body));
    lines.groupAll();
    window.scrollTo(x, atEnd ? document.documentElement.scrollHeight : y);
    return true;
})
