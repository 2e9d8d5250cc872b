/*
 * Keeps a sorted list of inclusive byte ranges in step with edits: each change first shifts the
 * existing ranges to where their text now stands, then adds its own place, and Add merges it in.
 * Once all_ is set, whether at start, by TouchAll or past kMaxRanges, changes are ignored until
 * Clear.
 */
#include "editor/touched_ranges.h"

#include <algorithm>

namespace tarnwick {

void TouchedRanges::Inserted(long position, long length) {
    if (all_ || length <= 0) return;
    // Text at or after the insertion moves along; a range the insertion falls into grows.
    for (Range& r : ranges_) {
        if (r.from >= position) r.from += length;
        if (r.to >= position) r.to += length;
    }
    // Both ends are included, so inserting 3 bytes at 10 touches 10..13, the byte after the
    // insertion among them.
    Add({position, position + length});
}

void TouchedRanges::Deleted(long position, long length) {
    if (all_ || length <= 0) return;
    const long end = position + length;
    auto moved = [position, end, length](long at) {
        // Deleting 4 bytes at 10 (end 14) moves 8 to 8, 12 and 14 to 10, and 20 to 16.
        return at < position ? at : at < end ? position : at - length;
    };
    for (Range& r : ranges_) {
        r.from = moved(r.from);
        r.to = moved(r.to);
    }
    Merge();  // the deletion may have brought ranges together
    Add({position, position});
}

void TouchedRanges::TouchAll() {
    all_ = true;
    ranges_.clear();
}

void TouchedRanges::ForgetBefore(long position) {
    // Ranges are ascending, so everything after the first range reaching the position is kept too.
    const auto keep = std::find_if(ranges_.begin(), ranges_.end(),
                                   [position](const Range& r) { return r.to >= position; });
    ranges_.erase(ranges_.begin(), keep);
}

void TouchedRanges::Clear() {
    all_ = false;
    ranges_.clear();
}

void TouchedRanges::Add(Range r) {
    const auto at =
        std::lower_bound(ranges_.begin(), ranges_.end(), r,
                         [](const Range& a, const Range& b) { return a.from < b.from; });
    ranges_.insert(at, r);
    Merge();
    if (ranges_.size() > kMaxRanges) TouchAll();
}

void TouchedRanges::Merge() {
    if (ranges_.size() < 2) return;
    std::size_t kept = 0;
    for (std::size_t i = 1; i < ranges_.size(); ++i) {
        Range& last = ranges_[kept];
        // Adjacent ranges merge as well: 3..5 and 6..9 become 3..9.
        if (ranges_[i].from <= last.to + 1)
            last.to = std::max(last.to, ranges_[i].to);
        else
            ranges_[++kept] = ranges_[i];
    }
    ranges_.resize(kept + 1);
}

}  // namespace tarnwick
