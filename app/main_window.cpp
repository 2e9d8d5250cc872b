#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/accessibility.h"
#include "app/error_guard.h"
#include "app/find_bar.h"
#include "app/hidden_save_fields.h"
#include "app/palette.h"
#include "app/problem_bar.h"
#include "app/property_page.h"
#include "app/starter_chooser.h"
#include "app/table_text.h"
#include "app/translations.h"
#include "editor/code_editor.h"
#include "editor/editor_search.h"
#include "editor/editor_state.h"
#include "editor/insert_snippet.h"
#include "live/live_preview.h"
#include "live/live_protocol.h"
#include "live/page_source.h"
#include "platform/program_files.h"
#include "project/page_format.h"
#include "project/project.h"
#include "project/project_open.h"
#include "project/recent_projects.h"
#include "project/save_state.h"
#include "snippets/errors.h"
#include "snippets/registry.h"

namespace tarnwick {

namespace {

struct ToolsMenuRow {
    std::string_view control;
    std::u16string_view caption;
    void (TForm1::*command)();
    // The command's key: the platform's standard one where Qt has it, else `key`. Keys the editor
    // binds itself would never reach the menu while the editor has the focus (the editor claims
    // them first); a test holds these against the editor's key map.
    QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey;
    const char* key = nullptr;
};

// The recent-projects submenu stands after the last row marked `thenRecent`.
constexpr ToolsMenuRow kToolsMenu[] = {
    {"N1", TARNWICK_TRANSLATE_NOOP("TForm1", "预览效果"), &TForm1::N1Click,
     QKeySequence::UnknownKey, "F5"},
    {"N6", TARNWICK_TRANSLATE_NOOP("TForm1", "实时预览"), &TForm1::N6Click,
     QKeySequence::UnknownKey, "Shift+F5"},
    {"N2", TARNWICK_TRANSLATE_NOOP("TForm1", "保存文件"), &TForm1::N2Click, QKeySequence::Save},
    {"N7", TARNWICK_TRANSLATE_NOOP("TForm1", "打开项目…"), &TForm1::N7Click, QKeySequence::Open},
    {"N9", TARNWICK_TRANSLATE_NOOP("TForm1", "新建项目…"), &TForm1::N9Click, QKeySequence::New},
    {"N3", TARNWICK_TRANSLATE_NOOP("TForm1", "复制代码"), &TForm1::N3Click,
     QKeySequence::UnknownKey, "Ctrl+Shift+C"},
    // Clear has no key: it empties the editor without a question.
    {"N4", TARNWICK_TRANSLATE_NOOP("TForm1", "清空内容"), &TForm1::N4Click},
    {"N5", TARNWICK_TRANSLATE_NOOP("TForm1", "关于软件"), &TForm1::N5Click,
     QKeySequence::HelpContents},
};

// The editor's commands besides the tools menu's, on keys of the window.
struct EditorKeyRow {
    std::string_view control;
    QKeySequence::StandardKey standardKey;
    const char* key;
    void (TForm1::*command)();
};
constexpr EditorKeyRow kEditorKeys[] = {
    {"FindKey", QKeySequence::Find, nullptr, &TForm1::OpenFind},
    {"ReplaceKey", QKeySequence::Replace, nullptr, &TForm1::OpenReplace},
    {"FindNextKey", QKeySequence::FindNext, nullptr, &TForm1::FindNext},
    {"FindPreviousKey", QKeySequence::FindPrevious, nullptr, &TForm1::FindPrevious},
    // Ctrl+G is find next here and Ctrl+L the editor's line cut.
    {"GoToLineKey", QKeySequence::UnknownKey, "Ctrl+I", &TForm1::OpenGoToLine},
};

QList<QKeySequence> Keys(QKeySequence::StandardKey standard, const char* key) {
    if (standard != QKeySequence::UnknownKey) return QKeySequence::keyBindings(standard);
    if (key) return {QKeySequence(QString::fromLatin1(key))};
    return {};
}
constexpr std::string_view kRecentAfter = "N7";

// The framework files: beside the program, or where it is installed (program_files.h).
QString ToolsHtmlDir() {
    return ProgramFiles().ToolsHtmlDir();
}

// Every page a project can hold reaches the live preview (its text in UTF-8 is at most three
// bytes per UTF-16 unit of the head and tail).
static_assert(live::kMaxPageBytes >= kMaxPageBytes + 3 * (kPageHead.size() + kPageTail.size()) + 5);

// The live preview's page: the project's page as its next save would write it, and its folder.
class ProjectPage : public PageSource {
  public:
    explicit ProjectPage(const Project& project) : project_(project) {}
    QByteArray PageBytes() const override { return project_.PageBytes(); }
    QString Folder() const override { return project_.Root(); }

