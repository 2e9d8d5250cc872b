#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <stdexcept>
#include <string>

#include "code_editor.h"
#include "document_output.h"
#include "error_guard.h"
#include "insert_snippet.h"
#include "palette.h"
#include "program_files.h"
#include "property_page.h"
#include "registry.h"

namespace tarnwick {

namespace {

QString Q(std::u16string_view text) {
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}
QString Q(std::string_view name) {
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

struct NamedHandler {
    std::string_view control;
    TForm1::Handler handler;
};

// Every control that has a click handler, with its handler. The property pages' buttons are
// created from the page tables and find their handler here by name.
constexpr NamedHandler kHandlers[] = {
    {"sBitBtn1", &TForm1::sBitBtn1Click},
    {"sBitBtn2", &TForm1::sBitBtn2Click},
    {"sBitBtn3", &TForm1::sBitBtn3Click},
    {"sSpeedButton1", &TForm1::sSpeedButton1Click},
    {"sSpeedButton2", &TForm1::sSpeedButton2Click},
    {"sSpeedButton3", &TForm1::sSpeedButton3Click},
    {"sSpeedButton4", &TForm1::sSpeedButton4Click},
    {"sSpeedButton5", &TForm1::sSpeedButton5Click},
    {"sSpeedButton6", &TForm1::sSpeedButton6Click},
    {"sSpeedButton7", &TForm1::sSpeedButton7Click},
    {"sSpeedButton8", &TForm1::sSpeedButton8Click},
    {"sSpeedButton9", &TForm1::sSpeedButton9Click},
    {"sSpeedButton10", &TForm1::sSpeedButton10Click},
    {"sSpeedButton11", &TForm1::sSpeedButton11Click},
    {"sSpeedButton12", &TForm1::sSpeedButton12Click},
    {"sSpeedButton13", &TForm1::sSpeedButton13Click},
    {"sSpeedButton14", &TForm1::sSpeedButton14Click},
    {"sSpeedButton15", &TForm1::sSpeedButton15Click},
    {"sSpeedButton16", &TForm1::sSpeedButton16Click},
    {"sSpeedButton17", &TForm1::sSpeedButton17Click},
    {"sSpeedButton18", &TForm1::sSpeedButton18Click},
    {"sSpeedButton19", &TForm1::sSpeedButton19Click},
    {"sSpeedButton20", &TForm1::sSpeedButton20Click},
    {"sSpeedButton21", &TForm1::sSpeedButton21Click},
    {"sSpeedButton22", &TForm1::sSpeedButton22Click},
    {"sSpeedButton24", &TForm1::sSpeedButton24Click},
    {"sBitBtn4", &TForm1::sBitBtn4Click},
    {"sBitBtn5", &TForm1::sBitBtn5Click},
    {"sBitBtn6", &TForm1::sBitBtn6Click},
    {"sBitBtn7", &TForm1::sBitBtn7Click},
    {"sBitBtn8", &TForm1::sBitBtn8Click},
    {"sBitBtn9", &TForm1::sBitBtn9Click},
    {"sBitBtn10", &TForm1::sBitBtn10Click},
    {"sBitBtn11", &TForm1::sBitBtn11Click},
    {"sBitBtn12", &TForm1::sBitBtn12Click},
    {"sBitBtn13", &TForm1::sBitBtn13Click},
    {"sBitBtn14", &TForm1::sBitBtn14Click},
    {"sBitBtn15", &TForm1::sBitBtn15Click},
    {"sBitBtn16", &TForm1::sBitBtn16Click},
    {"sBitBtn17", &TForm1::sBitBtn17Click},
    {"sBitBtn18", &TForm1::sBitBtn18Click},
    {"sBitBtn19", &TForm1::sBitBtn19Click},
    {"sBitBtn20", &TForm1::sBitBtn20Click},
    {"sBitBtn21", &TForm1::sBitBtn21Click},
    {"sBitBtn22", &TForm1::sBitBtn22Click},
    {"sBitBtn23", &TForm1::sBitBtn23Click},
    {"sBitBtn24", &TForm1::sBitBtn24Click},
    {"sBitBtn25", &TForm1::sBitBtn25Click},
    {"sBitBtn26", &TForm1::sBitBtn26Click},
    {"sBitBtn27", &TForm1::sBitBtn27Click},
    {"sBitBtn28", &TForm1::sBitBtn28Click},
    {"sBitBtn29", &TForm1::sBitBtn29Click},
    {"sBitBtn30", &TForm1::sBitBtn30Click},
    {"sBitBtn31", &TForm1::sBitBtn31Click},
    {"sBitBtn32", &TForm1::sBitBtn32Click},
    {"sBitBtn33", &TForm1::sBitBtn33Click},
    {"N1", &TForm1::N1Click},
    {"N2", &TForm1::N2Click},
    {"N3", &TForm1::N3Click},
    {"N4", &TForm1::N4Click},
    {"N5", &TForm1::N5Click},
};

struct MenuItemSpec {
    std::string_view control;
    std::u16string_view caption;
};

constexpr MenuItemSpec kToolsMenu[] = {
    {"N1", u"预览效果"}, {"N2", u"保存文件"}, {"N3", u"复制代码"},
    {"N4", u"清空内容"}, {"N5", u"关于软件"},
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
    : QMainWindow(parent), platform_(platform) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Caption());
    QFont font;
    // Tahoma where it exists; metric-compatible Latin and a CJK face where it does not.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("WenQuanYi Micro Hei")});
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
    createHiddenFields();

    auto* rows = new QVBoxLayout(central);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->addWidget(sPanel2);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(0);
    columns->addWidget(sPanel1);
    columns->addWidget(sPanel3, 1);
    rows->addLayout(columns, 1);

    resize(kDesignClientWidth, 560);
}

TForm1::~TForm1() = default;

QString TForm1::Caption() {
    return QStringLiteral("%1  jQuery Mobile 移动网页代码助手")
        .arg(QLatin1String(kApplicationTitle));
}

void TForm1::createTopPanel() {
    sPanel2 = new TopPanel(centralWidget());
    sPanel2->setObjectName(QStringLiteral("sPanel2"));
    sPanel2->setFixedHeight(kTopPanelHeight);

    std::size_t i = 0;
    for (const CategoryButtonSpec& spec : CategoryButtons()) {
        auto* button = new QPushButton(Q(spec.caption), sPanel2);
        button->setObjectName(Q(spec.control));
        button->setGeometry(spec.x, 18, 115, 42);
        button->setIcon(OutlineIcon(spec.icon, PaletteColour(int(i))));
        button->setIconSize(QSize(kCategoryIconSide, kCategoryIconSide));
        button->setCursor(Qt::PointingHandCursor);
        button->setAccessibleName(Q(spec.caption));
        Connect(button);
        categoryButtons_[i++] = button;
    }

    sSpeedButton23 = new QToolButton(sPanel2);
    sSpeedButton23->setObjectName(QStringLiteral("sSpeedButton23"));
    sSpeedButton23->setGeometry(697, 17, 81, 41);
    sSpeedButton23->setToolButtonStyle(Qt::ToolButtonIconOnly);
    sSpeedButton23->setIcon(OutlineIcon("tools", PaletteColour(-1)));
    sSpeedButton23->setIconSize(QSize(kPaletteIconSide, kPaletteIconSide));
    sSpeedButton23->setPopupMode(QToolButton::InstantPopup);
    sSpeedButton23->setCursor(Qt::PointingHandCursor);
    sSpeedButton23->setAccessibleName(QStringLiteral("工具"));
    sSpeedButton23->setToolTip(QStringLiteral("工具"));
    sPanel2->SetToolsButton(sSpeedButton23);
}

void TForm1::createPalette() {
    sPageControl1 = new QStackedWidget(sPanel2);
    sPageControl1->setObjectName(QStringLiteral("sPageControl1"));
    sPageControl1->setGeometry(0, kTopPanelHeight - kPaletteHeight, kDesignClientWidth,
                               kPaletteHeight);
    sPanel2->SetPalette(sPageControl1);

    std::array<PaletteSheet*, 3> sheets{};
    for (int page = 0; page < 3; ++page) {
        sheets[page] = new PaletteSheet;
        sheets[page]->setObjectName(QStringLiteral("sTabSheet%1").arg(page + 1));
        sPageControl1->addWidget(sheets[page]);
    }
    for (const PaletteButtonSpec& spec : PaletteButtons()) {
        auto* button = new QToolButton;
        button->setObjectName(Q(spec.control));
        button->setText(Q(spec.caption));
        button->setToolTip(Q(spec.hint));
        button->setAccessibleName(Q(spec.caption));
        button->setAccessibleDescription(Q(spec.hint));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIcon(OutlineIcon(spec.icon, PaletteColour(spec.palettePage)));
        button->setIconSize(QSize(kPaletteIconSide, kPaletteIconSide));
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        sheets[spec.palettePage]->AddButton(button, spec.x);
        Connect(button);
    }
    sPageControl1->setCurrentIndex(0);
}

void TForm1::createPropertyPanel() {
    sPanel1 = new QWidget(centralWidget());
    sPanel1->setObjectName(QStringLiteral("sPanel1"));
    sPanel1->setFixedWidth(kLeftPanelWidth);
    auto* layout = new QVBoxLayout(sPanel1);
    layout->setContentsMargins(0, 0, 0, 0);

    sPageControl2 = new QStackedWidget(sPanel1);
    sPageControl2->setObjectName(QStringLiteral("sPageControl2"));
    // Until a palette button is clicked the panel is empty. The pages themselves are built the
    // first time they are shown, so start-up does not wait for 23 pages nobody looked at yet.
    noPropertyPage_ = new QWidget;
    sPageControl2->addWidget(noPropertyPage_);
    layout->addWidget(sPageControl2);
}

void TForm1::createEditor() {
    sPanel3 = new QWidget(centralWidget());
    sPanel3->setObjectName(QStringLiteral("sPanel3"));
    auto* layout = new QVBoxLayout(sPanel3);
    layout->setContentsMargins(0, 0, 0, 0);
    SynMemo1 = new CodeEditor(sPanel3);
    SynMemo1->setObjectName(QStringLiteral("SynMemo1"));
    SynMemo1->setAccessibleName(QStringLiteral("代码编辑器"));
    layout->addWidget(SynMemo1);
}

void TForm1::createToolsMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    std::size_t i = 0;
    for (const MenuItemSpec& spec : kToolsMenu) {
        QAction* item = PopupMenu1->addAction(Q(spec.caption));
        item->setObjectName(Q(spec.control));
        Connect(item);
        menuItems_[i++] = item;
    }
    sSpeedButton23->setMenu(PopupMenu1);
}

void TForm1::createHiddenFields() {
    sEdit3 = new QLineEdit(centralWidget());
    sEdit3->setObjectName(QStringLiteral("sEdit3"));
    sEdit3->hide();
    sEdit4 = new QLineEdit(centralWidget());
    sEdit4->setObjectName(QStringLiteral("sEdit4"));
    sEdit4->hide();
}

TForm1::Handler TForm1::HandlerOf(std::string_view control) {
    for (const NamedHandler& h : kHandlers)
        if (h.control == control) return h.handler;
    return nullptr;
}

void TForm1::Connect(QObject* control) {
    const Handler handler = HandlerOf(control->objectName().toStdString());
    if (!handler) return;
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        connect(button, &QAbstractButton::clicked, this, [this, handler] { RunHandler(handler); });
    else if (auto* action = qobject_cast<QAction*>(control))
        connect(action, &QAction::triggered, this, [this, handler] { RunHandler(handler); });
}

void TForm1::RunHandler(Handler handler) noexcept {
    RunGuarded(platform_.errorBox, [this, handler] { (this->*handler)(); });
}

int TForm1::CurrentPalettePage() const {
    return sPageControl1->currentIndex();
}

int TForm1::CurrentPropertyPage() const {
    const QWidget* shown = sPageControl2->currentWidget();
    for (std::size_t i = 0; i < propertyScrolls_.size(); ++i)
        if (propertyScrolls_[i] && propertyScrolls_[i] == shown) return int(i);
    return -1;
}

PropertyPage& TForm1::PropertyPageAt(int index) {
    if (index < 0 || index >= int(propertyPages_.size()))
        throw std::out_of_range("no property page " + std::to_string(index));
    if (PropertyPage* built = propertyPages_[index]) return *built;
    const PageTable* table = nullptr;
    for (const PageTable* page : Pages())
        if (page->index == index) table = page;
    if (!table) throw std::out_of_range("no property page " + std::to_string(index));

    auto* page = new PropertyPage(*table);
    // A page taller than the panel (a small window) scrolls instead of hiding its buttons.
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(page);
    sPageControl2->addWidget(scroll);
    for (QAbstractButton* button : page->Buttons()) Connect(button);
    // Keyboard order: the palette, then this page top to bottom, then the editor.
    const QList<QToolButton*> lastSheet = sPageControl1->widget(2)->findChildren<QToolButton*>();
    QWidget* previous = lastSheet.isEmpty() ? sSpeedButton23 : lastSheet.last();
    for (QWidget* w : page->TabChain()) {
        setTabOrder(previous, w);
        previous = w;
    }
    setTabOrder(previous, SynMemo1);
    propertyPages_[index] = page;
    propertyScrolls_[index] = scroll;
    return *page;
}

void TForm1::ShowPalettePage(int index) {
    sPageControl1->setCurrentIndex(index);
}

void TForm1::ShowPropertyPage(int index) {
    PropertyPageAt(index);
    sPageControl2->setCurrentWidget(propertyScrolls_[index]);
}

void TForm1::RunBuilderButton(std::string_view control) {
    for (const PageTable* page : Pages()) {
        for (const ButtonSpec& button : page->buttons) {
            if (button.control != control) continue;
            const BuilderEntry* builder = FindBuilder(button.builder);
            if (!builder) throw std::logic_error("no builder " + std::string(button.builder));
            const Snippet snippet = builder->build(PropertyPageAt(page->index).Values());
            InsertSnippet(*SynMemo1, QString::fromStdU16String(snippet));
            return;
        }
    }
    throw std::logic_error("no property page holds " + std::string(control));
}

void TForm1::sBitBtn1Click() {
    ShowPalettePage(0);
}
void TForm1::sBitBtn2Click() {
    ShowPalettePage(1);
}
void TForm1::sBitBtn3Click() {
    ShowPalettePage(2);
}

void TForm1::sSpeedButton24Click() {
    ShowPropertyPage(22);
}
void TForm1::sSpeedButton4Click() {
    ShowPropertyPage(0);
}
void TForm1::sSpeedButton6Click() {
    ShowPropertyPage(2);
}
void TForm1::sSpeedButton5Click() {
    ShowPropertyPage(1);
}
void TForm1::sSpeedButton7Click() {
    ShowPropertyPage(3);
}
void TForm1::sSpeedButton8Click() {
    ShowPropertyPage(4);
}
void TForm1::sSpeedButton9Click() {
    ShowPropertyPage(5);
}
void TForm1::sSpeedButton1Click() {
    ShowPropertyPage(6);
}
void TForm1::sSpeedButton2Click() {
    ShowPropertyPage(7);
}
void TForm1::sSpeedButton3Click() {
    ShowPropertyPage(8);
}
void TForm1::sSpeedButton12Click() {
    ShowPropertyPage(9);
}
void TForm1::sSpeedButton11Click() {
    ShowPropertyPage(10);
}
void TForm1::sSpeedButton10Click() {
    ShowPropertyPage(11);
}
void TForm1::sSpeedButton13Click() {
    ShowPropertyPage(12);
}
void TForm1::sSpeedButton14Click() {
    ShowPropertyPage(13);
}
void TForm1::sSpeedButton15Click() {
    ShowPropertyPage(14);
}
void TForm1::sSpeedButton16Click() {
    ShowPropertyPage(15);
}
void TForm1::sSpeedButton17Click() {
    ShowPropertyPage(16);
}
void TForm1::sSpeedButton18Click() {
    ShowPropertyPage(17);
}
void TForm1::sSpeedButton19Click() {
    ShowPropertyPage(18);
}
void TForm1::sSpeedButton20Click() {
    ShowPropertyPage(19);
}
void TForm1::sSpeedButton21Click() {
    ShowPropertyPage(20);
}
void TForm1::sSpeedButton22Click() {
    ShowPropertyPage(21);
}

void TForm1::sBitBtn4Click() {
    RunBuilderButton("sBitBtn4");
}
void TForm1::sBitBtn5Click() {
    RunBuilderButton("sBitBtn5");
}
void TForm1::sBitBtn6Click() {
    RunBuilderButton("sBitBtn6");
}
void TForm1::sBitBtn7Click() {
    RunBuilderButton("sBitBtn7");
}
void TForm1::sBitBtn8Click() {
    RunBuilderButton("sBitBtn8");
}
void TForm1::sBitBtn9Click() {
    RunBuilderButton("sBitBtn9");
}
void TForm1::sBitBtn10Click() {
    RunBuilderButton("sBitBtn10");
}
void TForm1::sBitBtn11Click() {
    RunBuilderButton("sBitBtn11");
}
void TForm1::sBitBtn12Click() {
    RunBuilderButton("sBitBtn12");
}
void TForm1::sBitBtn13Click() {
    RunBuilderButton("sBitBtn13");
}
void TForm1::sBitBtn14Click() {
    RunBuilderButton("sBitBtn14");
}
void TForm1::sBitBtn15Click() {
    RunBuilderButton("sBitBtn15");
}
void TForm1::sBitBtn16Click() {
    RunBuilderButton("sBitBtn16");
}
void TForm1::sBitBtn17Click() {
    RunBuilderButton("sBitBtn17");
}
void TForm1::sBitBtn18Click() {
    RunBuilderButton("sBitBtn18");
}
void TForm1::sBitBtn19Click() {
    RunBuilderButton("sBitBtn19");
}
void TForm1::sBitBtn20Click() {
    RunBuilderButton("sBitBtn20");
}
void TForm1::sBitBtn21Click() {
    RunBuilderButton("sBitBtn21");
}
void TForm1::sBitBtn22Click() {
    RunBuilderButton("sBitBtn22");
}
void TForm1::sBitBtn23Click() {
    RunBuilderButton("sBitBtn23");
}
void TForm1::sBitBtn24Click() {
    RunBuilderButton("sBitBtn24");
}
void TForm1::sBitBtn25Click() {
    RunBuilderButton("sBitBtn25");
}
void TForm1::sBitBtn26Click() {
    RunBuilderButton("sBitBtn26");
}
void TForm1::sBitBtn27Click() {
    RunBuilderButton("sBitBtn27");
}
void TForm1::sBitBtn28Click() {
    RunBuilderButton("sBitBtn28");
}
void TForm1::sBitBtn29Click() {
    RunBuilderButton("sBitBtn29");
}
void TForm1::sBitBtn30Click() {
    RunBuilderButton("sBitBtn30");
}
void TForm1::sBitBtn31Click() {
    RunBuilderButton("sBitBtn31");
}
void TForm1::sBitBtn32Click() {
    RunBuilderButton("sBitBtn32");
}
void TForm1::sBitBtn33Click() {
    RunBuilderButton("sBitBtn33");
}

namespace {

// Runs one of the tools menu's commands over the editor and the save state in sEdit3/sEdit4,
// with the framework files beside the program or installed with it. DocumentOutput keeps no state
// of its own, so one is made per click.
void RunDocumentCommand(CodeEditor& editor, QLineEdit* pagePath, QLineEdit* folder,
                        const Platform& platform, void (DocumentOutput::*command)()) {
    LineEditSaveFields fields(pagePath, folder);
    DocumentOutput output(editor, fields, platform, ProgramFiles().ToolsHtmlDir());
    (output.*command)();
}

}  // namespace

void TForm1::N1Click() {
    RunDocumentCommand(*SynMemo1, sEdit3, sEdit4, platform_, &DocumentOutput::Preview);
}
void TForm1::N2Click() {
    RunDocumentCommand(*SynMemo1, sEdit3, sEdit4, platform_, &DocumentOutput::Save);
}
void TForm1::N3Click() {
    RunDocumentCommand(*SynMemo1, sEdit3, sEdit4, platform_, &DocumentOutput::Copy);
}
void TForm1::N4Click() {
    RunDocumentCommand(*SynMemo1, sEdit3, sEdit4, platform_, &DocumentOutput::Clear);
}
void TForm1::N5Click() {
    RunDocumentCommand(*SynMemo1, sEdit3, sEdit4, platform_, &DocumentOutput::About);
}

}  // namespace tarnwick
