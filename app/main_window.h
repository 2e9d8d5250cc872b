// The main window TForm1 (instance Form1): top panel with category buttons, tools menu and
// palette; left panel with the property pages; the code editor filling the rest. Every user action
// is one handler named after its control, run inside the one error guard.
#pragma once

#include <QMainWindow>
#include <array>
#include <string_view>

#include "platform.h"

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace tarnwick {

class CodeEditor;
class PropertyPage;
class TopPanel;

inline constexpr char kApplicationTitle[] = "Tarnwick V0.1";

// Makes kApplicationTitle the application's display name, the title of every message box.
void SetApplicationTitle();

class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    // `platform` must outlive the window; its members may be filled in after construction.
    explicit TForm1(const Platform& platform, QWidget* parent = nullptr);
    ~TForm1() override;

    // The window caption: the application title, two blanks and an advertisement.
    static QString Caption();

    CodeEditor& Editor() { return *SynMemo1; }

    // The property page shown (0..22), or -1 while none is.
    int CurrentPropertyPage() const;
    // The palette page shown (0..2).
    int CurrentPalettePage() const;

    // The property page widget, built on first use.
    PropertyPage& PropertyPageAt(int index);

    using Handler = void (TForm1::*)();
    // The handler of a control by its designer name, or nullptr.
    static Handler HandlerOf(std::string_view control);

    // Category buttons: show a palette page.
    void sBitBtn1Click();
    void sBitBtn2Click();
    void sBitBtn3Click();

    // Palette buttons: show a property page.
    void sSpeedButton1Click();
    void sSpeedButton2Click();
    void sSpeedButton3Click();
    void sSpeedButton4Click();
    void sSpeedButton5Click();
    void sSpeedButton6Click();
    void sSpeedButton7Click();
    void sSpeedButton8Click();
    void sSpeedButton9Click();
    void sSpeedButton10Click();
    void sSpeedButton11Click();
    void sSpeedButton12Click();
    void sSpeedButton13Click();
    void sSpeedButton14Click();
    void sSpeedButton15Click();
    void sSpeedButton16Click();
    void sSpeedButton17Click();
    void sSpeedButton18Click();
    void sSpeedButton19Click();
    void sSpeedButton20Click();
    void sSpeedButton21Click();
    void sSpeedButton22Click();
    void sSpeedButton24Click();

    // Insert and add-item buttons: read the page, run the builder, insert the snippet.
    void sBitBtn4Click();
    void sBitBtn5Click();
    void sBitBtn6Click();
    void sBitBtn7Click();
    void sBitBtn8Click();
    void sBitBtn9Click();
    void sBitBtn10Click();
    void sBitBtn11Click();
    void sBitBtn12Click();
    void sBitBtn13Click();
    void sBitBtn14Click();
    void sBitBtn15Click();
    void sBitBtn16Click();
    void sBitBtn17Click();
    void sBitBtn18Click();
    void sBitBtn19Click();
    void sBitBtn20Click();
    void sBitBtn21Click();
    void sBitBtn22Click();
    void sBitBtn23Click();
    void sBitBtn24Click();
    void sBitBtn25Click();
    void sBitBtn26Click();
    void sBitBtn27Click();
    void sBitBtn28Click();
    void sBitBtn29Click();
    void sBitBtn30Click();
    void sBitBtn31Click();
    void sBitBtn32Click();
    void sBitBtn33Click();

    // Tools menu.
    void N1Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void N5Click();

  private:
    void createTopPanel();
    void createPalette();
    void createPropertyPanel();
    void createEditor();
    void createToolsMenu();
    void createHiddenFields();

    // Wires `control` (a button or menu item) to the handler named after it, inside the guard.
    void Connect(QObject* control);
    void RunHandler(Handler handler) noexcept;

    void ShowPalettePage(int index);
    void ShowPropertyPage(int index);
    // The one handler rule of the insert and add-item buttons.
    void RunBuilderButton(std::string_view control);

    const Platform& platform_;

    TopPanel* sPanel2 = nullptr;
    std::array<QPushButton*, 3> categoryButtons_{};
    QToolButton* sSpeedButton23 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    std::array<QAction*, 5> menuItems_{};  // N1..N5
    QStackedWidget* sPageControl1 = nullptr;
    QWidget* sPanel1 = nullptr;
    QStackedWidget* sPageControl2 = nullptr;
    QWidget* noPropertyPage_ = nullptr;
    std::array<PropertyPage*, 23> propertyPages_{};
    std::array<QWidget*, 23> propertyScrolls_{};  // the scroll area holding each built page
    QWidget* sPanel3 = nullptr;
    CodeEditor* SynMemo1 = nullptr;
    // Save state of the tools menu's save and preview commands: the page path and folder.
    QLineEdit* sEdit3 = nullptr;
    QLineEdit* sEdit4 = nullptr;
};

}  // namespace tarnwick
