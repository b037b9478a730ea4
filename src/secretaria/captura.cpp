/*
 * Captures a photo for a person. It lists the video devices and their formats, shows live video in
 * TelaVideo, and grabs a frame or opens a JPEG or PNG file as the photo, which then goes to the
 * image editor. A default camera and format live in conf_camera.ini as a "camera|format" line; the
 * user's folder takes precedence over the program's, and the default is started when the window
 * opens. mostraRodando enables every control from the running state, m_temQuadro and m_foto. The
 * video callbacks are cleared in the destructor before stopping.
 */
#include "secretaria/captura.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>

#include "data/ambiente.h"
#include "data/interacao.h"
#include "data/texto.h"
#include "platform/captura_video.h"
#include "secretaria/editaimg.h"
#include "widgets/campos.h"
#include "widgets/dialogos.h"
#include "widgets/guarda.h"

namespace {

const QString kAtencao = QStringLiteral("Atenção");
constexpr QSize kTamanhoVideo { 352, 258 };
/// The picture area of the image edit window.
constexpr QSize kTamanhoEdicao { 500, 484 };

// Gives −1 for text that is not an integer: "2" gives 2 and "x" gives −1.
int posicao(const QString& texto)
{
    bool ok = false;
    const int n = texto.toInt(&ok);
    return ok ? n : -1;
}

} // namespace

QString arquivoPadraoCamera()
{
    return QDir(pastaUsuario()).filePath(QStringLiteral("conf_camera.ini"));
}

QString arquivoCameraLido()
{
    const QString doUsuario = arquivoPadraoCamera();
    if (QFile::exists(doUsuario))
        return doUsuario;
    return QDir(pastaPrograma()).filePath(QStringLiteral("conf_camera.ini"));
}

bool lePadraoCamera(const QString& arquivo, int& camera, int& formato)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QString ultima;
    // The last non-blank line wins. "1|3" gives camera 1 and format 3; "1" alone gives format −1.
    for (const QString& linha : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (!apara(linha).isEmpty())
            ultima = apara(linha);
    if (ultima.isEmpty())
        return false;
    camera = posicao(pedaco(ultima, QStringLiteral("|"), 0));
    formato = ultima.contains(QLatin1Char('|')) ? posicao(pedaco(ultima, QStringLiteral("|"), 1)) : -1;
    return true;
}

