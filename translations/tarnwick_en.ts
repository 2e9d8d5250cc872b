<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>DocumentOutput</name>
    <message>
        <source>请选择文件保存路径</source>
        <translation>Choose the folder to save the page in</translation>
    </message>
    <message>
        <source>是否先保存文件再预览?</source>
        <translation>Save the file before the preview?</translation>
    </message>
    <message>
        <source>请选择要打开的项目文件夹</source>
        <translation>Choose the project folder to open</translation>
    </message>
    <message>
        <source>文件夹中没有 index.html：%1</source>
        <translation>There is no index.html in the folder: %1</translation>
    </message>
    <message>
        <source>index.html 不是 UTF-8 文本，无法打开：%1</source>
        <translation>index.html is not UTF-8 text and cannot be opened: %1</translation>
    </message>
    <message>
        <source>index.html 超过 64 MiB，太大，无法在编辑器中打开：%1</source>
        <translation>index.html is larger than 64 MiB, too large to open in the editor: %1</translation>
    </message>
    <message>
        <source>无法读取文件夹：%1</source>
        <translation>The folder cannot be read: %1</translation>
    </message>
    <message>
        <source>只能打开项目文件夹或其中的 index.html：%1</source>
        <translation>Only a project folder or its index.html can be opened: %1</translation>
    </message>
    <message>
        <source>编辑器中的代码将被项目的页面替换。是否继续?</source>
        <translation>The code in the editor will be replaced by the project&apos;s page. Continue?</translation>
    </message>
    <message>
        <source>这个 index.html 不是 Tarnwick 保存的页面。将只打开 &lt;body&gt; 与 &lt;/body&gt; 之间的内容；下次保存时会写入 Tarnwick 自己的页面头尾，原页面保留为 index.html.bak。是否继续?</source>
        <translation>This index.html was not saved by Tarnwick. Only what lies between &lt;body&gt; and &lt;/body&gt; will be opened; the next save writes Tarnwick&apos;s own head and tail and keeps the old page as index.html.bak. Continue?</translation>
    </message>
    <message>
        <source>项目文件夹已不存在，已从最近的项目中移除：%1</source>
        <translation>The project folder no longer exists and was removed from the recent projects: %1</translation>
    </message>
</context>
</TS>
