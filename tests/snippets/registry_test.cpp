/*
 * Checks the builder and page registry as a whole. Every builder entry must be found by its own
 * name, run by a button of its page and yield text framed by CR LF. Every page table must be
 * numbered, named and wired consistently.
 */
#include "snippets/registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/snippets/test_text.h"

namespace tarnwick {
namespace {

// What holds for every page and builder: names unique, tables well formed, builders in the order
// of the widget kinds, run on their initial values, give a snippet that begins and ends with CR LF.
TEST(Registry, EveryBuilderAndPageIsWellFormed) {
    // Both sets span the whole registry, so a builder name or a control name used twice anywhere
    // fails.
    std::set<std::string_view> names, controls;
    const PageTable* previous = nullptr;
    for (const BuilderEntry& b : Builders()) {
        SCOPED_TRACE(std::string(b.name));
        EXPECT_TRUE(names.insert(b.name).second) << "duplicate builder";
        if (previous) {
            EXPECT_LE(int(previous->kind), int(b.page->kind)) << "out of kind order";
        }
        previous = b.page;
        EXPECT_EQ(FindBuilder(b.name), &b);
        ASSERT_NE(b.page, nullptr);
        bool onPage = false;
        for (const ButtonRow& btn : b.page->buttons) onPage |= btn.builder == b.name;
        EXPECT_TRUE(onPage) << "no button of its page runs it";
        // Each builder runs on its page's initial values. Four characters is the least length at
        // which a leading and a trailing CR LF do not overlap.
        const Snippet s = b.build(InitialValues(*b.page));
        ASSERT_GE(s.size(), 4u);
        EXPECT_TEXT_EQ(s.substr(0, 2), u"\r\n");
        EXPECT_TEXT_EQ(s.substr(s.size() - 2), u"\r\n");
        // Every LF must follow a CR and every CR must precede an LF, so line ends are only CR LF
        // pairs.
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == u'\n') {
                EXPECT_EQ(s[i - 1], u'\r') << "bare LF at " << i;
            }
            if (s[i] == u'\r') {
                EXPECT_EQ(s[i + 1], u'\n') << "bare CR at " << i;
            }
        }
    }
    EXPECT_EQ(Pages().size(), 23u);
    for (std::size_t i = 0; i < Pages().size(); ++i) {
        const PageTable& p = *Pages()[i];
        SCOPED_TRACE(std::string(p.sheet));
        EXPECT_EQ(p.index, static_cast<int>(i));
        // Sheet names start at four: page index 0 is sTabSheet4, so the 23 pages run from
        // sTabSheet4 to sTabSheet26.
        EXPECT_EQ(p.sheet, "sTabSheet" + std::to_string(p.index + 4));
        EXPECT_TEXT_EQ(Text(p.buttons.front().caption), u"插入代码");
        EXPECT_TRUE(controls.insert(p.palette.control).second) << p.palette.control;
        for (const FieldRow& f : p.fields)
            EXPECT_TRUE(controls.insert(f.control).second) << f.control;
        for (const ButtonRow& b : p.buttons) {
            EXPECT_TRUE(controls.insert(b.control).second) << b.control;
            if (!b.after.empty()) {
                // A button placed after a field must name a field of the same page, and that field
                // must sit in the same item group as the button.
                ASSERT_GE(p.FieldIndex(b.after), 0) << b.control;
                EXPECT_EQ(p.fields[p.FieldIndex(b.after)].inItemGroup, b.inItemGroup) << b.control;
            }
        }
        bool hasGroupItems = false;
        for (const FieldRow& f : p.fields) hasGroupItems |= f.inItemGroup;
        // A page has a group caption exactly when at least one of its fields is in the item group.
        EXPECT_EQ(hasGroupItems, !p.group.caption.empty());
    }
}

TEST(Registry, UnknownNameGivesNothing) {
    EXPECT_EQ(FindBuilder("BuildNothing"), nullptr);
}

}  // namespace
}  // namespace tarnwick
