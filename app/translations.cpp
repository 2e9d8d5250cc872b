/*
 * Picks the interface locale from the command line or the environment, and strips those options
 * before the rest of the arguments are used. InterfaceLanguage installs the matching translators
 * for its lifetime and restores the previous default locale when it is destroyed.
 * TranslatedCaption looks table captions up in whatever translators are installed at the time.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tarnwick {

QLocale InterfaceLocale(const QStringList& arguments, const QString& environment) {
    const QString option = QStringLiteral("--lang");
    // The program's name comes first; the last --lang given wins.
    QString named;
    bool found = false;
    // For example, "app --lang en --lang=zh_CN" gives zh_CN. A "--lang" in last place, with no
    // value after it, is not counted as found.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == option && i + 1 < arguments.size()) {
            named = arguments[++i];
            found = true;
        } else if (arg.startsWith(option + u'=')) {
            named = arg.mid(option.size() + 1);
            found = true;
        }
    }
    // The environment counts only when no option was found; with neither, the system locale is
    // used.
    if (!found && !environment.isEmpty()) {
        named = environment;
        found = true;
    }
    return found ? QLocale(named) : QLocale::system();
}

QString TranslatedCaption(const char* context, std::u16string_view caption) {
    // The lookup key is the caption in UTF-8, so the catalogues must hold the same source text.
    const QByteArray source =
        QString::fromUtf16(caption.data(), qsizetype(caption.size())).toUtf8();
    return QCoreApplication::translate(context, source.constData());
}

QStringList WithoutLanguageOptions(const QStringList& arguments) {
    const QString option = QStringLiteral("--lang");
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // A trailing "--lang" with no value is dropped too, because the skip runs past the end and
        // stops the loop.
        if (i > 0 && arg == option) {
            ++i;  // and its value
            continue;
        }
        if (i > 0 && arg.startsWith(option + u'=')) continue;
        rest << arg;
    }
    return rest;
}

bool IsEnglishInterface(const QLocale& locale) {
    return locale.language() == QLocale::English;
}

// The old default is captured before setDefault replaces it, so the destructor can put it back.
InterfaceLanguage::InterfaceLanguage(const QLocale& locale) : previousDefault_(QLocale()) {
    QLocale::setDefault(locale);
    // Our captions read left to right in every language they exist in; a right-to-left catalogue
    // of Qt's must not mirror the window.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    if (locale.language() != QLocale::C) {
        auto qt = std::make_unique<QTranslator>();
        // A translator is kept only when it both loads and installs; otherwise the unique_ptr
        // deletes it here.
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(qt.get()))
            qt_ = std::move(qt);
    }
    if (IsEnglishInterface(locale)) {
        auto own = std::make_unique<QTranslator>();
        if (own->load(QStringLiteral(":/i18n/tarnwick_en.qm")) &&
            QCoreApplication::installTranslator(own.get()))
            own_ = std::move(own);
    }
}

InterfaceLanguage::~InterfaceLanguage() {
    // Removes both translators before putting the old default locale back.
    if (own_) QCoreApplication::removeTranslator(own_.get());
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    QLocale::setDefault(previousDefault_);
}

QString InterfaceLanguage::QtCatalogue() const {
    return qt_ ? qt_->filePath() : QString();
}

bool InterfaceLanguage::OwnCaptionsTranslated() const {
    return own_ != nullptr;
}

}  // namespace tarnwick
