// The top panel: the category buttons, the tools button and the palette of widget kinds (whose
// buttons come from the page tables). Placement is the window's layout, pixel positions at the
// initial client width, kept so that saved expectations and screen readers find the controls
// where they were; what moves on resizing is kept here too.
#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

class QAbstractButton;

namespace tarnwick {

// Client width the positions below were laid out for.
inline constexpr int kDesignClientWidth = 799;
inline constexpr int kTopPanelHeight = 153;
inline constexpr int kPaletteHeight = 80;
inline constexpr int kLeftPanelWidth = 240;

// A category button shows one page of the palette: the first button the first page, and so on.
struct CategoryButtonRow {
    std::string_view control;  // sBitBtn1..3
    std::u16string_view caption;
    int x;                  // at y = 18, 115 x 42
    std::string_view icon;  // outline icon name
};

std::span<const CategoryButtonRow> CategoryButtons();

// The colour of each palette page's pictures (and of its category button's picture).
QColor PaletteColour(int palettePage);

// An outline icon from the embedded set, drawn in `colour` through QtSvg. Null when the icon is
// not embedded.
QIcon OutlineIcon(std::string_view name, const QColor& colour);

// One page of the palette. Its buttons are anchored to the top edge only: when the page's width
// changes, each keeps its centre at the same fraction of the width.
class PaletteSheet : public QWidget {
  public:
    explicit PaletteSheet(QWidget* parent = nullptr);
    // Places `button` with its left edge at `designX` for the design width.
    void AddButton(QAbstractButton* button, int designX);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Place(QAbstractButton* button, double centreFraction, int width);
    std::vector<std::pair<QAbstractButton*, double>> buttons_;
};

// The top panel: fixed-position category buttons, the tools button anchored to the top-right
// corner, and the palette along the bottom edge at full width.
class TopPanel : public QWidget {
  public:
    explicit TopPanel(QWidget* parent = nullptr);
    // Places `button` at its start in the top-right corner; it keeps its margin to the right edge.
    void SetToolsButton(QWidget* button);
    void SetPalette(QWidget* palette) { palette_ = palette; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QWidget* tools_ = nullptr;
    QWidget* palette_ = nullptr;
};

}  // namespace tarnwick
