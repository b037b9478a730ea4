/*
 * Cuts a portrait out of a picture: the picture is shown unscaled in Image1, and a draggable
 * dotted frame lies over it. The preview is refreshed when the window is shown, when the frame is
 * let go and when the standard size is chosen; the arrow keys only resize the frame. recorte
 * copies the pixels under the frame onto a white canvas, the fixed 449 × 385 one for the preview.
 * "&Finalizar" uses a canvas of the frame's own size for m_final and accepts. defineFoto should
 * come before the window is shown, so that the first preview uses the picture.
 */
#include "secretaria/editaimg.h"

#include <algorithm>

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPushButton>

#include "widgets/campos.h"
#include "widgets/guarda.h"

namespace {

// The size of Image1; a larger picture is cut off at its right and bottom edges, because it is
// drawn from the top-left corner.
constexpr QSize kTamanhoFoto { 500, 484 };
constexpr QSize kTamanhoFinal { 449, 385 };
// Pixels the frame grows or shrinks per arrow key.
constexpr int kPasso = 5;
/// How much of the frame stays on the picture's area, so it can always be taken again.
constexpr int kSempreVisivel = 10;

QImage telaBranca(QSize tamanho)
{
    // Filled white, so wherever the frame leaves the picture the portrait shows white.
    QImage tela(tamanho, QImage::Format_RGB32);
    tela.fill(Qt::white);
    return tela;
}

} // namespace

QImage recorte(const QImage& foto, const QRect& moldura, const QImage& tela)
{
    // A converted copy is painted, so the caller's canvas is left unchanged.
    QImage resultado = tela.convertToFormat(QImage::Format_RGB32);
    // One extra row and column are read: a 246 × 276 frame at (54,11) reads 247 × 277 pixels from
    // (54,11), clipped to the picture.
    const QRect origem = QRect(moldura.topLeft(), moldura.size() + QSize(1, 1)).intersected(foto.rect());
    // A frame wholly off the picture, or a null picture, gives the blank canvas.
    if (origem.isEmpty() || resultado.isNull())
        return resultado;
    QPainter p(&resultado);
    // Source mode replaces canvas pixels instead of blending them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // The offset keeps the frame's corner at the canvas corner: a frame at (-20,-10) draws picture
    // pixel (0,0) at (20,10), leaving 20 white columns and 10 white rows; what passes the canvas
    // size is dropped.
    p.drawImage(origem.topLeft() - moldura.topLeft(), foto.convertToFormat(QImage::Format_RGB32), origem);
    return resultado;
}

// ---------------------------------------------------------------------------

MolduraRecorte::MolduraRecorte(QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::SizeAllCursor);
}

void MolduraRecorte::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    // Shrinking by one keeps the right and bottom lines inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void MolduraRecorte::mousePressEvent(QMouseEvent* evento)
{
    m_pegou = evento->position().toPoint();
    m_arrastando = true;
}

void MolduraRecorte::mouseMoveEvent(QMouseEvent* evento)
{
    if (!m_arrastando || !parentWidget())
        return;
    // Subtracting the grab point keeps the same spot of the frame under the pointer.
    QPoint destino = mapToParent(evento->position().toPoint()) - m_pegou;
    // The frame may leave the picture, but never so far that it cannot be taken again.
    const QRect area = parentWidget()->rect();
    // With Image1 500 wide and the frame 246 wide, x stays within -236 to 490, so at least 10
    // pixels of the frame stay over the picture on either side.
    destino.setX(std::clamp(destino.x(), kSempreVisivel - width(), area.width() - kSempreVisivel));
    destino.setY(std::clamp(destino.y(), kSempreVisivel - height(), area.height() - kSempreVisivel));
    move(destino);
}

void MolduraRecorte::mouseReleaseEvent(QMouseEvent*)
{
    // A release with no press on the frame is ignored.
    if (!m_arrastando)
        return;
    m_arrastando = false;
    emit soltou();
}

// ---------------------------------------------------------------------------

