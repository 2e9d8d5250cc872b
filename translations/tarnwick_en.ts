<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <source>一次只能打开一个项目文件夹，命令行给出了 %1 个：%2</source>
        <translation>Only one project folder can be opened at a time; the command line names %1:%2</translation>
    </message>
</context>
<context>
    <name>DeviceFrame</name>
    <message>
        <source>小屏手机 (small phone)</source>
        <translation>small phone</translation>
    </message>
    <message>
        <source>手机 (phone)</source>
        <translation>phone</translation>
    </message>
    <message>
        <source>大屏手机 (large phone)</source>
        <translation>large phone</translation>
    </message>
    <message>
        <source>平板 (tablet)</source>
        <translation>tablet</translation>
    </message>
    <message>
        <source>设备尺寸 (device size)</source>
        <translation>Device size</translation>
    </message>
    <message>
        <source>窗口 (window)</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>横向 (sideways)</source>
        <translation>Sideways</translation>
    </message>
    <message>
        <source>竖向/横向切换 (turn upright or sideways)</source>
        <translation>Turn upright or sideways</translation>
    </message>
    <message>
        <source>适应 (fit)</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>缩放以适应窗口 (zoom to fit the window)</source>
        <translation>Zoom to fit the window</translation>
    </message>
</context>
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
    <message>
        <source>这些框架文件未能复制到项目中，页面可能没有样式 (framework files not copied)：</source>
        <translation>These framework files could not be copied into the project, so the page may show unstyled:</translation>
    </message>
    <message>
        <source>……另有 %1 个</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>原有的 index.html 超过 64 MiB，无法备份为 index.html.bak，页面未保存：%1</source>
        <translation>The existing index.html is larger than 64 MiB and cannot be backed up as index.html.bak; the page was not saved: %1</translation>
    </message>
    <message>
        <source>index.html 中有超过 1 MiB 的长行 (line too long)，无法在编辑器中流畅打开：%1</source>
        <translation>index.html has a line longer than 1 MiB, too long to open smoothly in the editor: %1</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>查找 Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>上一个 Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一个 Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>区分大小写 Match case</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>全字匹配 Whole word</source>
        <translation>Whole word</translation>
    </message>
    <message>
        <source>正则表达式 Regex</source>
        <translation>Regular expression</translation>
    </message>
    <message>
        <source>循环查找 Wrap around</source>
        <translation>Wrap around</translation>
    </message>
    <message>
        <source>关闭 Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>替换为 Replace with</source>
        <translation>Replace with</translation>
    </message>
    <message>
        <source>替换 Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>全部替换 Replace all</source>
        <translation>Replace all</translation>
    </message>
    <message>
        <source>正则表达式无效 Invalid regex: %1</source>
        <translation>Invalid regular expression: %1</translation>
    </message>
    <message>
        <source>已替换 %1 处 Replaced: %1</source>
        <translation>Replaced: %1</translation>
    </message>
    <message>
        <source>无匹配 No matches</source>
        <translation>No matches</translation>
    </message>
    <message>
        <source>第 %1 个，共 %2 个 %1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>转到行 Go to line</source>
        <translation>Go to line</translation>
    </message>
    <message>
        <source>转到 Go</source>
        <translation>Go</translation>
    </message>
</context>
<context>
    <name>LivePreview</name>
    <message>
        <source>无法打开实时预览的本地连接 (local socket)：%1</source>
        <translation>Cannot open the live preview&apos;s local socket: %1</translation>
    </message>