  private:
    const Project& project_;
};

// The one local file or folder a drag carries, or nothing.
QString DroppedPath(const QMimeData* mime) {
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1) return {};
    const QUrl url = mime->urls().first();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// The window's own captions from its tables, marked in the context "TForm1".
QString Tr(std::u16string_view text) {
    return TranslatedCaption("TForm1", text);
}
// A caption of the page tables.
QString PageCaption(std::u16string_view text) {
    return TranslatedCaption(kPageTableContext, text);
}

// Keeps a drop-down menu under its button, right edges aligned, so that the menu of a button in
// the window's top-right corner stays inside the window.
class MenuUnderButtonEnd : public QObject {
  public:
    MenuUnderButtonEnd(QMenu* menu, QWidget* button) : QObject(menu), button_(button) {
        menu->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* menu = static_cast<QMenu*>(watched);
            const QPoint corner = button_->mapToGlobal(QPoint(button_->width(), button_->height()));
            QPoint at(corner.x() - menu->width(), corner.y());
            if (const QScreen* screen = button_->screen()) {
                const QRect area = screen->availableGeometry();
                at.setX(std::max(area.left(), at.x()));
                if (at.y() + menu->height() > area.bottom() + 1)
                    at.setY(button_->mapToGlobal(QPoint()).y() - menu->height());
            }
            menu->move(at);
        }
        return false;
    }

  private:
    QWidget* button_;
};

constexpr int kPaletteIconSide = 24;
constexpr int kCategoryIconSide = 20;

}  // namespace

void SetApplicationTitle() {
    // Set as the application name, which Qt also reports as the display name. A display name of
    // its own would be appended to every window title on X11 ("... — Tarnwick V0.1") and spoil
    // the window caption.
    QCoreApplication::setApplicationName(QLatin1String(kApplicationTitle));
}

TForm1::TForm1(const Platform& platform, QWidget* parent)
    : QMainWindow(parent),
      platform_(platform),
      recent_(std::make_unique<RecentProjects>(platform.recentStore)) {
    InstallAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Caption());
    QFont font;
    // Tahoma where it exists; metric-compatible Latin and a CJK face where it does not; colour
    // emoji for what the user types into a field.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Color Emoji")});
    font.setPointSize(8);
    setFont(font);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(central);

    createTopPanel();
    createPalette();
    createPropertyPanel();
    createEditor();
    createToolsMenu();
    saveFields_ = std::make_unique<HiddenSaveFields>(saveState_, central);
    project_ =
        std::make_unique<Project>(*editor_, saveState_, platform_, ToolsHtmlDir(), recent_.get());
    createLivePreview();
    createProblemBar();
    connect(editor_, &QsciScintilla::modificationChanged, this, &TForm1::UpdateCaption);
    connect(editor_, &CodeEditor::Changed, this, &TForm1::UpdateCaption);
    connect(&saveState_, &SaveState::Saved, this, [this] {
        UpdateCaption();
        emit SessionStateChanged();
    });
    connect(&saveState_, &SaveState::Changed, this, &TForm1::SessionStateChanged);
    setAcceptDrops(true);
    installEventFilter(this);
    editor_->viewport()->installEventFilter(this);
    editor_->installEventFilter(this);

    auto* rows = new QVBoxLayout(central);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->addWidget(topPanel_);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(0);
    columns->addWidget(propertyPanel_);
    columns->addWidget(editorPanel_, 1);
    rows->addLayout(columns, 1);

    resize(kDesignClientWidth, 560);
}

TForm1::~TForm1() = default;