Tfrmcaptura01::Tfrmcaptura01(Tfrmeditaimg* editaimg, QWidget* parent)
    : Janela(parent)
    , m_editaimg(editaimg)
    , m_captura(criaCapturaVideo())
{
    setObjectName("frmcaptura01");
    setWindowTitle("Captura");
    setFixedSize(746, 409);

    TelaVideo = cria<QWidget>(this, "TelaVideo");
    TelaVideo->setGeometry(QRect(QPoint(8, 18), kTamanhoVideo));
    TelaVideo->setAutoFillBackground(true);
    QPalette preto = TelaVideo->palette();
    preto.setColor(QPalette::Window, Qt::black);
    TelaVideo->setPalette(preto);
    SemCamera = cria<QLabel>(TelaVideo, "SemCamera", "Nenhuma câmera encontrada");
    SemCamera->setGeometry(TelaVideo->rect());
    SemCamera->setAlignment(Qt::AlignCenter);
    SemCamera->setStyleSheet("color: white; font-weight: bold;");
    SemCamera->hide();

    auto* painelFoto = new QGroupBox("Foto", this);
    painelFoto->setGeometry(374, 0, kTamanhoVideo.width() + 12, kTamanhoVideo.height() + 24);
    Image1 = cria<QLabel>(painelFoto, "Image1");
    Image1->setGeometry(QRect(QPoint(6, 18), kTamanhoVideo));
    Image1->setAlignment(Qt::AlignCenter);

    // Created in tab order.
    rotulo("Câmeras Disponíveis", 8, 290);
    cameras = cria<QComboBox>(this, "cameras");
    cameras->setGeometry(8, 308, 260, 24);
    rotulo("Resolução", 278, 290);
    resolucao_resumo = cria<QComboBox>(this, "resolucao_resumo");
    resolucao_resumo->setGeometry(278, 308, 150, 24);
    resolucao = cria<QComboBox>(this, "resolucao");
    resolucao->hide();
    btiniciar = botao("btiniciar", "&Iniciar", 8, 356);
    btparar = botao("btparar", "&Parar", 103, 356);
    btpadrao = botao("btpadrao", "P&adrão", 198, 356);
    BitBtn3 = botao("BitBtn3", "Abrir Arquivo", 434, 356, 110);
    BitBtn1 = botao("BitBtn1", "&Capturar", 552, 356);
    BitBtn2 = botao("BitBtn2", "&Editar", 647, 356);

    // The formats always belong to the camera shown, however it was chosen.
    liga(cameras, &QComboBox::currentIndexChanged, this, [this] { carregaFormatos(); });
    liga(resolucao_resumo, &QComboBox::currentIndexChanged, this,
        [this](int indice) { resolucao->setCurrentIndex(indice); });
    liga(btiniciar, &QPushButton::clicked, this, [this] { btiniciarClick(); });
    liga(btparar, &QPushButton::clicked, this, [this] { btpararClick(); });
    liga(btpadrao, &QPushButton::clicked, this, [this] { btpadraoClick(); });
    liga(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    liga(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    liga(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    m_captura->defineAoFalhar([this] { protegido([this] { falhaAoIniciar(); }); });
    // The first frame enables the capture button, so a grab never happens before video arrives.
    m_captura->defineAoChegarQuadro([this] {
        m_temQuadro = true;
        mostraRodando(m_captura->rodando());
    });

    // Start-up: the cameras, the first one's formats, and the default camera
    // of the program's folder started at once.
    Image1->clear();
    // The blocker lasts to the end of the constructor, so index changes here never call
    // carregaFormatos. That is why it is called explicitly after each camera choice.
    const QSignalBlocker bloqueio(cameras);
    cameras->addItems(m_captura->dispositivos());
    cameras->setCurrentIndex(cameras->count() > 0 ? 0 : -1);
    carregaFormatos();
    // Without a camera a picture can still come from a file.
    SemCamera->setVisible(cameras->count() == 0);
    mostraRodando(false);
    int camera = -1, formato = -1;
    if (cameras->count() > 0 && lePadraoCamera(arquivoCameraLido(), camera, formato)) {
        // An out-of-range saved index leaves no camera or format selected.
        cameras->setCurrentIndex(camera >= 0 && camera < cameras->count() ? camera : -1);
        carregaFormatos();
        resolucao_resumo->setCurrentIndex(formato >= 0 && formato < resolucao_resumo->count() ? formato : -1);
        btiniciarClick();
    }
}

Tfrmcaptura01::~Tfrmcaptura01()
{
    // The callbacks are cleared first, so a late frame or failure cannot reach the window being
    // destroyed.
    m_captura->defineAoFalhar({});
    m_captura->defineAoChegarQuadro({});
    m_captura->para();
}

void Tfrmcaptura01::done(int resultado)
{
    // Stopping here covers every way the dialog closes: accept, reject or close.
    m_captura->para();
    mostraRodando(false);
    Janela::done(resultado);
}

void Tfrmcaptura01::mostraRodando(bool rodando)
{
    const bool temCamera = cameras->count() > 0;
    // Stopping clears m_temQuadro, so after a restart the capture button waits for a new frame.
    if (!rodando)
        m_temQuadro = false;
    cameras->setEnabled(!rodando && temCamera);
    resolucao_resumo->setEnabled(!rodando && temCamera);
    btiniciar->setEnabled(!rodando && temCamera);
    btparar->setEnabled(rodando);
    BitBtn1->setEnabled(rodando && m_temQuadro);
    // Editing is allowed whenever a photo exists, whether or not video is running.
    BitBtn2->setEnabled(!m_foto.isNull());
}

void Tfrmcaptura01::carregaFormatos()
{
    resolucao->clear();
    resolucao_resumo->clear();
    for (const QString& descricao : m_captura->formatos(cameras->currentIndex())) {
        resolucao->addItem(descricao);
        // The summary shows the fourth ":"-separated piece of each description.
        resolucao_resumo->addItem(pedaco(descricao, QStringLiteral(":"), 3));
    }
    resolucao->setCurrentIndex(resolucao->count() > 0 ? 0 : -1);
    resolucao_resumo->setCurrentIndex(resolucao_resumo->count() > 0 ? 0 : -1);
}

void Tfrmcaptura01::btiniciarClick()
{
    m_temQuadro = false;
    // The controls are locked before starting, so a second click cannot start twice.
    mostraRodando(true);
    resolucao->setCurrentIndex(resolucao_resumo->currentIndex());
    if (!m_captura->inicia(cameras->currentIndex(), resolucao->currentIndex(), TelaVideo))
        falhaAoIniciar();
    else
        mostraRodando(true);
}

void Tfrmcaptura01::falhaAoIniciar()
{
    mostraRodando(false);
    m_captura->para();
    aviso(kAtencao, "Erro ao Iniciar Câmera!");
}

void Tfrmcaptura01::btpararClick()
{
    mostraRodando(false);
    m_captura->para();
}

// Only a camera seen running becomes the default.
void Tfrmcaptura01::btpadraoClick()
{
    if (btiniciar->isEnabled())
        return;
    // The program's folder is read-only once installed: the choice is the user's own.
    QDir().mkpath(pastaUsuario());
    // QSaveFile replaces the file only on commit, so a failed write leaves the old default in
    // place.
    QSaveFile arquivo(arquivoPadraoCamera());
    // Camera 0 with format 2 is written as "0|2\n"; lePadraoCamera reads it back from the last
    // line.
    const QByteArray linha
        = QStringLiteral("%1|%2\n").arg(cameras->currentIndex()).arg(resolucao_resumo->currentIndex()).toUtf8();
    const bool gravou = arquivo.open(QIODevice::WriteOnly) && arquivo.write(linha) == linha.size() && arquivo.commit();
    aviso(kAtencao, gravou ? "Padrão Definido" : "Erro ao gravar o Padrão!");
}

void Tfrmcaptura01::BitBtn1Click()
{
    const QImage quadro = m_captura->quadro();
    if (quadro.isNull())
        return;
    defineFotoTirada(quadro);
}

void Tfrmcaptura01::defineFotoTirada(const QImage& foto)
{
    m_foto = foto;
    // Only the preview is scaled to fit 352×258; m_foto keeps the full picture.
    Image1->setPixmap(QPixmap::fromImage(m_foto.scaled(kTamanhoVideo, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    mostraRodando(m_captura->rodando());
}

void Tfrmcaptura01::BitBtn3Click()
{
    const QString arquivo = interacao().abrirArquivo("Abrir Arquivo", "Imagens (*.jpg *.jpeg *.png)");
    if (arquivo.isEmpty())
        return;
    QImageReader leitor(arquivo);
    const QByteArray formato = leitor.format();
    QImage imagem;
    // Only JPEG and PNG content is decoded, judged by the file's content rather than its
    // extension.
    if (formato == "jpeg" || formato == "png")
        imagem = leitor.read();
    if (imagem.isNull()) {
        aviso(kAtencao, "O arquivo não é uma imagem JPEG ou PNG.");
        return;
    }
    // A big picture is brought down to the editor's area, so the portrait
    // frame takes a face and not a corner of it.
    if (imagem.width() > kTamanhoEdicao.width() || imagem.height() > kTamanhoEdicao.height())
        imagem = imagem.scaled(kTamanhoEdicao, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Converts the picture to RGB32 before storing it, then opens the editor at once.
    defineFotoTirada(imagem.convertToFormat(QImage::Format_RGB32));
    BitBtn2Click();
}

void Tfrmcaptura01::BitBtn2Click()
{
    // Nothing to edit before a photo exists: a blank picture must not
    // replace the member's.
    if (m_foto.isNull())
        return;
    if (m_editaimg) {
        m_editaimg->defineFoto(m_foto);
        executaModal(m_editaimg);
    }
    // The window closes after editing, or straight away when there is no editor.
    close();
}