</context>
<context>
    <name>PageCheck</name>
    <message>
        <source>元素 &lt;%1&gt; 没有结束标签（unclosed element）</source>
        <translation>Element &lt;%1&gt; has no end tag (unclosed element)</translation>
    </message>
    <message>
        <source>结束标签 %1 没有对应的开始标签（stray end tag）</source>
        <translation>End tag %1 has no start tag (stray end tag)</translation>
    </message>
    <message>
        <source>元素 &lt;%1&gt; 在 %2 之前没有结束，标签交错（misnested element）</source>
        <translation>Element &lt;%1&gt; is not closed before %2 (misnested element)</translation>
    </message>
    <message>
        <source>结束标签 &lt;/%1&gt; 与这里打开的元素不对应，标签交错（misnested element）</source>
        <translation>End tag &lt;/%1&gt; does not match the element open here (misnested element)</translation>
    </message>
    <message>
        <source>属性 %1 在同一个标签中重复，浏览器只用第一个（duplicate attribute）</source>
        <translation>Attribute %1 is repeated in one tag; browsers use the first (duplicate attribute)</translation>
    </message>
    <message>
        <source>标签或注释没有结束就到了页面末尾（unexpected end）：%1</source>
        <translation>A tag or comment runs to the end of the page (unexpected end): %1</translation>
    </message>
    <message>
        <source>id “%1” 在页面中已用过（第 %2 行），一个文件的各页共用一个文档（duplicate id）</source>
        <translation>id &quot;%1&quot; is already used (line %2); all pages of a file share one document (duplicate id)</translation>
    </message>
    <message>
        <source>色板 “%1” 在项目的样式表中没有定义（unknown swatch）</source>
        <translation>Swatch &quot;%1&quot; is not defined in the project&apos;s style sheets (unknown swatch)</translation>
    </message>
    <message>
        <source>data-role “%1” 不是 jQuery Mobile 1.4.5 认识的角色（unknown role）</source>
        <translation>data-role &quot;%1&quot; is not a role jQuery Mobile 1.4.5 knows (unknown role)</translation>
    </message>
    <message>
        <source>“%1” 不在任何 data-role=&quot;page&quot; 之内，框架不会处理它（outside page）</source>
        <translation>&quot;%1&quot; is outside every data-role=&quot;page&quot;; the framework leaves it alone (outside page)</translation>
    </message>
    <message>
        <source>面板必须直接放在它的页面 div 之内，不能放在其他元素里（panel placement）</source>
        <translation>A panel must be a direct child of its page div, not inside another element (panel placement)</translation>
    </message>
    <message>
        <source>链接指向 #%1，但页面中没有这个 id（missing target）</source>
        <translation>The link points to #%1, but no element has that id (missing target)</translation>
    </message>
    <message>
        <source>label 的 for=“%1” 没有对应 id 的元素（missing label target）</source>
        <translation>The label&apos;s for=&quot;%1&quot; names no element (missing label target)</translation>
    </message>
