// The interface language. Qt's own translations (standard buttons, the folder picker) follow the
// chosen locale; an English locale also turns our own captions into English. Every other locale,
// C and POSIX among them, keeps the Chinese-and-English captions as they are.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>
#include <string_view>

class QTranslator;

namespace tarnwick {

// The locale the interface speaks: the one named by `--lang NAME` or `--lang=NAME` in `arguments`,
// else by `environment` (the value of TARNWICK_LANG) when it is not empty, else the system's.
// A name Qt does not know gives the C locale. Names are those of QLocale: "en", "zh_CN",
// "de_DE.UTF-8", "C".
QLocale InterfaceLocale(const QStringList& arguments, const QString& environment);

// `arguments` without the --lang options that InterfaceLocale reads (and their values).
QStringList WithoutLanguageOptions(const QStringList& arguments);

// A caption a table marked for translation in `context`, in the interface's language.
QString TranslatedCaption(const char* context, std::u16string_view caption);

// True when `locale` asks for the English interface.
bool IsEnglishInterface(const QLocale& locale);

// The translators of one locale, installed on the application for as long as this object lives;
// `locale` is also the default QLocale meanwhile.
class InterfaceLanguage {
  public:
    // Needs a QCoreApplication. Loads Qt's translations for `locale` from Qt's translations folder
    // (when installed there) and, for English, our own from the program's resources.
    explicit InterfaceLanguage(const QLocale& locale);
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

    // The Qt catalogue loaded, or empty when Qt has none for this locale.
    QString QtCatalogue() const;
    // True when our own captions are translated (the English interface).
    bool OwnCaptionsTranslated() const;

  private:
    QLocale previousDefault_;
    std::unique_ptr<QTranslator> qt_;
    std::unique_ptr<QTranslator> own_;
};

}  // namespace tarnwick
