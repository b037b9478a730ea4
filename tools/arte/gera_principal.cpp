// Draws the pictures of the start-up and main windows: the splash picture, the
// background and the banner of the main window and the six tool-bar pictures.
//
//   g++ -std=c++20 -fPIC gera_principal.cpp $(pkg-config --cflags --libs Qt6Gui) -o gera_principal
//   QT_QPA_PLATFORM=offscreen ./gera_principal ../../assets
#include <cmath>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// These colours are shared by the large pictures and the icons, so the whole set keeps one
// palette.
const QColor kAzul(0, 64, 128);
const QColor kAzulClaro(92, 156, 214);
const QColor kOuro(232, 184, 72);
const QColor kBranco(250, 252, 255);

// Returns Liberation Sans, or DejaVu Serif when serifa is set, at the given point size, bold
// unless negrito is false.
QFont fonte(int pontos, bool negrito = true, bool serifa = false)
{
    QFont f(serifa ? QStringLiteral("DejaVu Serif") : QStringLiteral("Liberation Sans"), pontos);
    f.setBold(negrito);
    return f;
}

// A church front: nave, roof, steeple and cross, with its lower-left corner at base.
void igreja(QPainter& p, QPointF base, double escala, const QColor& cor, const QColor& janela)
{
    // save/restore keeps the translation, scale and brushes of this drawing from leaking into the
    // caller's later painting.
    p.save();
    // Every shape below uses y up to zero at base, so escala shrinks the whole front around that
    // corner. In faixa, scale 0.15 puts the cross top at 31 − 182×0.15 = 3.7, inside the 34-pixel
    // banner.
    p.translate(base);
    p.scale(escala, escala);
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    p.drawRect(QRectF(0, -60, 90, 60));
    QPainterPath telhado;
    telhado.moveTo(-8, -60);
    telhado.lineTo(45, -100);
    telhado.lineTo(98, -60);
    telhado.closeSubpath();
    p.drawPath(telhado);
    p.drawRect(QRectF(33, -135, 24, 50));
    QPainterPath torre;
    torre.moveTo(29, -135);
    torre.lineTo(45, -160);
    torre.lineTo(61, -135);
    torre.closeSubpath();
    p.drawPath(torre);
    p.drawRect(QRectF(43, -182, 4, 24));
    p.drawRect(QRectF(37, -175, 16, 4));
    // The janela colour fills the door, the round window and the two side windows over the body
    // already drawn.
    p.setBrush(janela);
    QPainterPath porta;
    porta.addRoundedRect(QRectF(36, -34, 18, 34), 9, 9);
    p.drawPath(porta);
    p.drawEllipse(QRectF(39, -82, 12, 12));
    p.drawRoundedRect(QRectF(12, -44, 12, 20), 6, 6);
    p.drawRoundedRect(QRectF(66, -44, 12, 20), 6, 6);
    p.restore();
}

