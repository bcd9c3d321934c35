/*
 * Scales check and radio indicator sizes and label spacings by the setzeFaktor factor; other
 * metrics pass through.
 */
#include "zoomstil.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

#include <cmath>

// A fresh instance by name, which the proxy then owns.
Zoomstil::Zoomstil() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int Zoomstil::pixelMetric(PixelMetric metrik, const QStyleOption *option,
                          const QWidget *widget) const {
    const int wert = QProxyStyle::pixelMetric(metrik, option, widget);
    switch (metrik) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        // Rounded: 13 at 1.5 gives 20.
        return int(std::lround(wert * m_faktor));
    default:
        return wert;
    }
}
