/*
 * Implements the CapturaVideo interface with two fixed fake cameras, whose frames are painted from
 * the camera index and the resolution, so equal inputs give equal images. The camera list and the
 * Ajustes switches are function-local statics shared by every instance, letting a test hide all
 * cameras or make one refuse to start. inicia stops any running camera, checks the choice, paints
 * the frame, counts the start and can show a scaled preview inside the given widget. para and
 * falha stop it, and falha also reports the failure.
 */
#include "support/cameras_teste.h"

#include <memory>

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

const std::vector<CapturaTeste::Camera>& CapturaTeste::cameras()
{
    static const std::vector<Camera> lista {
        { QStringLiteral("Câmera de Teste 1"), { { 640, 480 }, { 320, 240 }, { 1280, 720 } } },
        { QStringLiteral("Câmera de Teste 2"),
            { { 160, 120 }, { 320, 240 }, { 352, 288 }, { 640, 480 }, { 800, 600 } } },
    };
    return lista;
}

CapturaTeste::Ajustes& CapturaTeste::ajustes()
{
    static Ajustes a;
    return a;
}

QImage CapturaTeste::quadroGerado(int camera, QSize tamanho)
{
    QImage imagem(tamanho, QImage::Format_RGB32);
    const int w = tamanho.width(), h = tamanho.height();
    QPainter p(&imagem);
    QLinearGradient fundo(0, 0, w, h);
    // Camera 0 gets a blue gradient and any other index an orange one, so tests can tell the two
    // frames apart.
    fundo.setColorAt(0, camera == 0 ? QColor(40, 90, 160) : QColor(150, 60, 40));
    fundo.setColorAt(1, camera == 0 ? QColor(180, 210, 240) : QColor(240, 200, 120));
    p.fillRect(imagem.rect(), fundo);
    // A person in front of the camera: shoulders and a head, centred.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 70));
    p.drawEllipse(QRectF(w * 0.25, h * 0.62, w * 0.5, h * 0.6));
    p.setBrush(QColor(225, 180, 150));
    p.drawEllipse(QRectF(w * 0.38, h * 0.2, w * 0.24, h * 0.42));
    p.setPen(Qt::white);
    // The caption names the camera and size. cameras().at throws for an index outside the list.
    p.drawText(QRect(4, 4, w - 8, h - 8), Qt::AlignLeft | Qt::AlignTop,
        cameras().at(camera).nome + QStringLiteral(" — %1 x %2").arg(w).arg(h));
    return imagem;
}

CapturaTeste::~CapturaTeste()
{
    // para deletes the preview label, so no label is left behind in the window.
    para();
}

QStringList CapturaTeste::dispositivos()
{
    QStringList nomes;
    if (!ajustes().semCameras)
        for (const Camera& c : cameras())
            nomes << c.nome;
    return nomes;
}

QStringList CapturaTeste::formatos(int dispositivo)
{
    QStringList lista;
    // An index outside the list, or the no-cameras switch, gives an empty list rather than an
    // error.
    if (ajustes().semCameras || dispositivo < 0 || dispositivo >= static_cast<int>(cameras().size()))
        return lista;
    for (const QSize& r : cameras().at(dispositivo).resolucoes)
        lista << QStringLiteral("Vídeo: YUYV: 30 fps: %1 x %2").arg(r.width()).arg(r.height());
    return lista;
}

bool CapturaTeste::inicia(int dispositivo, int formato, QWidget* tela)
{
    // The running camera is stopped before any check, so a refused start also leaves nothing
    // running.
    para();
    if (ajustes().semCameras || dispositivo < 0 || dispositivo >= static_cast<int>(cameras().size())
        || dispositivo == ajustes().cameraQueFalha)
        return false;
    const std::vector<QSize>& resolucoes = cameras().at(dispositivo).resolucoes;
    // A format past the end is refused. A negative one means "no choice" and takes the first
    // resolution below.
    if (formato >= static_cast<int>(resolucoes.size()))
        return false;
    // Without a format the camera keeps its current one, its first.
    m_camera = dispositivo;
    m_resolucao = resolucoes.at(formato < 0 ? 0 : formato);
    // The frame is painted once per start. quadro() returns it unchanged, and it stays after para.
    m_quadro = quadroGerado(m_camera, m_resolucao);
    ++m_partidas;
    if (tela) {
        // The label is a child of tela, so the QPointer becomes null if tela destroys it first.
        m_previa = new QLabel(tela);
        m_previa->setObjectName(QStringLiteral("previaTeste"));
        m_previa->setGeometry(tela->rect());
        m_previa->setPixmap(
            QPixmap::fromImage(m_quadro.scaled(tela->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        m_previa->setAlignment(Qt::AlignCenter);
        m_previa->show();
    }
    avisaQuadro();
    return true;
}

void CapturaTeste::para()
{
    m_camera = -1;
    m_resolucao = QSize();
    // Deleting through the QPointer is harmless when the label is already gone or was never made.
    delete m_previa.data();
}

void CapturaTeste::falha()
{
    // A stopped camera does nothing here, so no failure is reported twice.
    if (!rodando())
        return;
    para();
    avisaFalha();
}

void instalaCamerasTeste()
{
    // Each call of the factory makes a new instance. The static Ajustes are still shared by all of
    // them.
    defineFabricaCaptura([] { return std::make_unique<CapturaTeste>(); });
}