QString TForm1::Caption() {
    return QCoreApplication::translate("TForm1", "%1  jQuery Mobile 移动网页代码助手")
        .arg(QLatin1String(kApplicationTitle));
}

void TForm1::createTopPanel() {
    topPanel_ = new TopPanel(centralWidget());
    topPanel_->setObjectName(QStringLiteral("sPanel2"));
    topPanel_->setFixedHeight(kTopPanelHeight);

    int category = 0;
    for (const CategoryButtonRow& row : CategoryButtons()) {
        auto* button = new QPushButton(Tr(row.caption), topPanel_);
        button->setObjectName(Q(row.control));
        button->setGeometry(row.x, 18, 115, 42);
        button->setIcon(OutlineIcon(row.icon, PaletteColour(category)));
        button->setIconSize(QSize(kCategoryIconSide, kCategoryIconSide));
        button->setCursor(Qt::PointingHandCursor);
        button->setAccessibleName(button->text());
        OnClick(button, [this, category] { ShowPalettePage(category); });
        ++category;
    }

    toolsButton_ = new MenuButton(topPanel_);
    toolsButton_->setObjectName(QStringLiteral("sSpeedButton23"));
    toolsButton_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolsButton_->setIcon(OutlineIcon("tools", PaletteColour(-1)));
    toolsButton_->setIconSize(QSize(kPaletteIconSide, kPaletteIconSide));
    toolsButton_->setPopupMode(QToolButton::InstantPopup);
    toolsButton_->setCursor(Qt::PointingHandCursor);
    toolsButton_->setAccessibleName(QCoreApplication::translate("TForm1", "工具"));
    toolsButton_->setToolTip(QCoreApplication::translate("TForm1", "工具"));
    topPanel_->SetToolsButton(toolsButton_);
}

void TForm1::createPalette() {
    paletteStack_ = new QStackedWidget(topPanel_);
    paletteStack_->setObjectName(QStringLiteral("sPageControl1"));
    paletteStack_->setGeometry(0, kTopPanelHeight - kPaletteHeight, kDesignClientWidth,
                               kPaletteHeight);
    topPanel_->SetPalette(paletteStack_);

    // One palette page per category, named sTabSheet1 upwards as in the window's layout.
    std::vector<PaletteSheet*> sheets;
    for (std::size_t category = 0; category < CategoryButtons().size(); ++category) {
        sheets.push_back(new PaletteSheet);
        sheets.back()->setObjectName(QStringLiteral("sTabSheet%1").arg(category + 1));
        paletteStack_->addWidget(sheets.back());
    }
    // Each page table's palette button, left to right on its category's page.
    std::vector<const PageTable*> pages = Pages();
    std::stable_sort(pages.begin(), pages.end(), [](const PageTable* a, const PageTable* b) {
        return std::pair(a->palette.category, a->palette.x) <
               std::pair(b->palette.category, b->palette.x);
    });
    for (const PageTable* page : pages) {
        const PaletteButtonRow& row = page->palette;
        auto* button = new QToolButton;
        button->setObjectName(Q(row.control));
        button->setText(PageCaption(row.caption));
        button->setToolTip(PageCaption(row.hint));
        button->setAccessibleName(button->text());
        button->setAccessibleDescription(button->toolTip());
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIcon(OutlineIcon(row.icon, PaletteColour(row.category)));
        button->setIconSize(QSize(kPaletteIconSide, kPaletteIconSide));
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        sheets.at(std::size_t(row.category))->AddButton(button, row.x);
        OnClick(button, [this, index = page->index] { ShowPropertyPage(index); });
    }
    paletteStack_->setCurrentIndex(0);
}

void TForm1::createPropertyPanel() {
    propertyPanel_ = new QWidget(centralWidget());
    propertyPanel_->setObjectName(QStringLiteral("sPanel1"));
    propertyPanel_->setFixedWidth(kLeftPanelWidth);
    auto* layout = new QVBoxLayout(propertyPanel_);
    layout->setContentsMargins(0, 0, 0, 0);

    propertyStack_ = new QStackedWidget(propertyPanel_);
    propertyStack_->setObjectName(QStringLiteral("sPageControl2"));
    // Until a palette button is clicked the panel is empty. The pages themselves are built the
    // first time they are shown, so start-up does not wait for pages nobody looked at yet.
    propertyStack_->addWidget(new QWidget);
    propertyPages_.assign(Pages().size(), nullptr);
    propertyScrollAreas_.assign(Pages().size(), nullptr);
    layout->addWidget(propertyStack_);
}

