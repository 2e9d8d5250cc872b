/*
 * Supplies the category button table, a colour per category, single-colour outline icons from SVG
 * resources, and two widgets that keep buttons placed as the window width changes. PaletteSheet
 * stores each button's centre as a fraction of the design width and re-places every button on each
 * resize, so buttons spread in proportion. TopPanel keeps the tools button at its design right
 * margin and stretches the palette across the panel's bottom. Icons render only when a size is
 * first asked for and go to QPixmapCache, keyed by name, colour, pixel size and scale.
 */
#include "app/palette.h"

#include <QAbstractButton>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QResizeEvent>
#include <QSvgRenderer>
#include <cmath>

#include "snippets/page_table.h"

namespace tarnwick {

namespace {

constexpr int kPaletteButtonWidth = 75;
constexpr int kPaletteButtonHeight = 56;
constexpr int kPaletteButtonY = 7;
constexpr QRect kToolsButtonAtStart{697, 17, 81, 41};

// Row order gives the category index that selects the palette page and the colour; the number is
// the button's x in the top panel.
constexpr CategoryButtonRow kCategoryButtons[] = {
    {"sBitBtn1", TARNWICK_TRANSLATE_NOOP("TForm1", "Page 页面"), 24, "app-window"},
    {"sBitBtn2", TARNWICK_TRANSLATE_NOOP("TForm1", "Content内容"), 171, "article"},
    {"sBitBtn3", TARNWICK_TRANSLATE_NOOP("TForm1", "Form 表单"), 319, "clipboard-list"},
};

// An outline icon drawn in one colour, rendered only when a size of it is first asked for: the
// palette shows one page of pictures at a time, and start-up should not draw the hidden ones.
// Rendered pictures go to the application's pixmap cache, shared by every window.
class TintedSvgEngine : public QIconEngine {
  public:
    TintedSvgEngine(QString name, QByteArray svg, QColor colour)
        : name_(std::move(name)), svg_(std::move(svg)), colour_(colour) {}

    QIconEngine* clone() const override { return new TintedSvgEngine(name_, svg_, colour_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, QIcon::Off, 1.0));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        const QSize pixels = size * scale;
        // The set draws with stroke="currentColor"; a disabled icon is drawn in grey.
        const QColor colour = mode == QIcon::Disabled ? QColor(Qt::gray) : colour_;
        // The colour is part of the key, so the grey disabled picture and the tinted one are
        // cached apart; a 24x24 request at scale 1 gives a key ending in "24x24/1".
        const QString key = QStringLiteral("tarnwick-icon/%1/%2/%3x%4/%5")
                                .arg(name_, colour.name())
                                .arg(pixels.width())
                                .arg(pixels.height())
                                .arg(scale);
        QPixmap pixmap;
        if (QPixmapCache::find(key, &pixmap)) return pixmap;
        QByteArray svg = svg_;
        svg.replace("currentColor", colour.name().toLatin1());
        QSvgRenderer renderer(svg);
        // Pixel size is size times scale: 24x24 at scale 2 makes a 48x48 pixmap whose device pixel
        // ratio of 2 paints it as 24x24 logical.
        pixmap = QPixmap(pixels);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        pixmap.setDevicePixelRatio(scale);
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QString key() const override { return QStringLiteral("tarnwick-tinted-svg"); }
    // An icon whose resource read gave no bytes counts as null.
    bool isNull() override { return svg_.isEmpty(); }

  private:
    QString name_;
    QByteArray svg_;
    QColor colour_;
};

}  // namespace

std::span<const CategoryButtonRow> CategoryButtons() {
    return kCategoryButtons;
}

// Indices 0 to 2 match the category rows; -1, used for the tools button, and any other value give
// grey.
QColor PaletteColour(int palettePage) {
    switch (palettePage) {
        case 0:
            return QColor(0x19, 0x71, 0xc2);  // page structure: blue
        case 1:
            return QColor(0x2b, 0x8a, 0x3e);  // content: green
        case 2:
            return QColor(0xd9, 0x48, 0x0f);  // form controls: orange
        default:
            return QColor(0x49, 0x50, 0x57);  // tools: grey
    }
}

QIcon OutlineIcon(std::string_view name, const QColor& colour) {
    // A missing resource gives a null QIcon instead of an error.
    QFile file(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name.data(), name.size())));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QIcon(new TintedSvgEngine(file.fileName(), file.readAll(), colour));
}

PaletteSheet::PaletteSheet(QWidget* parent) : QWidget(parent) {}

void PaletteSheet::AddButton(QAbstractButton* button, int designX) {
    button->setParent(this);
    button->resize(kPaletteButtonWidth, kPaletteButtonHeight);
    // With designX 100 the button's centre is at 137.5 design pixels, stored as a fraction of
    // kDesignClientWidth.
    const double centre = (designX + kPaletteButtonWidth / 2.0) / kDesignClientWidth;
    buttons_.emplace_back(button, centre);
    // Until the palette lays the sheet out, place the button for the design width.
    Place(button, centre, kDesignClientWidth);
}

void PaletteSheet::Place(QAbstractButton* button, double centreFraction, int width) {
    // Only the left edge moves and the width stays 75: on a sheet twice the design width, a centre
    // of 137.5 becomes 275, so left 237.5 rounds to 238.
    const double left = centreFraction * width - kPaletteButtonWidth / 2.0;
    button->move(static_cast<int>(std::lround(left)), kPaletteButtonY);
}

void PaletteSheet::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Uses the new width from the event, since every stored fraction is relative to the sheet's
    // width.
    for (const auto& [button, centre] : buttons_) Place(button, centre, event->size().width());
}

TopPanel::TopPanel(QWidget* parent) : QWidget(parent) {}

void TopPanel::SetToolsButton(QWidget* button) {
    tools_ = button;
    tools_->setGeometry(kToolsButtonAtStart);
}

void TopPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int w = width();
    if (tools_) {
        // The gap between the tools button's right edge and the design width; at a width equal to
        // kDesignClientWidth the button lands back at x 697.
        const int rightMargin =
            kDesignClientWidth - kToolsButtonAtStart.x() - kToolsButtonAtStart.width();
        tools_->setGeometry(w - rightMargin - kToolsButtonAtStart.width(), kToolsButtonAtStart.y(),
                            kToolsButtonAtStart.width(), kToolsButtonAtStart.height());
    }
    // The palette always fills the panel's bottom kPaletteHeight pixels across the full width,
    // while one is set.
    if (palette_) palette_->setGeometry(0, height() - kPaletteHeight, w, kPaletteHeight);
}

}  // namespace tarnwick
