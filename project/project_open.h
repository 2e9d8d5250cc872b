// What reopening a project says to the user, and the largest page it opens.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace tarnwick {

// Larger pages are not worth editing here (the editor would crawl) and are refused.
inline constexpr qint64 kMaxPageBytes = qint64(64) << 20;

// What the project's commands say to the user, marked for translation in the context
// "DocumentOutput"; ProjectText gives the text in the interface's language.
QString ProjectText(const char* text);

inline constexpr char kFolderPickerCaption[] =
    QT_TRANSLATE_NOOP("DocumentOutput", "请选择文件保存路径");
inline constexpr char kSaveBeforePreviewQuestion[] =
    QT_TRANSLATE_NOOP("DocumentOutput", "是否先保存文件再预览?");
inline constexpr char kFrameworkNotCopiedText[] = QT_TRANSLATE_NOOP(
    "DocumentOutput",
    "这些框架文件未能复制到项目中，页面可能没有样式 (framework files not copied)：");
inline constexpr char kMoreNotCopiedText[] = QT_TRANSLATE_NOOP("DocumentOutput", "……另有 %1 个");
inline constexpr char kBackupTooLargeText[] = QT_TRANSLATE_NOOP(
    "DocumentOutput", "原有的 index.html 超过 64 MiB，无法备份为 index.html.bak，页面未保存：%1");

inline constexpr char kOpenProjectCaption[] =
    QT_TRANSLATE_NOOP("DocumentOutput", "请选择要打开的项目文件夹");
inline constexpr char kNoPageText[] =
    QT_TRANSLATE_NOOP("DocumentOutput", "文件夹中没有 index.html：%1");
inline constexpr char kNotUtf8Text[] =
    QT_TRANSLATE_NOOP("DocumentOutput", "index.html 不是 UTF-8 文本，无法打开：%1");
// A longer line takes the editor about a second per MiB to lay out each time it is shown (measured:
// 1.1 s for 1 MiB, 4.6 s for 4 MiB on one line), however short the page; such a page is refused
// rather than freezing the window. Lines of ordinary length are no problem: 60 MiB of 100-byte
// lines open in about 1.6 s.
inline constexpr qint64 kMaxLineBytes = qint64(1) << 20;

inline constexpr char kLineTooLongText[] = QT_TRANSLATE_NOOP(
    "DocumentOutput",
    "index.html 中有超过 1 MiB 的长行 (line too long)，无法在编辑器中流畅打开：%1");
inline constexpr char kTooLargeText[] =
    QT_TRANSLATE_NOOP("DocumentOutput", "index.html 超过 64 MiB，太大，无法在编辑器中打开：%1");
inline constexpr char kUnreadableFolderText[] =
    QT_TRANSLATE_NOOP("DocumentOutput", "无法读取文件夹：%1");
inline constexpr char kNotAProjectText[] =
    QT_TRANSLATE_NOOP("DocumentOutput", "只能打开项目文件夹或其中的 index.html：%1");
inline constexpr char kReplaceTextQuestion[] =
    QT_TRANSLATE_NOOP("DocumentOutput", "编辑器中的代码将被项目的页面替换。是否继续?");
inline constexpr char kForeignPageQuestion[] = QT_TRANSLATE_NOOP(
    "DocumentOutput",
    "这个 index.html 不是 Tarnwick 保存的页面。将只打开 <body> 与 </body> 之间的内容；"
    "下次保存时会写入 Tarnwick 自己的页面头尾，原页面保留为 index.html.bak。是否继续?");
inline constexpr char kRecentGoneText[] =
    QT_TRANSLATE_NOOP("DocumentOutput", "项目文件夹已不存在，已从最近的项目中移除：%1");

}  // namespace tarnwick