Tfrmeditaimg::Tfrmeditaimg(QWidget* parent)
    : Janela(parent)
{
    setObjectName("frmeditaimg");
    setWindowTitle("Edição de Imagem");
    setFixedSize(985, 512);

    auto* painelFoto = new QGroupBox("Foto", this);
    // The group box is 12 pixels wider and 24 taller than the label, leaving room for its border
    // and title.
    painelFoto->setGeometry(4, 0, kTamanhoFoto.width() + 12, kTamanhoFoto.height() + 24);
    Image1 = cria<QLabel>(painelFoto, "Image1");
    Image1->setGeometry(6, 18, kTamanhoFoto.width(), kTamanhoFoto.height());
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // As a child of Image1, the frame's geometry is in Image1's coordinates, which match picture
    // pixels because the pixmap is unscaled and top-left aligned; that is why Shape1->geometry()
    // goes straight to recorte.
    Shape1 = cria<MolduraRecorte>(Image1, "Shape1");
    Shape1->setGeometry(QRect(kPosicaoMoldura, QSize(kLarguraRetrato, kAlturaRetrato)));

    auto* resultado = new QLabel("Resultado Final", this);
    resultado->setGeometry(524, 4, kTamanhoFinal.width() + 12, 26);
    resultado->setAlignment(Qt::AlignCenter);
    resultado->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QFont negrito = resultado->font();
    negrito.setBold(true);
    resultado->setFont(negrito);

    auto* painelFinal = new QGroupBox("Final", this);
    painelFinal->setGeometry(524, 34, kTamanhoFinal.width() + 12, kTamanhoFinal.height() + 24);
    Image2 = cria<QLabel>(painelFinal, "Image2");
    Image2->setGeometry(6, 18, kTamanhoFinal.width(), kTamanhoFinal.height());
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image3 = cria<QLabel>(painelFinal, "Image3");
    Image3->setGeometry(Image2->geometry());
    Image3->hide();
    // The preview is always this size, so any part of a larger frame past it is cut from the
    // preview but not from the final portrait.
    m_tela = telaBranca(kTamanhoFinal);
    Image3->setPixmap(QPixmap::fromImage(m_tela));

    Edit1 = edit("Edit1", 524, 472, 24);
    // The filter sees arrow keys before the line edit, which would otherwise use them to move its
    // cursor.
    Edit1->installEventFilter(this);
    BitBtn1 = botao("BitBtn1", "&Finalizar", 896, 468);

    PadraoFoto1 = new QAction("Padrão Foto 276 x 246", this);
    PadraoFoto1->setObjectName("PadraoFoto1");
    addAction(PadraoFoto1);
    // Right-clicking the window shows "Padrão Foto 276 x 246".
    setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(Shape1, &MolduraRecorte::soltou, this, [this] { protegido([this] { recorta(); }); });
    liga(PadraoFoto1, &QAction::triggered, this, [this] { PadraoFoto1Click(); });
    liga(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void Tfrmeditaimg::defineFoto(const QImage& foto)
{
    // Converted once here so each crop reads the same format; a null picture stays null.
    m_foto = foto.isNull() ? QImage() : foto.convertToFormat(QImage::Format_RGB32);
    Image1->setPixmap(m_foto.isNull() ? QPixmap() : QPixmap::fromImage(m_foto));
}

void Tfrmeditaimg::FormShow()
{
    // Refreshing on each show makes a picture set by defineFoto appear before any drag.
    recorta();
}

void Tfrmeditaimg::FormActivate()
{
    Edit1->setFocus();
}

void Tfrmeditaimg::recorta()
{
    CursorEspera espera;
    m_previa = recorte(m_foto, Shape1->geometry(), m_tela);
    Image2->setPixmap(QPixmap::fromImage(m_previa));
}

bool Tfrmeditaimg::Edit1KeyDown(int tecla)
{
    int largura = Shape1->width();
    int altura = Shape1->height();
    switch (tecla) {
    case Qt::Key_Up:
        altura -= kPasso;
        break;
    case Qt::Key_Down:
        altura += kPasso;
        break;
    case Qt::Key_Left:
        largura -= kPasso;
        break;
    case Qt::Key_Right:
        largura += kPasso;
        break;
    default:
        return false;
    }
    // Each side is kept at kMenorMoldura or more: a frame 8 wide shrunk by 5 becomes 5, not 3. No
    // new preview is made here.
    Shape1->resize(std::max(largura, kMenorMoldura), std::max(altura, kMenorMoldura));
    return true;
}

bool Tfrmeditaimg::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Edit1 && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // Any modifier other than keypad passes through, so Shift+arrow still selects text; keypad
        // arrows still resize.
        if (tecla->modifiers() & ~Qt::KeypadModifier)
            return Janela::eventFilter(objeto, evento);
        bool tratou = false;
        protegido([&] { tratou = Edit1KeyDown(tecla->key()); });
        // Handled keys are consumed; the rest fall through to the default handling.
        if (tratou)
            return true;
    }
    return Janela::eventFilter(objeto, evento);
}

void Tfrmeditaimg::PadraoFoto1Click()
{
    // Only the size is reset; the frame keeps its place.
    Shape1->resize(kLarguraRetrato, kAlturaRetrato);
    recorta();
}

// The portrait is the area under the frame as it is now, whatever the size:
// a frame grown past the preview canvas still gives the whole area.
void Tfrmeditaimg::BitBtn1Click()
{
    // The preview is refreshed first, so it matches the size and place of the frame being
    // finalized.
    recorta();
    const QRect moldura = Shape1->geometry();
    m_final = recorte(m_foto, moldura, telaBranca(moldura.size()));
    // Image2 is resized to the frame, so the final portrait shows instead of the fixed-size
    // preview.
    Image2->resize(moldura.size());
    Image2->setPixmap(QPixmap::fromImage(m_final));
    accept();
}
