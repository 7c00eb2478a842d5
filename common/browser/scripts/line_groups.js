{
    fewest: 64,
    least: 16,
    most: 128,
    // A node's children. Walking from sibling to sibling is much faster than reading a list of
    // nodes by index or through Array methods (each such read goes through the engine's
    // bindings), and a paragraph has thousands of them.
    children(node) {
        const nodes = [];
        for (let child = node.firstChild; child; child = child.nextSibling)
            nodes.push(child);
        return nodes;
    },
    // Whether the paragraph has at least as many lines ended by <br> as a grouped one.
    isLong(paragraph) {
        let count = 0;
        for (let child = paragraph.firstChild; child && count < this.fewest;
             child = child.nextSibling) {
            if (child.nodeName === "BR")
                ++count;
        }
        return count >= this.fewest;
    },
    // Whether a group ends after the node; `state` goes from one node to the next.
    ends(node, state) {
        if (node.nodeName !== "BR") {
            const text = node.textContent;
            const last = text.length ? text.charCodeAt(text.length - 1) : 0;
            state.hash = (state.hash * 31 + text.length * 7 + last) | 0;
            return false;
        }
        ++state.count;
        const ends = (state.count >= this.least && (state.hash & 15) === 0)
            || state.count >= this.most;
        state.hash = 0;
        if (ends)
            state.count = 0;
        return ends;
    },
    // The nodes put in new groups of the shown document.
    make(nodes) {
        const groups = [], state = {count: 0, hash: 0};
        let group = null;
        for (const node of nodes) {
            if (!group) {
                group = document.createElement("line-group");
                group.setAttribute("style", "display: inline-block; width: 100%");
                groups.push(group);
            }
            group.appendChild(node);
            if (this.ends(node, state))
                group = null;
        }
        return groups;
    },
    // Groups the lines of every long paragraph of the shown document not grouped yet.
    groupAll() {
        if (!document.querySelector("p > br"))
            return;
        const long = Array.from(document.querySelectorAll("p"))
            .filter((paragraph) => this.isLong(paragraph));
        const indented = (paragraph) => parseFloat(getComputedStyle(paragraph).textIndent) !== 0;
        if (long.length === 0 || Array.from(document.querySelectorAll("p")).some(indented))
            return;
        for (const paragraph of long)
            paragraph.append(...this.make(this.children(paragraph)));
    },
    // Where two lists of nodes differ: from the first node that is not equal in both to past
    // the last one, in each list.
    changed(old, now) {
        let first = 0, oldEnd = old.length, newEnd = now.length;
        while (first < oldEnd && first < newEnd && old[first].isEqualNode(now[first]))
            ++first;
        while (oldEnd > first && newEnd > first && old[oldEnd - 1].isEqualNode(now[newEnd - 1])) {
            --oldEnd;
            --newEnd;
        }
        return {first, oldEnd, newEnd};
    },
    // Whether the shown paragraph is grouped and its new version `next` is to be grouped too.
    regroups(shown, next) {
        if (shown.nodeName !== "P" || next.nodeName !== "P" || shown.firstChild === null)
            return false;
        for (let child = shown.firstChild; child; child = child.nextSibling) {
            if (child.nodeName !== "LINE-GROUP")
                return false;
        }
        return this.isLong(next);
    },
    // Brings the shown grouped paragraph to its new version `next` (a paragraph of another
    // document, its lines not grouped).
    update(shown, next) {
        const groups = this.children(shown);
        const old = [], groupOf = [], starts = [];
        groups.forEach((group, index) => {
            starts.push(old.length);
            for (let node = group.firstChild; node; node = node.nextSibling) {
                old.push(node);
                groupOf.push(index);
            }
        });
        const groupStarts = new Set(starts);
        groupStarts.add(old.length);
        const now = this.children(next);
        const {first, oldEnd, newEnd} = this.changed(old, now);
        if (first === oldEnd && first === newEnd)
            return;
        // The new groups start where the group of the first change starts, and end where a new
        // group ends past the change at the end of a shown group: from there on they are the
        // same.
        const from = first < old.length ? groupOf[first] : groups.length - 1;
        const start = starts[from], shift = oldEnd - newEnd, state = {count: 0, hash: 0};
        let end = now.length;
        for (let i = start; i < now.length; ++i) {
            if (this.ends(now[i], state) && i + 1 >= newEnd && groupStarts.has(i + 1 + shift)) {
                end = i + 1;
                break;
            }
        }
        const kept = end === now.length ? groups.length : groupOf[end + shift];
        const made = this.make(now.slice(start, end).map((node) => document.adoptNode(node)));
        const before = kept < groups.length ? groups[kept] : null;
        for (let i = kept - 1; i >= from; --i)
            shown.removeChild(groups[i]);
        const part = document.createDocumentFragment();
        part.append(...made);
        shown.insertBefore(part, before);
    },
}
