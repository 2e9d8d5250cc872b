/*
 * Tests how the interface language is chosen and applied. InterfaceLocale takes a --lang option
 * first, then the environment value, then the system locale. WithoutLanguageOptions removes those
 * options from the arguments, leaving the rest for the program. IsEnglishInterface decides which
 * locales get English captions. An InterfaceLanguage object sets the default locale, installs Qt's
 * catalogue and, for English only, the program's own; once the object is destroyed, translations
 * are as they were before.
 */
#include "app/translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "tests/support/qt_test_app.h"

namespace tarnwick {
namespace {

TEST(InterfaceLocale, CommandLineOverEnvironmentOverSystem) {
    // One row per case: a trace label, the command line including the program's name, the
    // environment value, and the locale expected back.
    const struct {
        const char* name;
        QStringList arguments;
        QString environment;
        QLocale expected;
    } cases[] = {
        {"nothing given: the system's", {"tarnwick"}, "", QLocale::system()},
        {"environment", {"tarnwick"}, "en", QLocale(QLocale::English)},
        {"environment with codeset", {"tarnwick"}, "zh_CN.UTF-8", QLocale("zh_CN")},
        {"option with a blank", {"tarnwick", "--lang", "zh_TW"}, "en", QLocale("zh_TW")},
        {"option with =", {"tarnwick", "--lang=en_GB"}, "zh_CN", QLocale("en_GB")},
        {"last option wins", {"tarnwick", "--lang=de", "--lang", "en"}, "", QLocale("en")},
        {"option without a value", {"tarnwick", "--lang"}, "de", QLocale("de")},
        {"C", {"tarnwick", "--lang=C"}, "en", QLocale::c()},
        {"POSIX", {"tarnwick"}, "POSIX", QLocale::c()},
        {"unknown name", {"tarnwick", "--lang=klingon"}, "en", QLocale::c()},
        {"the program's name is no option", {"--lang=en"}, "", QLocale::system()},
    };
    for (const auto& c : cases) {
        // Labels any failure with the case's name, since all cases share one EXPECT.
        SCOPED_TRACE(c.name);
        // Worked case: {"tarnwick", "--lang=de", "--lang", "en"} gives "en", because the later
        // option wins. {"--lang=en"} alone gives the system locale, because the first argument is
        // the program's name and is never read as an option.
        EXPECT_EQ(InterfaceLocale(c.arguments, c.environment), c.expected);
    }
}

// What is left for the program's other arguments (the project folder).
TEST(InterfaceLocale, LanguageOptionsAreNoOtherArguments) {
    // Both option spellings are removed together with their value, and the program's name and the
    // folder keep their order.
    EXPECT_EQ(WithoutLanguageOptions({"tarnwick", "--lang=en", "/p"}),
              QStringList({"tarnwick", "/p"}));
    EXPECT_EQ(WithoutLanguageOptions({"tarnwick", "--lang", "en", "/p"}),
              QStringList({"tarnwick", "/p"}));
    // A trailing --lang with no value is removed as well.
    EXPECT_EQ(WithoutLanguageOptions({"tarnwick", "/p", "--lang"}),
              QStringList({"tarnwick", "/p"}));
    // Only an argument that is itself the option counts; a path that merely contains the text
    // stays.
    EXPECT_EQ(WithoutLanguageOptions({"tarnwick", "/--lang=x"}),
              QStringList({"tarnwick", "/--lang=x"}));
}

TEST(InterfaceLocale, OnlyEnglishAsksForTheEnglishInterface) {
    for (const char* english : {"en", "en_US", "en_GB.UTF-8"})
        EXPECT_TRUE(IsEnglishInterface(QLocale(english))) << english;
    // C and POSIX carry no English language, so they keep the designed captions.
    for (const char* other : {"C", "POSIX", "zh_CN", "zh_TW", "de_DE", "ja"})
        EXPECT_FALSE(IsEnglishInterface(QLocale(other))) << other;
}

// What each kind of locale loads: Qt's catalogue wherever Qt has one, ours for English only; and
// everything is gone again with the object.
TEST(InterfaceLanguage, LoadsQtsCatalogueAndOursForEnglishOnly) {
    // Translators need an application object.
    TestApp();
    const struct {
        const char* locale;
        const char* qtCatalogue;  // file name, or empty
        bool own;
    } cases[] = {
        {"zh_CN", "qtbase_zh_CN.qm", false},
        {"zh_TW", "qtbase_zh_TW.qm", false},
        {"de_DE", "qtbase_de.qm", false},
        {"en_US", "", true},  // Qt speaks English of itself: its catalogue is empty
        {"C", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // Qt's own text before the language is installed, to show that it comes back afterwards.
        const QString before = QCoreApplication::translate("QPlatformTheme", "&Yes");
        {
            const InterfaceLanguage language{QLocale(c.locale)};
            EXPECT_EQ(language.QtCatalogue().section(u'/', -1), c.qtCatalogue);
            EXPECT_EQ(language.OwnCaptionsTranslated(), c.own);
            // Constructing the language also makes its locale the default.
            EXPECT_EQ(QLocale(), QLocale(c.locale));
            // The program's own catalogue is loaded only for English; in every other case the
            // Chinese source text comes back unchanged.
            EXPECT_EQ(QCoreApplication::translate("DocumentOutput", "请选择文件保存路径") ==
                          "请选择文件保存路径",
                      !c.own);
            if (QString(c.locale) == "zh_CN") {
                EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "是(&Y)");
            }
        }
        // Out of scope, both Qt's translation and the program's are gone.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), before);
        EXPECT_EQ(QCoreApplication::translate("DocumentOutput", "请选择文件保存路径"),
                  "请选择文件保存路径");
    }
}

}  // namespace
}  // namespace tarnwick