void TForm1::createEditor() {
    editorPanel_ = new QWidget(centralWidget());
    editorPanel_->setObjectName(QStringLiteral("sPanel3"));
    auto* layout = new QVBoxLayout(editorPanel_);
    layout->setContentsMargins(0, 0, 0, 0);
    editor_ = new CodeEditor(editorPanel_);
    editor_->setObjectName(QStringLiteral("SynMemo1"));
    editor_->setAccessibleName(QCoreApplication::translate("TForm1", "代码编辑器"));
    layout->addWidget(editor_, 1);
    search_ = new EditorSearch(*editor_);
    findBar_ = new FindBar(*editor_, *search_, editorPanel_);
    layout->addWidget(findBar_);
    goToLineBar_ = new GoToLineBar(*editor_, editorPanel_);
    layout->addWidget(goToLineBar_);
}

void TForm1::createToolsMenu() {
    // The button's own: a screen reader finds the menu below the button.
    toolsMenu_ = new QMenu(toolsButton_);
    toolsMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    // The items have no pictures: no empty column for them (the style keeps one otherwise).
    toolsMenu_->setStyleSheet(
        QStringLiteral("QMenu::item { padding: 4px 24px 4px 12px; }"
                       "QMenu::item:selected { background: palette(highlight); color: "
                       "palette(highlighted-text); }"));
    for (const ToolsMenuRow& row : kToolsMenu) {
        QAction* item = toolsMenu_->addAction(Tr(row.caption));
        item->setObjectName(Q(row.control));
        item->setShortcuts(Keys(row.standardKey, row.key));
        // The menu hangs under a button: the window holds the item too, so that its key works
        // whenever the window is active.
        addAction(item);
        // A menu closes before its item's command runs, also when a screen reader triggers the
        // item without the menu's own click handling.
        connect(item, &QAction::triggered, toolsMenu_, &QMenu::hide);
        OnClick(item, [this, command = row.command] { (this->*command)(); });
        if (row.control == kRecentAfter) createRecentMenu();
    }
    new MenuUnderButtonEnd(toolsMenu_, toolsButton_);
    toolsButton_->setMenu(toolsMenu_);
    for (const EditorKeyRow& row : kEditorKeys) {
        auto* key = new QAction(this);
        key->setObjectName(Q(row.control));
        key->setShortcuts(Keys(row.standardKey, row.key));
        addAction(key);
        OnClick(key, [this, command = row.command] { (this->*command)(); });
    }
}

void TForm1::OpenFind() {
    goToLineBar_->Close();
    findBar_->OpenFind();
}
void TForm1::OpenReplace() {
    goToLineBar_->Close();
    findBar_->OpenReplace();
}
void TForm1::FindNext() {
    findBar_->FindNext();
}
void TForm1::FindPrevious() {
    findBar_->FindPrevious();
}
void TForm1::OpenGoToLine() {
    findBar_->Close();
    goToLineBar_->Open();
}

void TForm1::createRecentMenu() {
    recentMenu_ = toolsMenu_->addMenu(QCoreApplication::translate("TForm1", "最近的项目"));
    recentMenu_->setObjectName(QStringLiteral("N8"));
    recentMenu_->menuAction()->setObjectName(QStringLiteral("N8"));
    // Filled each time it opens: the list is shared with other runs of the program.
    connect(recentMenu_, &QMenu::aboutToShow, this, &TForm1::FillRecentMenu);
}

void TForm1::FillRecentMenu() {
    recentMenu_->clear();
    const QStringList folders = recent_->Folders();
    for (const QString& folder : folders) {
        QAction* item = recentMenu_->addAction(QDir::toNativeSeparators(folder));
        connect(item, &QAction::triggered, toolsMenu_, &QMenu::hide);
        OnClick(item, [this, folder] { Proj().OpenRecent(folder); });
    }
    if (folders.isEmpty())
        recentMenu_->addAction(QCoreApplication::translate("TForm1", "（无）"))->setEnabled(false);
}

