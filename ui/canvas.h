// SPDX-License-Identifier: MIT
// A bitmap and the drawing settings that outlive each command: pen, brush, font and
// pen position. Every operation paints into the bitmap with the settings as they are
// and reports the area it changed, so the widget that shows the bitmap can repaint
// just that. Lines are aliased: every pixel is either the pen's or the background's.
//
// Coordinates, sizes and the pen width are logical pixels. The bitmap itself is kept
// at the screen's device pixel ratio, so that on a 2x screen lines and text are drawn
// at full resolution rather than scaled up.
//
// A canvas starts white, and takes the memory of its bitmap only when something other
// than white is first painted or the bitmap is asked for: until then it is blank.
#pragma once

#include "surface_canvas.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>

class QString;

class Canvas : public SurfaceCanvas {
public:
    Canvas(int width, int height);

    // Re-renders the bitmap at a new ratio, keeping what was drawn.
    void SetDevicePixelRatio(qreal ratio);
    qreal devicePixelRatio() const { return ratio_; }

    QColor penColor = Qt::black;
    int penWidth = 1;
    QColor brushColor = Qt::white;
    Qt::BrushStyle brushStyle = Qt::SolidPattern;
    QFont font;
    QColor fontColor = Qt::black;  // the window text colour

    int Width() const override { return size_.width(); }
    int Height() const override { return size_.height(); }
    void SetPenColor(TColor colour) override { penColor = QColor(QRgb(colour)); }
    void SetPenWidth(int width) override { penWidth = width; }
    void SetBrushColor(TColor colour) override { brushColor = QColor(QRgb(colour)); }
    void SetBrushStyle(TBrushStyle style) override { brushStyle = style == TBrushStyle::bsSolid ? Qt::SolidPattern : Qt::NoBrush; }

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string& text) override;
    void TextOut(int x, int y, const QString& text);

    // Nothing but white has been painted yet, and no bitmap is held.
    bool blank() const { return image_.isNull(); }
    const QImage& image() const;

    std::function<void(const QRect&)> onChanged;

private:
    void Changed(const QRect& area);
    // The rectangle grown to whole device pixels, so fills reach the bitmap's edge.
    QRectF ToDevicePixels(const QRect& area) const;
    // The bitmap, white, at the current ratio.
    QImage WhiteImage() const;
    QImage& Bitmap();

    QSize size_;
    qreal ratio_ = 1;
    mutable QImage image_;
    QPoint penPosition_;
};
