// The page format read back: what a page file gives the editor.
#include "project/page_format.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

const QByteArray kBom = "\xEF\xBB\xBF";

TEST(ReadPage, GivesTheBodyOfEveryKindOfPage) {
    const QString feff = QString(QChar(0xFEFF));
    const struct {
        const char* name;
        QByteArray page;
        ReopenedPage::Form form;
        QString body;
    } cases[] = {
        {"saved", PageFileBytes("<p>a</p>\r\n<p>b</p>", SaveKind::Later), ReopenedPage::Saved,
         "<p>a</p>\r\n<p>b</p>"},
        {"first save", PageFileBytes("<p>a</p>", SaveKind::First), ReopenedPage::SavedWithoutBreak,
         "<p>a</p>"},
        // The page's own byte-order mark is not text; a U+FEFF that starts the text is.
        {"saved text starting with U+FEFF", PageFileBytes(feff + "<p>a</p>", SaveKind::Later),
         ReopenedPage::Saved, feff + "<p>a</p>"},
        {"other page starting its body with U+FEFF",
         kBom + "<html><body>\n" + feff.toUtf8() + "x\n</body></html>", ReopenedPage::Other,
         feff + "x"},
        {"LF breaks", "<body>\na\nb\n</body>", ReopenedPage::Other, "a\nb"},
        {"CR LF breaks", "<body>\r\na\r\nb\r\n</body>", ReopenedPage::Other, "a\r\nb"},
        {"CR breaks", "<body>\ra\rb\r</body>", ReopenedPage::Other, "a\rb"},
        {"attributes, capitals and a spaced end tag", "<BODY class=\"x\">a</Body >tail</body\t>",
         ReopenedPage::Other, "a</Body >tail"},
        {"no body tags", "<p>just text</p>", ReopenedPage::Other, "<p>just text</p>"},
        {"a start tag never closed", "<body class=\"x\"", ReopenedPage::Other, "<body class=\"x\""},
        {"an end tag before the start tag", "</body><body>x", ReopenedPage::Other, "x"},
        {"<bodyguard> is no body tag", "<bodyguard>x</bodyguard>", ReopenedPage::Other,
         "<bodyguard>x</bodyguard>"},
        {"not UTF-8", "<body>\xFF</body>", ReopenedPage::NotText, ""},
        {"a NUL character", QByteArray("<body>a\0b</body>", 16), ReopenedPage::NotText, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReopenedPage read = ReadPage(c.page);
        EXPECT_EQ(read.form, c.form);
        EXPECT_EQ(read.Body(), c.body);
    }
}

// Text that starts a body tag again and again without ending one took quadratic time: 1 MiB of
// it ran for minutes. One pass over the bytes reads it at once.
TEST(ReadPage, StartTagsThatNeverEndAreReadInOnePass) {
    QByteArray page;
    for (int i = 0; i < (4 << 20) / 6; ++i) page += "<body ";
    const ReopenedPage read = ReadPage(page);
    EXPECT_EQ(read.form, ReopenedPage::Other);
    EXPECT_EQ(read.Body().size(), page.size());

    QByteArray ends = "<body>";
    for (int i = 0; i < (4 << 20) / 8; ++i) ends += "</body  ";
    EXPECT_EQ(ReadPage(ends).Body().size(), ends.size() - 6);
}

TEST(PageFileBytes, TextAndItsUtf8GiveTheSameBytes) {
    const QString text = QStringLiteral("<h1>中文 😀</h1>\r\n<p>x</p>\n") + QChar(0xFEFF);
    for (const SaveKind kind : {SaveKind::First, SaveKind::Later})
        EXPECT_EQ(PageFileBytesFromUtf8(text.toUtf8(), kind), PageFileBytes(text, kind));
    // Bytes that are not UTF-8 are written as the text shows them.
    EXPECT_EQ(PageFileBytesFromUtf8("a\xFF", SaveKind::Later),
              PageFileBytes(QStringLiteral("a\uFFFD"), SaveKind::Later));
    // The text in two runs, cut anywhere (inside a character too), gives the bytes of the whole.
    for (const QByteArray& utf8 : {text.toUtf8(), QByteArray("a\xFF\xE4\xB8")}) {
        const QByteArray whole = PageFileBytesFromUtf8(utf8, SaveKind::Later);
        for (qsizetype cut = 0; cut <= utf8.size(); ++cut)
            EXPECT_EQ(PageFileBytesFromUtf8(QByteArrayView(utf8).first(cut),
                                            QByteArrayView(utf8).sliced(cut), SaveKind::Later),
                      whole)
                << "cut at " << cut;
    }
}

}  // namespace
}  // namespace tarnwick
