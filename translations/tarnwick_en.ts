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
</context>
</TS>
