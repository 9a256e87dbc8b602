// SPDX-License-Identifier: MIT
#include "canvas.h"

#include "designed_fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QString>

#include <cmath>

Canvas::Canvas(int width, int height)
    : size_(width, height)
{
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif")} + DesignedFontSubstitutes());
    font.setStyleHint(QFont::SansSerif);
    // The size is in logical pixels, and the painter scales it by the bitmap's ratio: at 2 the
    // text is drawn 22 device pixels high.
    font.setPixelSize(11);
}

QImage Canvas::WhiteImage() const
{
    // Rounded up so that a fractional size still covers the last logical pixel: 369 at a ratio of
    // 1.5 is 553.5, so 554 device pixels.
    QImage image(static_cast<int>(std::ceil(size_.width() * ratio_)), static_cast<int>(std::ceil(size_.height() * ratio_)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio_);
    image.fill(Qt::white);
    return image;
}

const QImage& Canvas::image() const
{
    // Asking for the image ends the blank state, even through a const canvas, because blank()
    // tests this same member.
    if (image_.isNull())
        image_ = WhiteImage();
    return image_;
}

QImage& Canvas::Bitmap()
{
    image();
    return image_;
}

void Canvas::SetDevicePixelRatio(qreal ratio)
{
    if (ratio <= 0 || ratio == ratio_)
        return;
    ratio_ = ratio;
    // A blank canvas needs only the new ratio, which WhiteImage() uses when the bitmap is first
    // made.
    if (blank())
        return;
    QImage resized = WhiteImage();
    {
        // The old pixels are resampled, not drawn again from commands. The inner scope ends the
        // painter before its image is moved.
        QPainter painter(&resized);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size_)), image_);
    }
    image_ = std::move(resized);
    Changed(QRect(QPoint(0, 0), size_));
}

QRectF Canvas::ToDevicePixels(const QRect& area) const
{
    const qreal ratio = ratio_;
    // QRect::right() is the last pixel inside, hence the + 1 below. For pixels 0 to 368 at 1.5,
    // the right edge 553.5 becomes 554, or 369.33 logical.
    const qreal left = std::floor(area.left() * ratio) / ratio;
    const qreal top = std::floor(area.top() * ratio) / ratio;
    const qreal right = std::ceil((area.right() + 1) * ratio) / ratio;
    const qreal bottom = std::ceil((area.bottom() + 1) * ratio) / ratio;
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void Canvas::MoveTo(int x, int y)
{
    penPosition_ = QPoint(x, y);
}

void Canvas::LineTo(int x, int y)
{
    const QPoint from = penPosition_;
    const QPoint to(x, y);
    {
        QPainter painter(&Bitmap());
        painter.setPen(QPen(penColor, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(from, to);
    }
    penPosition_ = to;
    // Half the stroke plus one spare pixel: a pen of 3 gives a margin of 2.
    const int margin = penWidth / 2 + 1;
    Changed(QRect(from, to).normalized().adjusted(-margin, -margin, margin, margin));
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    // x2 and y2 lie just outside the rectangle: 0 to 369 covers pixels 0 to 368.
    const QRect area = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
    // White on a blank canvas, as the Clear command paints it, leaves it blank.
    const bool fillsWhite = brushStyle == Qt::SolidPattern && brushColor == QColor(Qt::white);
    if (blank() && penColor == QColor(Qt::white) && (fillsWhite || brushStyle == Qt::NoBrush)) {
        Changed(area);
        return;
    }
    {
        QPainter painter(&Bitmap());
        if (brushStyle != Qt::NoBrush)
            painter.fillRect(ToDevicePixels(area), QBrush(brushColor, brushStyle));
        // The outline runs inside the rectangle, its pixels centred on the stroke.
        const qreal half = penWidth / 2.0;
        painter.setPen(QPen(penColor, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        // With a pen of 3 the path moves in by 1.5, so the stroke's outer edge meets the area's
        // edge.
        painter.drawRect(QRectF(area).adjusted(half, half, -half, -half));
    }
    Changed(area);
}

void Canvas::TextOut(int x, int y, const std::string& text)
{
    TextOut(x, y, QString::fromStdString(text));
}

void Canvas::TextOut(int x, int y, const QString& text)
{
    const QFontMetrics metrics(font);
    // QPainter places text by its baseline; the caller gives the top-left corner.
    const QPoint baseline(x, y + metrics.ascent());
    {
        QPainter painter(&Bitmap());
        painter.setFont(font);
        painter.setPen(fontColor);
        // With a solid brush the text's background covers what was drawn there; otherwise the
        // drawing shows between the glyphs.
        if (brushStyle == Qt::SolidPattern) {
            painter.setBackgroundMode(Qt::OpaqueMode);
            painter.setBackground(brushColor);
        }
        painter.drawText(baseline, text);
    }
    Changed(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()).adjusted(-1, -1, 1, 1));
}

void Canvas::Changed(const QRect& area)
{
    // Callers have closed their painter by now, so the handler can read the bitmap. The area is in
    // logical pixels.
    if (onChanged)
        onChanged(area);
}