bool TForm1::Unsaved() const {
    return TextUnsaved(*editor_, saveState_);
}

void TForm1::UpdateCaption() {
    const QString caption =
        Unsaved() ? QCoreApplication::translate("TForm1", "%1 * 未保存").arg(Caption()) : Caption();
    if (windowTitle() != caption) setWindowTitle(caption);
}

SessionData TForm1::SessionSnapshot() const {
    SessionData data;
    data.text = editor_->Utf8Copy();
    const EditorSelection selection = Selection(*editor_);
    data.anchor = selection.anchor;
    data.caret = selection.caret;
    data.firstLine = FirstVisibleLine(*editor_);
    data.pagePath = saveState_.PagePath();
    data.folder = saveState_.Folder();
    data.nextSaveWithoutBreak = saveState_.NextSaveWithoutBreak();
    data.unsaved = Unsaved();
    return data;
}

void TForm1::RestoreSession(const SessionData& data) {
    LoadEditorText(*editor_, data.text);
    saveState_.SetPagePath(data.pagePath);
    saveState_.SetFolder(data.folder);
    saveState_.SetNextSaveWithoutBreak(data.nextSaveWithoutBreak);
    saveState_.SetRestoredUnsaved(data.unsaved && !data.pagePath.isEmpty());
    SetSelection(*editor_, {data.anchor, data.caret});
    SetFirstVisibleLine(*editor_, data.firstLine);
    UpdateCaption();
}

Project& TForm1::Proj() {
    return *project_;
}

void TForm1::N1Click() {
    Proj().Preview();
}
void TForm1::N2Click() {
    Proj().Save();
}
// The whole text to the clipboard; the whole text stays selected.
void TForm1::N3Click() {
    editor_->SelectAll();
    const QString selected = editor_->SelText();
    if (!selected.isEmpty()) platform_.clipboard.SetText(selected);
}
// Empties the editor and its undo history; the save state stays.
void TForm1::N4Click() {
    editor_->Clear();
}
// The information page shipped with the program (about.html), in the default browser.
void TForm1::N5Click() {
    platform_.urlOpener.Open(QUrl::fromLocalFile(ProgramFiles().AboutPage()));
}
void TForm1::N6Click() {
    live_->Open(platform_.liveLauncher);
}
void TForm1::N7Click() {
    Proj().OpenProject();
}

void TForm1::N9Click() {
    const QString dir = startersDir_.isEmpty() ? ProgramFiles().StartersDir() : startersDir_;
    const QList<Starter> starters = LoadStarters(dir, StarterLanguage());
    if (starters.isEmpty())
        throw UserError(QCoreApplication::translate("TForm1", "找不到模板 (starters)：%1")
                            .arg(QDir::toNativeSeparators(dir))
                            .toStdU16String());
    StarterChooser chooser(starters, this);
    if (chooser.exec() != QDialog::Accepted || chooser.Chosen() < 0) return;
    OpenStarter(starters[chooser.Chosen()]);
}

void TForm1::OpenStarter(const Starter& starter) {
    const QString text = starter.Text();
    if (editor_->TextLength() > 0 && !platform_.questionBox.AskYesNo(QCoreApplication::translate(
                                         "TForm1", "编辑器中的代码将被模板替换。是否继续?")))
        return;
    editor_->OpenText(text);
    // A new project: nothing saved yet, so the first save asks for a folder.
    saveState_.SetPagePath(QString());
    saveState_.SetFolder(QString());
    saveState_.SetNextSaveWithoutBreak(false);
}

void TForm1::SetStartersDir(const QString& dir) {
    startersDir_ = dir;
}

void TForm1::OpenProject(const QString& path) {
    RunClick([this, path] { Proj().OpenProjectAt(path); });
}

void TForm1::createLivePreview() {
    livePage_ = std::make_unique<ProjectPage>(*project_);
    live_ = std::make_unique<LivePreview>(*livePage_);
    connect(editor_, &CodeEditor::Changed, live_.get(), &LivePreview::Changed);
    // The page's files come from the project folder once there is one.
    connect(&saveState_, &SaveState::Changed, live_.get(), &LivePreview::Changed);
}