QImage splash()
{
    QImage img(440, 265, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A radial glow centred behind the church, at (105,150) with radius 150, fades to the black
    // fill toward the edges.
    QRadialGradient brilho(QPointF(105, 150), 150);
    brilho.setColorAt(0, QColor(40, 70, 110));
    brilho.setColorAt(1, Qt::black);
    p.fillRect(img.rect(), brilho);
    // At scale 1.05 from (55,225) the roof reaches x = 55 + 98×1.05 ≈ 158, left of the text that
    // starts at x 190. The cross top sits at 225 − 191.1 ≈ 34.
    igreja(p, QPointF(55, 225), 1.05, kOuro, Qt::black);
    p.setPen(QPen(kOuro, 2));
    // The gold line runs one pixel below the church's base, as a ground line.
    p.drawLine(QPointF(30, 226), QPointF(410, 226));
    p.setPen(kBranco);
    p.setFont(fonte(34, true, true));
    p.drawText(QRectF(190, 70, 240, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Redilon"));
    p.setPen(kOuro);
    p.setFont(fonte(17, false));
    p.drawText(QRectF(192, 118, 240, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Administração"));
    p.setPen(QColor(170, 180, 196));
    p.setFont(fonte(9, false));
    p.drawText(QRectF(192, 152, 240, 18), Qt::AlignLeft, QStringLiteral("Secretaria · Escola Sabatina"));
    p.drawText(QRectF(192, 168, 240, 18), Qt::AlignLeft, QStringLiteral("Recepção · Ministério Pessoal"));
    p.setPen(QColor(120, 130, 146));
    p.setFont(fonte(8, false));
    p.drawText(QRectF(30, 232, 380, 20), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Carregando…"));
    return img;
}

// The background fades into the window's white on every side.
QImage fundo()
{
    QImage img(640, 380, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The halo ends in pure white at radius 210, and the fill colour is also white, so the picture
    // fades into the window's white.
    QRadialGradient halo(QPointF(320, 175), 210);
    halo.setColorAt(0, QColor(226, 238, 250));
    halo.setColorAt(0.7, QColor(242, 247, 253));
    halo.setColorAt(1, Qt::white);
    p.fillRect(img.rect(), halo);
    // Rays behind the church.
    p.setPen(Qt::NoPen);
    // There are twelve rays at 15° steps from −82.5° to 82.5° around the vertical. Sine gives x
    // and minus cosine gives y, so 0° points straight up from (320,250).
    for (int i = 0; i < 12; ++i) {
        const double a = (i * 15.0 - 82.5) * M_PI / 180.0;
        QPainterPath raio;
        raio.moveTo(320, 250);
        // Each ray is a wedge ±0.05 rad (about 2.9°) either side of its angle, 240 pixels long.
        raio.lineTo(320 + 240 * std::sin(a - 0.05), 250 - 240 * std::cos(a - 0.05));
        raio.lineTo(320 + 240 * std::sin(a + 0.05), 250 - 240 * std::cos(a + 0.05));
        raio.closeSubpath();
        // The brush has alpha 120, so the rays show as a soft tint over the halo.
        p.setBrush(QColor(214, 230, 246, 120));
        p.drawPath(raio);
    }
    // Open book under the church.
    p.setBrush(QColor(196, 216, 238));
    QPainterPath livro;
    // The book is symmetric about x 320, where both pages meet at the spine, under the church's
    // centre.
    livro.moveTo(180, 262);
    livro.cubicTo(240, 240, 290, 246, 320, 268);
    livro.cubicTo(350, 246, 400, 240, 460, 262);
    livro.lineTo(460, 286);
    livro.cubicTo(400, 266, 350, 270, 320, 292);
    livro.cubicTo(290, 270, 240, 266, 180, 286);
    livro.closeSubpath();
    p.drawPath(livro);
    // The nave is 90 wide, so base x 275 centres it on x 320 (275 + 45), in line with the rays and
    // the book.
    igreja(p, QPointF(275, 256), 1.0, QColor(150, 184, 222), QColor(236, 244, 252));
    p.setPen(QColor(120, 156, 196));
    p.setFont(fonte(22, true, true));
    p.drawText(QRectF(0, 300, 640, 40), Qt::AlignCenter, QStringLiteral("Redilon Administração"));
    p.setPen(QColor(150, 176, 206));
    p.setFont(fonte(11, false));
    p.drawText(QRectF(0, 338, 640, 24), Qt::AlignCenter, QStringLiteral("Sistema de Controle da Igreja"));
    return img;
}

// The banner along the bottom: its right edge is plain dark blue, the colour
// the window fills the rest of the width with.
QImage faixa()
{
    QImage img(900, 34, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient reaches kAzul at 60% of the width (x 540) and stays flat to x 900. The right
    // edge therefore matches the blue the window fills beside it.
    QLinearGradient g(0, 0, 900, 0);
    g.setColorAt(0, QColor(20, 96, 168));
    g.setColorAt(0.6, kAzul);
    g.setColorAt(1, kAzul);
    p.fillRect(img.rect(), g);
    // A two-pixel gold stripe runs along the top edge of the banner.
    p.fillRect(QRect(0, 0, 900, 2), kOuro);
    igreja(p, QPointF(14, 31), 0.15, kOuro, kAzul);
    p.setPen(kBranco);
    p.setFont(fonte(10));
    p.drawText(QRectF(42, 2, 400, 32), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Redilon Administração"));
    p.setPen(QColor(190, 210, 232));
    p.setFont(fonte(9, false));
    p.drawText(QRectF(210, 2, 500, 32), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Secretaria  ·  Escola Sabatina  ·  Recepção  ·  Ministério Pessoal  ·  Materiais"));
    return img;
}

QImage icone()
{
    // Premultiplied ARGB filled with transparent leaves everything outside the drawn shapes clear
    // in the PNG icons.
    QImage img(48, 48, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Draws a head of radius r at cabeca and a body whose sides start 2.1·r out and 4.2·r below the
// head centre. The sides curve in to a neck point 1.3·r below it.
void pessoa(QPainter& p, QPointF cabeca, double r, const QColor& cor)
{
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    p.drawEllipse(cabeca, r, r);
    QPainterPath corpo;
    // With r = 7.5 at (18,18), the body's bottom is at 18 + 31.5 = 49.5, past the 48-pixel icon,
    // so the icon edge cuts it off.
    corpo.moveTo(cabeca.x() - 2.1 * r, cabeca.y() + 4.2 * r);
    corpo.cubicTo(cabeca.x() - 2.1 * r, cabeca.y() + 1.6 * r, cabeca.x() - r, cabeca.y() + 1.3 * r, cabeca.x(),
        cabeca.y() + 1.3 * r);
    corpo.cubicTo(cabeca.x() + r, cabeca.y() + 1.3 * r, cabeca.x() + 2.1 * r, cabeca.y() + 1.6 * r,
        cabeca.x() + 2.1 * r, cabeca.y() + 4.2 * r);
    corpo.closeSubpath();
    p.drawPath(corpo);
}

QImage iconeMembros()
{
    QImage img = icone();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    pessoa(p, QPointF(31, 14), 6.5, kAzulClaro);
    // The white figure is drawn after the light blue one, so it overlaps it and appears in front.
    pessoa(p, QPointF(18, 18), 7.5, kBranco);
    p.setBrush(kOuro);
    // pessoa left the pen off, so the gold card and its two blue lines are drawn without outlines.
    p.drawRoundedRect(QRectF(30, 32, 16, 12), 2, 2);
    p.setBrush(kAzul);
    p.drawRect(QRectF(33, 35, 10, 2));
    p.drawRect(QRectF(33, 39, 7, 2));
    return img;
}

QImage iconeVisitantes()
{
    QImage img = icone();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Open door with a visitor arriving.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 220, 240));
    p.drawRect(QRectF(4, 4, 20, 40));
    p.setBrush(kOuro);
    // The gold door leaf is a slanted quadrilateral hinged at the frame's left edge, so the door
    // looks open.
    QPainterPath folha;
    folha.moveTo(4, 4);
    folha.lineTo(14, 8);
    folha.lineTo(14, 46);
    folha.lineTo(4, 44);
    folha.closeSubpath();
    p.drawPath(folha);
    pessoa(p, QPointF(32, 16), 6.5, kBranco);
    // A green disc with a white plus, made of two crossing two-pixel bars, sits at the lower
    // right.
    p.setBrush(QColor(96, 200, 120));
    p.drawEllipse(QPointF(40, 38), 7, 7);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(39, 33, 2, 10));
    p.drawRect(QRectF(35, 37, 10, 2));
    return img;
}

QImage iconeChamada()
{
    QImage img = icone();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 130, 70));
    p.drawRoundedRect(QRectF(7, 5, 34, 41), 4, 4);
    p.setBrush(kBranco);
    p.drawRect(QRectF(10, 10, 28, 33));
    p.setBrush(QColor(150, 160, 172));
    p.drawRoundedRect(QRectF(17, 2, 14, 7), 2, 2);
    // Four rows 7 pixels apart, at y 15, 22, 29 and 36. Row index 2 gets a red cross and the
    // others green ticks, each followed by a grey line.
    for (int i = 0; i < 4; ++i) {
        const double y = 15 + i * 7;
        p.setPen(QPen(i == 2 ? QColor(210, 70, 60) : QColor(40, 150, 80), 2.2, Qt::SolidLine, Qt::RoundCap));
        if (i == 2) {
            p.drawLine(QPointF(13, y), QPointF(17, y + 4));
            p.drawLine(QPointF(17, y), QPointF(13, y + 4));
        } else {
            p.drawLine(QPointF(12.5, y + 2), QPointF(14.5, y + 4));
            p.drawLine(QPointF(14.5, y + 4), QPointF(18.5, y - 0.5));
        }
        p.setPen(QPen(QColor(120, 130, 146), 1.6));
        p.drawLine(QPointF(21, y + 2), QPointF(35, y + 2));
    }
    return img;
}

QImage iconeInteressados()
{
    QImage img = icone();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // An open Bible with a heart above it.
    p.setPen(Qt::NoPen);
    p.setBrush(kBranco);
    QPainterPath livro;
    // Both pages are mirror curves about x 24, and the line drawn next marks the spine between
    // them.
    livro.moveTo(3, 26);
    livro.cubicTo(12, 22, 19, 23, 24, 28);
    livro.cubicTo(29, 23, 36, 22, 45, 26);
    livro.lineTo(45, 44);
    livro.cubicTo(36, 40, 29, 41, 24, 46);
    livro.cubicTo(19, 41, 12, 40, 3, 44);
    livro.closeSubpath();
    p.drawPath(livro);
    p.setPen(QPen(kAzulClaro, 1.5));
    p.drawLine(QPointF(24, 28), QPointF(24, 46));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 80, 90));
    QPainterPath coracao;
    // The heart's two curves start and end at (24,22), so the filled path is closed without
    // closeSubpath.
    coracao.moveTo(24, 22);
    coracao.cubicTo(10, 13, 16, 1, 24, 8);
    coracao.cubicTo(32, 1, 38, 13, 24, 22);
    p.drawPath(coracao);
    return img;
}

QImage iconeVisitas()
{
    QImage img = icone();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kBranco);
    p.drawRect(QRectF(9, 22, 30, 22));
    p.setBrush(QColor(210, 80, 60));
    QPainterPath telhado;
    // The roof's base, from x 4 to 44, is wider than the wall at 9 to 39, so it overhangs both
    // sides.
    telhado.moveTo(4, 24);
    telhado.lineTo(24, 6);
    telhado.lineTo(44, 24);
    telhado.closeSubpath();
    p.drawPath(telhado);
    p.setBrush(kOuro);
    p.drawRect(QRectF(20, 30, 9, 14));
    p.setBrush(kAzulClaro);
    p.drawRect(QRectF(12, 27, 6, 6));
    p.drawRect(QRectF(31, 27, 6, 6));
    p.setBrush(QColor(96, 200, 120));
    p.drawEllipse(QPointF(39, 11), 5, 5);
    return img;
}

QImage iconeSair()
{
    QImage img = icone();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 220, 240));
    p.drawRect(QRectF(6, 4, 24, 40));
    p.setBrush(QColor(150, 100, 60));
    p.drawRect(QRectF(9, 7, 18, 37));
    p.setBrush(kOuro);
    p.drawEllipse(QPointF(23, 26), 2, 2);
    // The thick red pen with round caps and joins draws the arrow's shaft and both head strokes
    // pointing right, out of the door.
    p.setPen(QPen(QColor(235, 80, 70), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(22, 26), QPointF(42, 26));
    p.drawLine(QPointF(35, 18), QPointF(43, 26));
    p.drawLine(QPointF(35, 34), QPointF(43, 26));
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // The first argument is the output folder, with the current folder by default. Each file name
    // is joined onto it.
    const QDir pasta(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    bool ok = splash().save(pasta.filePath(QStringLiteral("splash.jpg")), "JPG", 92);
    // "&& ok" comes after the save call, so every picture is still written after an earlier
    // failure. ok stays false once any save fails.
    ok = fundo().save(pasta.filePath(QStringLiteral("fundo.jpg")), "JPG", 92) && ok;
    ok = faixa().save(pasta.filePath(QStringLiteral("faixa.jpg")), "JPG", 92) && ok;
    // The three large pictures are JPEG at quality 92, while the icons are PNG, which keeps their
    // transparency.
    ok = iconeMembros().save(pasta.filePath(QStringLiteral("botao_membros.png"))) && ok;
    ok = iconeVisitantes().save(pasta.filePath(QStringLiteral("botao_visitantes.png"))) && ok;
    ok = iconeChamada().save(pasta.filePath(QStringLiteral("botao_chamada.png"))) && ok;
    ok = iconeInteressados().save(pasta.filePath(QStringLiteral("botao_interessados.png"))) && ok;
    ok = iconeVisitas().save(pasta.filePath(QStringLiteral("botao_visitas.png"))) && ok;
    ok = iconeSair().save(pasta.filePath(QStringLiteral("botao_sair.png"))) && ok;
    // The exit status is 1 if any of the nine saves failed.
    return ok ? 0 : 1;
}