</context>
<context>
    <name>PageTable</name>
    <message>
        <source>Button按钮</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Button 按钮</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Theme 主题：</source>
        <translation>Theme:</translation>
    </message>
    <message>
        <source>Text 文字：</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Link 链接路径：</source>
        <translation>Link path:</translation>
    </message>
    <message>
        <source>新窗口打开：</source>
        <translation>New window:</translation>
    </message>
    <message>
        <source>Transition效果：</source>
        <translation>Transition:</translation>
    </message>
    <message>
        <source>Icon 图标：</source>
        <translation>Icon:</translation>
    </message>
    <message>
        <source>Icon位置：</source>
        <translation>Icon position:</translation>
    </message>
    <message>
        <source>Inline内联：</source>
        <translation>Inline:</translation>
    </message>
    <message>
        <source>direction效果：</source>
        <translation>Reverse:</translation>
    </message>
    <message>
        <source>Back后退：</source>
        <translation>Back:</translation>
    </message>
    <message>
        <source>ID 标识：</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Class 类：</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>插入代码</source>
        <translation>Insert code</translation>
    </message>
    <message>
        <source>Link链接</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Link 链接</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>折叠层</source>
        <translation>Collapsible</translation>
    </message>
    <message>
        <source>Collapsible 折叠层</source>
        <translation>Collapsible</translation>
    </message>
    <message>
        <source>Header 主题：</source>
        <translation>Header theme:</translation>
    </message>
    <message>
        <source>Content 主题：</source>
        <translation>Content theme:</translation>
    </message>
    <message>
        <source>Text文本：</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>是否展开：</source>
        <translation>Expanded:</translation>
    </message>
    <message>
        <source>添加折叠项</source>
        <translation>Add section</translation>
    </message>
    <message>
        <source>Sections 折叠项</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Form 表单</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Action(URL)：</source>
        <translation>Action (URL):</translation>
    </message>
    <message>
        <source>Method方法：</source>
        <translation>Method:</translation>
    </message>
    <message>
        <source>Ajax Submit：</source>
        <translation>Ajax submit:</translation>
    </message>
    <message>
        <source>输入框</source>
        <translation>Text input</translation>
    </message>
    <message>
        <source>Text Input 输入框</source>
        <translation>Text input</translation>
    </message>
    <message>
        <source>Title标题：</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Name名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Is mini：</source>
        <translation>Mini:</translation>
    </message>
    <message>
        <source>Placeholder：</source>
        <translation>Placeholder:</translation>
    </message>
    <message>
        <source>初始文本：</source>
        <translation>Initial text:</translation>
    </message>
    <message>
        <source>type类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>搜索框</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Search Input 搜索框</source>
        <translation>Search input</translation>
    </message>
    <message>
        <source>文本区域</source>
        <translation>Text area</translation>
    </message>
    <message>
        <source>Text Area 文本区域</source>
        <translation>Text area</translation>
    </message>
    <message>
        <source>网格布局</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Grid 网格布局</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Columns 列：</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>Rows 行：</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>panel面板</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>panel 面板</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>position 位置：</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>display效果：</source>
        <translation>Display:</translation>
    </message>
    <message>
        <source>ListView列表</source>
        <translation>List view</translation>
    </message>
    <message>
        <source>ListView 列表</source>
        <translation>List view</translation>
    </message>
    <message>
        <source>分类主题：</source>
        <translation>Divider theme:</translation>
    </message>
    <message>
        <source>圆角效果：</source>
        <translation>Inset:</translation>
    </message>
    <message>
        <source>分类标题：</source>
        <translation>Divider title:</translation>
    </message>
    <message>
        <source>列表标题：</source>
        <translation>Entry title:</translation>
    </message>
    <message>
        <source>链接地址：</source>
        <translation>Link address:</translation>
    </message>
    <message>
        <source>转场效果：</source>
        <translation>Transition:</translation>
    </message>
    <message>
        <source>列表主题：</source>
        <translation>Entry theme:</translation>
    </message>
    <message>
        <source>气泡文本：</source>
        <translation>Count bubble:</translation>
    </message>
    <message>
        <source>添加分类</source>
        <translation>Add divider</translation>
    </message>
    <message>
        <source>添加列表</source>
        <translation>Add entry</translation>
    </message>
    <message>
        <source>列表项</source>
        <translation>List items</translation>
    </message>
    <message>
        <source>Image图片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Image 图片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>图片路径：</source>
        <translation>Image path:</translation>
    </message>
    <message>
        <source>链接路径：</source>
        <translation>Link path:</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>单位：</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Align对齐：</source>
        <translation>Align:</translation>
    </message>
    <message>
        <source>Display显示：</source>
        <translation>Display:</translation>
    </message>
    <message>
        <source>Audio音频</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>ogg音频路径：</source>
        <translation>Ogg path:</translation>
    </message>
    <message>
        <source>mp3音频路径：</source>
        <translation>MP3 path:</translation>
    </message>
    <message>
        <source>autoplay自动：</source>
        <translation>Autoplay:</translation>
    </message>
    <message>
        <source>controls控制：</source>
        <translation>Controls:</translation>
    </message>
    <message>
        <source>loop循环：</source>
        <translation>Loop:</translation>
    </message>
    <message>
        <source>preload预载：</source>
        <translation>Preload:</translation>
    </message>
    <message>
        <source>Video视频</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video 视频</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>ogg视频路径：</source>
        <translation>Ogg path:</translation>
    </message>
    <message>
        <source>mp4视频路径：</source>
        <translation>MP4 path:</translation>
    </message>
    <message>
        <source>poster图片：</source>
        <translation>Poster:</translation>
    </message>
    <message>
        <source>导航栏</source>
        <translation>Nav bar</translation>
    </message>
    <message>
        <source>Nav Bar 导航栏</source>
        <translation>Navigation bar</translation>
    </message>
    <message>
        <source>图标位置：</source>
        <translation>Icon position:</translation>
    </message>
    <message>
        <source>Active 激活状态：</source>
        <translation>Active:</translation>
    </message>
    <message>
        <source>添加按钮</source>
        <translation>Add button</translation>
    </message>
    <message>
        <source>Items 按钮项</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <source>Page页面</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Page 页面</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>content标签：</source>
        <translation>Content tag:</translation>
    </message>
    <message>
        <source>页面头部</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Page Header 页面头部</source>
        <translation>Page header</translation>
    </message>
    <message>
        <source>Fixed 浮动：</source>
        <translation>Fixed:</translation>
    </message>
    <message>
        <source>页面底部</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>Page Footer 页面底部</source>
        <translation>Page footer</translation>
    </message>
    <message>
        <source>单选按钮</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Radio Buttons 单选按钮</source>
        <translation>Radio buttons</translation>
    </message>
    <message>
        <source>Orientation：</source>
        <translation>Orientation:</translation>
    </message>
    <message>
        <source>Value值：</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Theme主题：</source>
        <translation>Theme:</translation>
    </message>
    <message>
        <source>添加菜单项</source>
        <translation>Add option</translation>
    </message>
    <message>
        <source>菜单选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>复选框</source>
        <translation>Checkbox</translation>
    </message>
    <message>
        <source>Checkboxes 复选框</source>
        <translation>Checkboxes</translation>
    </message>
    <message>
        <source>boxitems ：</source>
        <translation>Box items:</translation>
    </message>
    <message>
        <source>选择菜单</source>
        <translation>Select menu</translation>
    </message>
    <message>
        <source>Select Menu 选择菜单</source>
        <translation>Select menu</translation>
    </message>
    <message>
        <source>Is Native menu：</source>
        <translation>Native menu:</translation>
    </message>
    <message>
        <source>拨动开关</source>
        <translation>Toggle</translation>
    </message>
    <message>
        <source>Toggle Switch 拨动开关</source>
        <translation>Toggle switch</translation>
    </message>
    <message>
        <source>&quot;Off&quot; text：</source>
        <translation>&quot;Off&quot; text:</translation>
    </message>
    <message>
        <source>&quot;On&quot; text：</source>
        <translation>&quot;On&quot; text:</translation>
    </message>
    <message>
        <source>主题：</source>
        <translation>Theme:</translation>
    </message>
    <message>
        <source>Slider 滑块</source>
        <translation>Slider</translation>
    </message>
    <message>
        <source>Value：</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>最小值：</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>最大值：</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>Highlight：</source>
        <translation>Highlight:</translation>
    </message>
    <message>
        <source>Track主题：</source>
        <translation>Track theme:</translation>
    </message>
    <message>
        <source>提交按钮</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Submit Button 提交按钮</source>
        <translation>Submit button</translation>
    </message>
    <message>
        <source>Text：</source>
        <translation>Text:</translation>
    </message>
