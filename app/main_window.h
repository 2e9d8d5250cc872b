// The main window TForm1 (instance Form1): top panel with category buttons, tools menu and
// palette; left panel with the property pages; the code editor filling the rest. The window is
// wired from its tables: the category buttons' and the tools menu's here in app/, the palette
// buttons' and the property pages' from the page tables in snippets/. Every click runs inside the
// one error guard. Controls carry the names of the window's layout (sBitBtn1, SynMemo1, ...) as
// object names, kept so that saved expectations and screen readers find the same controls.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

#include "platform/platform.h"
#include "platform/starters.h"
#include "project/save_state.h"
#include "project/session_store.h"

class QAbstractButton;
class QAction;
class QMenu;
class QStackedWidget;
class QToolButton;

namespace tarnwick {

class CodeEditor;
class EditorSearch;
class FindBar;
class GoToLineBar;
class HiddenSaveFields;
class Project;
class LivePreview;
class PageSource;
class RecentProjects;
class ProblemBar;
class PropertyPage;
class TopPanel;

inline constexpr char kApplicationTitle[] = "Tarnwick V0.1";

// Makes kApplicationTitle the application's display name, the title of every message box.
void SetApplicationTitle();

class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    // `platform` must outlive the window.
    explicit TForm1(const Platform& platform, QWidget* parent = nullptr);
    ~TForm1() override;

    // The window caption: the application title, two blanks and an advertisement.
    static QString Caption();

    CodeEditor& Editor() { return *editor_; }

    // The property page shown, or -1 while none is.
    int CurrentPropertyPage() const;
    // The palette page shown (one per category button).
    int CurrentPalettePage() const;

    // The property page widget, built on first use.
    PropertyPage& PropertyPageAt(int index);

    // Opens a project folder, or the folder of its index.html (the command line, a drop), inside
    // the guard like a click.
    void OpenProject(const QString& path);

    LivePreview& Live() { return *live_; }
    ProblemBar& Problems() { return *problemBar_; }

    // The editor text differs from the page last saved or opened (or nothing was saved yet and the
    // editor is not empty). The caption carries a marker while it does.
    bool Unsaved() const;
    // The kept session: what the editor and the save target hold now, and putting that back.
    SessionData SessionSnapshot() const;
    void RestoreSession(const SessionData& data);

    // The tools menu's commands, each run inside the guard by its menu item.
    void N1Click();  // preview
    void N2Click();  // save
    void N3Click();  // copy
    void N4Click();  // clear
    void N5Click();  // about
    void N6Click();  // live preview
    void N7Click();  // open a project
    void N9Click();  // a new project from a starter

    // Puts a starter's text into the editor (asking first over a non-empty editor) as a new
    // project: nothing saved, so the first save asks for a folder.
    void OpenStarter(const Starter& starter);
    // Where N9Click looks for the starters; by default beside the program or where installed.
    void SetStartersDir(const QString& dir);

    // The find and replace bar under the editor, find next / previous (with the bar open or
    // closed), and the go-to-line field.
    void OpenFind();
    void OpenReplace();
    void FindNext();
    void FindPrevious();
    void OpenGoToLine();

  signals:
    // The save target or the unsaved state changed without the text changing (a save, a project
    // opened): the kept session has news.
    void SessionStateChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createTopPanel();
    void createPalette();
    void createPropertyPanel();
    void createEditor();
    void createToolsMenu();
    void createRecentMenu();
    void createLivePreview();
    void createProblemBar();
    void FillRecentMenu();
    void UpdateCaption();

    // The project of this window's editor and save state.
    Project& Proj();

    // The one way a control acts: `action` runs on each click (or menu choice), inside the guard.
    void OnClick(QAbstractButton* button, std::function<void()> action);
    void OnClick(QAction* item, std::function<void()> action);
    void RunClick(const std::function<void()>& action) noexcept;

    void ShowPalettePage(int index);
    void ShowPropertyPage(int index);
    // What an insert or add button does: its builder over the page's fields, into the editor.
    void InsertFromPage(int index, std::size_t button);

    const Platform& platform_;

    TopPanel* topPanel_ = nullptr;
    QToolButton* toolsButton_ = nullptr;
    QMenu* toolsMenu_ = nullptr;
    QStackedWidget* paletteStack_ = nullptr;
    QWidget* propertyPanel_ = nullptr;
    QStackedWidget* propertyStack_ = nullptr;
    std::vector<PropertyPage*> propertyPages_;   // by page number; null until first shown
    std::vector<QWidget*> propertyScrollAreas_;  // the scroll area holding each built page
    QWidget* editorPanel_ = nullptr;
    CodeEditor* editor_ = nullptr;
    EditorSearch* search_ = nullptr;  // child of the editor
    FindBar* findBar_ = nullptr;
    GoToLineBar* goToLineBar_ = nullptr;
    // The save state of the tools menu's save and preview commands, and its view.
    SaveState saveState_;
    std::unique_ptr<HiddenSaveFields> saveFields_;
    QMenu* recentMenu_ = nullptr;
    std::unique_ptr<PageSource> livePage_;  // what live_ shows
    std::unique_ptr<LivePreview> live_;
    ProblemBar* problemBar_ = nullptr;  // child of the window
    std::unique_ptr<RecentProjects> recent_;
    std::unique_ptr<Project> project_;
    QString startersDir_;
};

}  // namespace tarnwick