// The page check: its count in the top panel between the category buttons and the tools button,
// its marks in the editor. Swatches from the framework's style sheet a save copies.
void TForm1::createProblemBar() {
    problemBar_ = new ProblemBar(
        *editor_, topPanel_, QRect(450, 18, 235, 42), this,
        [this] { return saveState_.NextSaveKind(); },
        SwatchesFromCssDir(QDir(ToolsHtmlDir()).filePath(QStringLiteral("css"))));
}

// A folder or an index.html dropped anywhere on the window, the editor included (which would
// otherwise take the file's address as text).
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // Tab and Shift+Tab indent in the editor; Ctrl+Tab and Ctrl+Shift+Tab move on from it, so the
    // keyboard never stays caught there.
    if (watched == editor_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && (key->modifiers() & Qt::ControlModifier)) {
            const bool back =
                key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            focusNextPrevChild(!back);
            return true;
        }
    }
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDropEvent*>(event);
        if (!DroppedPath(drag->mimeData()).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DroppedPath(drop->mimeData());
        if (!path.isEmpty()) {
            drop->acceptProposedAction();
            // After the drop has ended: the questions and error boxes are modal.
            QTimer::singleShot(0, this, [this, path] { OpenProject(path); });
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::OnClick(QAbstractButton* button, std::function<void()> action) {
    connect(button, &QAbstractButton::clicked, this,
            [this, action = std::move(action)] { RunClick(action); });
}

void TForm1::OnClick(QAction* item, std::function<void()> action) {
    connect(item, &QAction::triggered, this,
            [this, action = std::move(action)] { RunClick(action); });
}

void TForm1::RunClick(const std::function<void()>& action) noexcept {
    RunGuarded(&platform_.errorBox, action);
}

int TForm1::CurrentPalettePage() const {
    return paletteStack_->currentIndex();
}

int TForm1::CurrentPropertyPage() const {
    const QWidget* shown = propertyStack_->currentWidget();
    for (std::size_t i = 0; i < propertyScrollAreas_.size(); ++i)
        if (propertyScrollAreas_[i] && propertyScrollAreas_[i] == shown) return int(i);
    return -1;
}

PropertyPage& TForm1::PropertyPageAt(int index) {
    if (index < 0 || index >= int(propertyPages_.size()))
        throw std::out_of_range("no property page " + std::to_string(index));
    if (PropertyPage* built = propertyPages_[index]) return *built;
    const PageTable& table = *Pages()[std::size_t(index)];

    auto* page = new PropertyPage(table);
    // A page taller than the panel (a small window) scrolls instead of hiding its buttons.
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(page);
    propertyStack_->addWidget(scroll);
    for (std::size_t b = 0; b < page->Buttons().size(); ++b)
        OnClick(page->Buttons()[b], [this, index, b] { InsertFromPage(index, b); });
    // Keyboard order: the palette, then this page top to bottom, then the editor.
    const QList<QToolButton*> lastSheet =
        paletteStack_->widget(paletteStack_->count() - 1)->findChildren<QToolButton*>();
    QWidget* previous = lastSheet.isEmpty() ? toolsButton_ : lastSheet.last();
    for (QWidget* w : page->TabChain()) {
        setTabOrder(previous, w);
        previous = w;
    }
    setTabOrder(previous, editor_);
    propertyPages_[index] = page;
    propertyScrollAreas_[index] = scroll;
    return *page;
}

void TForm1::ShowPalettePage(int index) {
    paletteStack_->setCurrentIndex(index);
}

void TForm1::ShowPropertyPage(int index) {
    PropertyPageAt(index);
    propertyStack_->setCurrentWidget(propertyScrollAreas_[index]);
}

void TForm1::InsertFromPage(int index, std::size_t button) {
    const PropertyPage& page = PropertyPageAt(index);
    const Snippet snippet = page.Table().buttons.at(button).build(page.Values());
    InsertSnippet(*editor_, QString::fromStdU16String(snippet));
    problemBar_->Inserted();
}

}  // namespace tarnwick
