#include "platform/widgets/classic_look.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>

#include "platform/widgets/qt_color.h"

namespace zeltrin::platform {

namespace {

// A colour of the classic desktop's scheme, by its system index.
QColor SystemColor(int index) {
    return ToQColor(Color(0x80000000u | static_cast<std::uint32_t>(index)));
}

// One style on every desktop, with the classic sizes of check marks and radio dots and their gap
// to the caption, so captions sized for the classic controls fit.
class ClassicStyle final : public QProxyStyle {
  public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
                return 13;
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing:
                return 4;
            default:
                return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

}  // namespace

QPalette ClassicPalette() {
    enum SystemIndex {
        kIndexWindowBackground = 5,
        kIndexWindowText = 8,
        kIndexHighlight = 13,
        kIndexHighlightText = 14,
        kIndexButtonFace = 15,
        kIndexButtonShadow = 16,
        kIndexGrayText = 17,
        kIndexButtonText = 18,
        kIndexButtonHighlight = 20,
        kIndexDarkShadow = 21,
        kIndexLight = 22,
        kIndexInfoText = 23,
        kIndexInfoBackground = 24,
    };
    QPalette palette;
    palette.setColor(QPalette::Window, SystemColor(kIndexButtonFace));
    palette.setColor(QPalette::WindowText, SystemColor(kIndexWindowText));
    palette.setColor(QPalette::Base, SystemColor(kIndexWindowBackground));
    palette.setColor(QPalette::AlternateBase, SystemColor(kIndexButtonFace));
    palette.setColor(QPalette::Text, SystemColor(kIndexWindowText));
    palette.setColor(QPalette::Button, SystemColor(kIndexButtonFace));
    palette.setColor(QPalette::ButtonText, SystemColor(kIndexButtonText));
    palette.setColor(QPalette::Light, SystemColor(kIndexButtonHighlight));
    palette.setColor(QPalette::Midlight, SystemColor(kIndexLight));
    palette.setColor(QPalette::Mid, SystemColor(kIndexButtonShadow));
    palette.setColor(QPalette::Dark, SystemColor(kIndexButtonShadow));
    palette.setColor(QPalette::Shadow, SystemColor(kIndexDarkShadow));
    palette.setColor(QPalette::Highlight, SystemColor(kIndexHighlight));
    palette.setColor(QPalette::HighlightedText, SystemColor(kIndexHighlightText));
    palette.setColor(QPalette::ToolTipBase, SystemColor(kIndexInfoBackground));
    palette.setColor(QPalette::ToolTipText, SystemColor(kIndexInfoText));
    palette.setColor(QPalette::PlaceholderText, SystemColor(kIndexGrayText));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, SystemColor(kIndexGrayText));
    }
    return palette;
}

void GiveClassicScrollBars(QAbstractScrollArea& area) {
    // Qt's own style of the classic desktop draws them; the area owns it.
    QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"));
    if (classic == nullptr) {
        return;
    }
    classic->setParent(&area);
    QPalette colours = ClassicPalette();
    colours.setResolveMask(~QPalette::ResolveMask{0});
    for (QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()}) {
        bar->setStyle(classic);
        bar->setPalette(colours);
    }
}

void ApplyClassicLook() {
    QApplication::setStyle(new ClassicStyle);  // the application takes it over
    QApplication::setPalette(ClassicPalette());
}

}  // namespace zeltrin::platform
