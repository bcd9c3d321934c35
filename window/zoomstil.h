#pragma once

#include <QProxyStyle>

// The window's style for its check boxes and option buttons, whatever style the application
// runs: their indicators and the room beside them grow with the window's zoom, as their
// captions' fonts do. A box drawn as wide as its indicator (Check_vorgeb) so keeps no room for
// its caption at any zoom.
class Zoomstil : public QProxyStyle {
public:
    // The application's style as it stands, a copy of its own.
    Zoomstil();

    void setzeFaktor(double faktor) { m_faktor = faktor; }
    int pixelMetric(PixelMetric metrik, const QStyleOption *option,
                    const QWidget *widget) const override;

private:
    double m_faktor = 1;
};