</context>
<context>
    <name>PreviewLauncher</name>
    <message>
        <source>无法启动预览程序 (preview program) “%1”</source>
        <translation>Cannot start the preview program &quot;%1&quot;</translation>
    </message>
    <message>
        <source>预览程序 (preview program) “%1” %2</source>
        <translation>The preview program &quot;%1&quot; %2</translation>
    </message>
    <message>
        <source>已结束 (stopped)</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>启动后立即结束 (stopped at once)，信号 (signal) %1</source>
        <translation>stopped at once (signal %1)</translation>
    </message>
    <message>
        <source>启动后立即结束 (stopped at once)，退出码 (exit code) %1</source>
        <translation>stopped at once (exit code %1)</translation>
    </message>
</context>
<context>
    <name>ProblemBar</name>
    <message>
        <source>页面检查：下一个问题 (F8)，上一个问题 (Shift+F8)</source>
        <translation>Page check: next problem (F8), previous problem (Shift+F8)</translation>
    </message>
    <message>
        <source>下一个问题</source>
        <translation>Next problem</translation>
    </message>
    <message>
        <source>上一个问题</source>
        <translation>Previous problem</translation>
    </message>
    <message>
        <source>页面检查：没有问题</source>
        <translation>Page check: no problems</translation>
    </message>
    <message>
        <source>页面检查：%1 个错误，%2 个警告</source>
        <translation>Page check: %1 errors, %2 warnings</translation>
    </message>
</context>
<context>
    <name>ProgramFiles</name>
    <message>
        <source>框架文件 (framework files: css/, js/)</source>
        <translation>the framework files (css/, js/)</translation>
    </message>
    <message>
        <source>预览程序 (preview program)</source>
        <translation>the preview program</translation>
    </message>
    <message>
        <source>关于页面 (about page)</source>
        <translation>the about page</translation>
    </message>
    <message>
        <source>找不到%1。已查找 (looked in):</source>
        <translation>Cannot find %1. Looked in:</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>上次的会话无法读取，已移到 %1；编辑器从空白开始。</source>
        <translation>The last session could not be read and was moved to %1; the editor starts empty.</translation>
    </message>
    <message>
        <source>无法保存会话：%1</source>
        <translation>The session cannot be kept: %1</translation>
    </message>
</context>
<context>
    <name>StarterChooser</name>
    <message>
        <source>新建项目 (New project)</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>选择一个模板 (starter)：</source>
        <translation>Choose a starter:</translation>
    </message>
    <message>
        <source>模板 (starters)</source>
        <translation>Starters</translation>
    </message>
    <message>
        <source>创建 (Create)</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>取消 (Cancel)</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Starters</name>
    <message>
        <source>无法读取模板 (starter) 文件：%1</source>
        <translation>Cannot read the starter file: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>预览效果</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>实时预览</source>
        <translation>Live preview</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>打开项目…</source>
        <translation>Open project…</translation>
    </message>
    <message>
        <source>复制代码</source>
        <translation>Copy code</translation>
    </message>
    <message>
        <source>清空内容</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>关于软件</source>
        <translation>About</translation>
    </message>
    <message>
        <source>%1  jQuery Mobile 移动网页代码助手</source>
        <translation>%1  jQuery Mobile page code assistant</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>代码编辑器</source>
        <translation>Code editor</translation>
    </message>
    <message>
        <source>最近的项目</source>
        <translation>Recent projects</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Page 页面</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Content内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Form 表单</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>新建项目…</source>
        <translation>New project…</translation>
    </message>
    <message>
        <source>找不到模板 (starters)：%1</source>
        <translation>No starters found in: %1</translation>
    </message>
    <message>
        <source>编辑器中的代码将被模板替换。是否继续?</source>
        <translation>The code in the editor will be replaced by the starter. Continue?</translation>
    </message>
    <message>
        <source>%1 * 未保存</source>
        <translation>%1 * unsaved</translation>
    </message>
</context>
</TS>
