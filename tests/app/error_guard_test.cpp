#include "app/error_guard.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "snippets/errors.h"
#include "tests/fakes/fake_platform.h"

namespace tarnwick {
namespace {

// Whatever a handler throws becomes one error box with the full-stop rule applied; what it did
// before throwing stays done, and nothing escapes the guard.
TEST(ErrorGuard, ShowsWhatTheHandlerThrowsAndSwallowsIt) {
    struct Case {
        const char* name;
        void (*raise)();
        QString shown;
    };
    const Case cases[] = {
        {"user error gets a full stop",
         [] { throw UserError(u"''two'' is not a valid integer value"); },
         QStringLiteral("''two'' is not a valid integer value.")},
        {"user error ending in a full stop keeps it",
         [] { throw UserError(u"Cannot create file \"a.html\"."); },
         QStringLiteral("Cannot create file \"a.html\".")},
        {"Chinese text ending below U+002E is kept", [] { throw UserError(u"无法保存 "); },
         QStringLiteral("无法保存 ")},
        {"other exceptions read as UTF-8", [] { throw std::runtime_error("找不到文件"); },
         QStringLiteral("找不到文件.")},
        {"anything else", [] { throw 42; }, QStringLiteral("Unknown error.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeErrorBox box;
        int before = 0;
        RunGuarded(&box, [&] {
            before = 1;
            c.raise();
        });
        EXPECT_EQ(before, 1);
        ASSERT_EQ(box.shown.size(), 1);
        EXPECT_EQ(box.shown[0], c.shown);
    }
}

TEST(ErrorGuard, NoErrorShowsNothing) {
    FakeErrorBox box;
    bool ran = false;
    RunGuarded(&box, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(box.shown.isEmpty());
}

// A failing error box must not let its own exception out either.
TEST(ErrorGuard, AFailingBoxIsContained) {
    struct ThrowingBox : ErrorBox {
        void ShowError(const QString&) override { throw std::runtime_error("box broke"); }
    } box;
    EXPECT_NO_THROW(RunGuarded(&box, [] { throw UserError(u"x"); }));
}

}  // namespace
}  // namespace tarnwick
