/*
 * Builds the editor's font. It picks the first installed family from two preferred monospace
 * families, else the system fixed font. Once per process, it registers each installed fallback
 * family as a substitute for that choice. It then returns the family at 10 pt, marked fixed-pitch
 * with a typewriter style hint.
 */
#include "editor/editor_font.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace tarnwick {

namespace {

QString MonospaceFamily() {
    for (const char* family : {"Courier New", "Liberation Mono"})
        if (QFontDatabase::hasFamily(QString::fromLatin1(family)))
            return QString::fromLatin1(family);
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

}  // namespace

QFont EditorFont() {
    static const QString family = [] {
        QString chosen = MonospaceFamily();
        // Glyphs missing from the monospace font (Chinese, emoji) are looked up in its substitutes
        // first.
        for (const char* fallback :
             {"WenQuanYi Micro Hei Mono", "Noto Sans Mono CJK SC", "WenQuanYi Micro Hei",
              "Noto Sans CJK SC", "Noto Color Emoji"}) {
            const QString name = QString::fromLatin1(fallback);
            // Fallback families that are not installed are skipped, and so is any family already
            // among the substitutes, so none is listed twice.
            if (QFontDatabase::hasFamily(name) && !QFont::substitutes(chosen).contains(name))
                QFont::insertSubstitution(chosen, name);
        }
        return chosen;
    }();
    QFont font(family);
    font.setPointSize(10);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

}  // namespace tarnwick
