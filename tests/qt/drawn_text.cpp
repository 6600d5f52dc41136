#include "drawn_text.hpp"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QTextItem>
#include <limits>

namespace sortiecraft::qt_test {
namespace {

// Takes down the text of every run a painter draws and nothing else. It claims every feature,
// so the painter hands it the text itself rather than turning glyphs into shapes first.
class TextRecordingEngine final : public QPaintEngine {
  public:
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice* /*device*/) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& /*state*/) override {}
    void drawTextItem(const QPointF& /*where*/, const QTextItem& item) override {
        text += item.text();
    }
    void drawPixmap(const QRectF& /*target*/, const QPixmap& /*pixmap*/,
                    const QRectF& /*source*/) override {}
    void drawImage(const QRectF& /*target*/, const QImage& /*image*/, const QRectF& /*source*/,
                   Qt::ImageConversionFlags /*flags*/) override {}
    void drawTiledPixmap(const QRectF& /*target*/, const QPixmap& /*pixmap*/,
                         const QPointF& /*offset*/) override {}
    void drawPath(const QPainterPath& /*path*/) override {}
    void drawPolygon(const QPointF* /*points*/, int /*count*/, PolygonDrawMode /*mode*/) override {}
    void drawLines(const QLineF* /*lines*/, int /*count*/) override {}
    void drawRects(const QRectF* /*rects*/, int /*count*/) override {}
    void drawEllipse(const QRectF& /*rect*/) override {}
    void drawPoints(const QPointF* /*points*/, int /*count*/) override {}
    Type type() const override { return QPaintEngine::User; }

    QString text;
};

// A surface the size and resolution of the widget, so that its text is laid out as on screen.
class TextRecordingDevice final : public QPaintDevice {
  public:
    explicit TextRecordingDevice(const QWidget& widget)
        : size_(widget.size()), dpiX_(widget.logicalDpiX()), dpiY_(widget.logicalDpiY()) {}

    QPaintEngine* paintEngine() const override { return &engine_; }
    QString text() const { return engine_.text; }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return size_.width() * 254 / (10 * dpiX_);
        case PdmHeightMM:
            return size_.height() * 254 / (10 * dpiY_);
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return dpiX_;
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return dpiY_;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return std::numeric_limits<int>::max();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

  private:
    QSize size_;
    int dpiX_;
    int dpiY_;
    mutable TextRecordingEngine engine_;
};

} // namespace

QString DrawnText(QWidget* widget) {
    TextRecordingDevice device(*widget);
    widget->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return device.text();
}

} // namespace sortiecraft::qt_test
