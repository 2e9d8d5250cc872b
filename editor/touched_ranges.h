// The places of a text that changes have touched since some moment, kept in step with every later
// change, so that work which depends only on changed text (removing blank lines, restyling) can
// look there and nowhere else.
#pragma once

#include <cstddef>
#include <vector>

namespace tarnwick {

class TouchedRanges {
  public:
    // Byte positions of the text as it is now, both ends included: an insertion touches its own
    // bytes and the byte after them (the rest of the line it went into), a deletion the byte at
    // its place.
    struct Range {
        long from;
        long to;
        bool operator==(const Range&) const = default;
    };

    // Past this many separate ranges the whole text counts as touched: following scattered
    // changes one by one would cost more than looking at everything once.
    static constexpr std::size_t kMaxRanges = 256;

    // Report each change before it is made (or after: only its place and size count).
    void Inserted(long position, long length);
    void Deleted(long position, long length);

    void TouchAll();                   // everything, until the next Clear()
    void ForgetBefore(long position);  // drops the ranges that end before the position
    void Clear();                      // nothing touched from here on

    bool All() const { return all_; }
    // Ascending, neither overlapping nor adjacent; empty when All().
    const std::vector<Range>& Ranges() const { return ranges_; }

  private:
    void Add(Range r);
    void Merge();

    std::vector<Range> ranges_;
    bool all_ = true;  // nothing is known of what came before
};

}  // namespace tarnwick
