// Draws the blank portrait shown and stored for members without a photo.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

int main(int argc, char** argv)
{
    // A QGuiApplication is created before painting because drawing text with QPainter needs the
    // font system it sets up.
    QGuiApplication app(argc, argv);
    QImage img(240, 320, QImage::Format_RGB32);
    img.fill(QColor(236, 240, 244));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(176, 186, 198));
    p.drawEllipse(QPointF(120, 120), 58, 66);
    QPainterPath ombros;
    ombros.moveTo(20, 320);
    ombros.cubicTo(30, 220, 80, 200, 120, 200);
    ombros.cubicTo(160, 200, 210, 220, 220, 320);
    ombros.closeSubpath();
    p.drawPath(ombros);
    p.setPen(QColor(120, 130, 142));
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 14, QFont::Bold));
    p.drawText(QRect(0, 280, 240, 30), Qt::AlignCenter, QStringLiteral("SEM FOTO"));
    p.end();
    // The first argument is the output path, with limpo.jpg in the current folder by default. The
    // image is saved as JPEG at quality 90, and the exit status is 1 when saving fails.
    return img.save(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("limpo.jpg"), "JPG", 90) ? 0 : 1;
}
