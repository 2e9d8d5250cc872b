/*
 * Tests TouchedRanges, which is fed insertions and deletions in the order the editor reports them
 * and read through All() and Ranges(). A table of cases replays each change list on a fresh
 * tracker and compares the expected ranges. A new tracker reports All() until Clear() is called.
 * More scattered ranges than kMaxRanges also turn it to All(), with Ranges() empty, until the next
 * Clear().
 */
#include "editor/touched_ranges.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnwick {
namespace {

using Range = TouchedRanges::Range;

// A change as the editor reports it before making it.
struct Change {
    bool insert;
    // Where the change begins, in the text as it stood before this change.
    long position;
    long length;
};

TEST(TouchedRangesTest, RangesFollowLaterChanges) {
    struct Case {
        const char* name;
        std::vector<Change> changes;
        std::vector<Range> touched;
    };
    // In the joining case, the deletion of 13 from 16 moves {30,31} back to {17,18}, and the
    // expected result is the single range {10,18}.
    const Case cases[] = {
        {"an insertion touches its bytes and the one after", {{true, 10, 5}}, {{10, 15}}},
        {"a deletion touches its place", {{false, 10, 5}}, {{10, 10}}},
        {"text inserted before a range moves it",
         {{true, 10, 5}, {true, 0, 3}},
         {{0, 3}, {13, 18}}},
        {"text inserted after a range leaves it",
         {{true, 10, 5}, {true, 40, 2}},
         {{10, 15}, {40, 42}}},
        {"text inserted inside a range widens it", {{true, 10, 5}, {true, 12, 4}}, {{10, 19}}},
        {"text deleted before a range moves it", {{true, 10, 5}, {false, 0, 4}}, {{0, 0}, {6, 11}}},
        {"a deletion over a range's start cuts it", {{true, 10, 5}, {false, 8, 4}}, {{8, 11}}},
        {"deleting a range's whole text leaves its place",
         {{true, 10, 5}, {false, 9, 20}},
         {{9, 9}}},
        {"a deletion between two ranges joins them",
         {{true, 10, 5}, {true, 30, 1}, {false, 16, 13}},
         {{10, 18}}},
        {"typing one character after another is one range",
         {{true, 20, 1}, {true, 21, 1}, {true, 22, 1}, {false, 22, 1}, {true, 22, 2}},
         {{20, 24}}},
        {"empty changes touch nothing", {{true, 5, 0}, {false, 5, 0}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TouchedRanges t;
        EXPECT_TRUE(t.All()) << "a new tracker knows nothing of what came before";
        // Without this Clear() the tracker would still report All(), and the EXPECT_FALSE below
        // would fail.
        t.Clear();
        for (const Change& ch : c.changes) {
            if (ch.insert)
                t.Inserted(ch.position, ch.length);
            else
                t.Deleted(ch.position, ch.length);
        }
        EXPECT_FALSE(t.All());
        EXPECT_EQ(t.Ranges(), c.touched);
    }
}

TEST(TouchedRangesTest, TooManyScatteredChangesTouchEverythingUntilCleared) {
    TouchedRanges t;
    t.Clear();
    // Inserts land 10 apart so none merge, and the loop runs kMaxRanges + 1 times, one range over
    // the limit.
    for (long i = 0; i <= static_cast<long>(TouchedRanges::kMaxRanges); ++i) t.Inserted(i * 10, 1);
    EXPECT_TRUE(t.All());
    EXPECT_TRUE(t.Ranges().empty());
    // Once All() holds, a further change adds no range.
    t.Inserted(5, 1);
    EXPECT_TRUE(t.All()) << "still everything";
    t.Clear();
    EXPECT_FALSE(t.All());
    t.Inserted(5, 1);
    EXPECT_EQ(t.Ranges(), (std::vector<Range>{{5, 6}}));
}

}  // namespace
}  // namespace tarnwick
