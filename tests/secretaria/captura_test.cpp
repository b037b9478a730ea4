// Member photos: the capture window on the test cameras (default camera file,
// start, stop, failures), the image edit window (crop frame, arrow keys,
// portrait item, "&Finalizar") and the member window's "Capturar".
#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <string>

#include "secretaria/captura.h"
#include "secretaria/editaimg.h"
#include "secretaria/foto.h"
#include "secretaria/membro.h"
#include "support/apoio.h"
#include "support/cameras_teste.h"
#include "support/fixture.h"
#include "widgets/dialogos.h"

namespace {

// Compared with the texts of the message boxes that roteiro records.
const QString kErroCamera = QStringLiteral("Erro ao Iniciar Câmera!");

// Returns the photo column as hex. The tests compare it with toHex().toUpper() of the bytes they
// expect.
QString hexFoto(const QString& condicao)
{
    return banco::valor("select hex(imagem) from fotos where " + condicao);
}

// Reverses hexFoto and reads the bytes as JPEG only. If they are not JPEG, the result is a null
// image.
QImage decodifica(const QString& hex)
{
    QImage imagem;
    imagem.loadFromData(QByteArray::fromHex(hex.toLatin1()), "JPEG");
    return imagem;
}

// Allows for JPEG loss by summing the channel differences, which must stay under 40. For example,
// (255,0,0) against (240,10,5) gives 15+10+5 = 30, so the two colours count as similar.
bool parecida(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 40;
}

/// The crop as the window describes it, pixel by pixel: (x, y) of the picture
/// for x from dx to dx + width and y from dy to dy + height goes to (x − dx,
/// y − dy) of the canvas; pixels that do not exist are skipped.
QImage recorteEsperado(const QImage& foto, const QRect& moldura, QSize tela)
{
    QImage r(tela, QImage::Format_RGB32);
    r.fill(Qt::white);
    // Both bounds are inclusive, as the window describes the crop. Pixels outside the photo or
    // outside the canvas are skipped and stay white. For example, a frame at x=200 on a 320-wide
    // photo copies columns 200..319 to canvas columns 0..119. From column 120 the canvas stays
    // white.
    for (int x = moldura.x(); x <= moldura.x() + moldura.width(); ++x)
        for (int y = moldura.y(); y <= moldura.y() + moldura.height(); ++y)
            if (foto.valid(x, y) && r.valid(x - moldura.x(), y - moldura.y()))
                r.setPixel(x - moldura.x(), y - moldura.y(), foto.pixel(x, y));
    return r;
}

/// Drags the crop frame with the mouse from where it is taken (inside it) to
/// a point of the picture, and lets it go.
void arrasta(MolduraRecorte* moldura, QPoint pegaEm, QPoint soltaEm)
{
    // Builds each event with a local and a global position. It is sent straight to the frame, so
    // it is handled before sendEvent returns.
    auto envia = [moldura](QEvent::Type tipo, QPoint local, Qt::MouseButtons botoes) {
        QMouseEvent e(
            tipo, QPointF(local), QPointF(moldura->mapToGlobal(local)), Qt::LeftButton, botoes, Qt::NoModifier);
        QApplication::sendEvent(moldura, &e);
    };
    envia(QEvent::MouseButtonPress, pegaEm, Qt::LeftButton);
    // soltaEm is in the parent's coordinates. The midpoint uses the frame's position before the
    // drag starts.
    const QPoint destino = moldura->mapFromParent(soltaEm);
    envia(QEvent::MouseMove, (pegaEm + destino) / 2, Qt::LeftButton);
    // Mapped again because the frame may have moved with the previous event.
    envia(QEvent::MouseMove, moldura->mapFromParent(soltaEm), Qt::LeftButton);
    envia(QEvent::MouseButtonRelease, moldura->mapFromParent(soltaEm), Qt::NoButton);
}

// Returns null if the window's capture is not the test camera.
CapturaTeste* camera(const Tfrmcaptura01& janela)
{
    return dynamic_cast<CapturaTeste*>(janela.captura());
}

class Fotos : public TesteBanco {
protected:
    // Program and user folders point into a fresh temporary folder. Any default camera file is
    // removed and the test camera settings are reset, so each test starts with no default and
    // every camera usable.
    void SetUp() override
    {
        TesteBanco::SetUp();
        ASSERT_TRUE(m_pasta.isValid());
        definePastaPrograma(m_pasta.path());
        definePastaUsuario(m_pasta.filePath("usuario"));
        QFile::remove(arquivoPadraoCamera());
        CapturaTeste::ajustes() = {};
    }

    // Settings and folders are reset before the base teardown, so later tests see none of them.
    void TearDown() override
    {
        CapturaTeste::ajustes() = {};
        definePastaPrograma({});
        definePastaUsuario({});
        TesteBanco::TearDown();
    }

    // The user folder "usuario" does not exist in a new temporary folder, so the path to the file
    // is created first. The ASSERT only returns from this helper.
    static void padrao(const QByteArray& conteudo)
    {
        QDir().mkpath(QFileInfo(arquivoPadraoCamera()).path());
        QFile f(arquivoPadraoCamera());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }

    static QStringList itens(const QComboBox* c)
    {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }

    /// Stopped, with the lists and "&Iniciar" usable.
    static void parada(const Tfrmcaptura01& j)
    {
        // Checks the whole stopped state at once. No camera is running, both lists and "&Iniciar"
        // are enabled, and "&Parar" is not.
        EXPECT_FALSE(j.captura()->rodando());
        EXPECT_TRUE(j.cameras->isEnabled());
        EXPECT_TRUE(j.resolucao_resumo->isEnabled());
        EXPECT_TRUE(j.btiniciar->isEnabled());
        EXPECT_FALSE(j.btparar->isEnabled());
    }

    // Photo row code 4 is tied to member 5 through cod_tipo, with tipo 1. The image is written as
    // a hex literal, so any bytes can be stored.
    static void membroComFoto(const QByteArray& imagem)
    {
        banco::insere("familia", { { "codigo", "1" }, { "igreja", "1" }, { "descricao", "FAMÍLIA SOUZA" } });
        banco::insere("membro", { { "codigo", "5" }, { "igreja", "1" }, { "nome", "MARIA" }, { "familia", "1" } });
        banco::executa("INSERT INTO fotos (codigo, cod_tipo, tipo, imagem) VALUES (4, 5, 1, 0x" + imagem.toHex() + ")");
    }

    /// The member window in mode 2 on member 5, running script while it is open.
    static void altera(const tela::Script& script)
    {
        // Reopened on member 5, so the window in mode 2 edits that member.
        Consulta& mymostra = data10->mymostra;
        mymostra.close();
        mymostra.setSql("select * from membro where codigo='5'");
        mymostra.open();
        Tfrmcadmembro cad;
        cad.setTag(2);
        // The script is registered before the modal run, so it runs while the member window is
        // open.
        tela::quandoAbrir("frmcadmembro", script);
        executaModal(&cad);
    }

    // Kept for the whole test, so the folders set in SetUp remain valid until TearDown.
    QTemporaryDir m_pasta;
};

// A single-colour JPEG at quality 95, used as a member's existing photo.
QByteArray jpeg(QSize tamanho, const QColor& cor)
{
    QImage imagem(tamanho, QImage::Format_RGB32);
    imagem.fill(cor);
    QByteArray bytes;
    QBuffer destino(&bytes);
    destino.open(QIODevice::WriteOnly);
    imagem.save(&destino, "JPEG", 95);
    return bytes;
}

// ---------------------------------------------------------------------------
// Capture window

TEST_F(Fotos, TheDefaultFileStartsItsCameraAndFormatAtOnce)
{
    struct Caso {
        const char* nome;
        QByteArray arquivo; ///< empty: no file
        int camera; ///< running camera, -1 for stopped
        QSize resolucao;
        int formato; ///< selected in "Resolução"
        bool erro;
    };
    // Each line of the file is "camera|format", both given as positions. For example, "1|3" picks
    // the second camera and its fourth format, 640 x 480. "0|2" picks the first camera's third
    // format, 1280 x 720. "1|9" keeps the second camera at its current 160 x 120 with nothing
    // selected. An unknown camera or text that is not numbers gives the error box. Blank content
    // starts nothing.
    const std::vector<Caso> casos {
        { "second camera, fourth format", "1|3\n", 1, { 640, 480 }, 3, false },
        { "the last non-blank line counts", "1|1\r\n0|2\r\n\r\n   \n", 0, { 1280, 720 }, 2, false },
        { "a format it does not have: its current one", "1|9", 1, { 160, 120 }, -1, false },
        { "a camera that does not exist", "5|0\n", -1, {}, -1, true },
        { "not positions", "ABC\n", -1, {}, -1, true },
        { "blank lines only", "\n  \n", -1, {}, 0, false },
        { "no file", {}, -1, {}, 0, false },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Removed because the previous case may have written it.
        QFile::remove(arquivoPadraoCamera());
        if (!caso.arquivo.isEmpty())
            padrao(caso.arquivo);
        roteiro().limpa();
        Tfrmeditaimg edita;
        // The checks run right after construction, without show, so the default file is applied
        // when the window is built.
        Tfrmcaptura01 j(&edita);
        EXPECT_EQ(itens(j.cameras), QStringList({ "Câmera de Teste 1", "Câmera de Teste 2" }));
        EXPECT_EQ(camera(j)->cameraAtiva(), caso.camera);
        EXPECT_EQ(camera(j)->resolucaoAtiva(), caso.resolucao);
        EXPECT_EQ(j.resolucao_resumo->currentIndex(), caso.formato);
        // The hidden full list keeps the same index as the short list.
        EXPECT_EQ(j.resolucao->currentIndex(), caso.formato) << "the hidden list follows";
        EXPECT_EQ(roteiro().textos(), caso.erro ? std::vector<QString> { kErroCamera } : std::vector<QString> {});
        if (caso.erro) {
            EXPECT_EQ(roteiro().caixas.at(0).titulo, "Atenção");
        }
        if (caso.camera < 0) {
            parada(j);
        } else {
            EXPECT_FALSE(j.cameras->isEnabled());
            EXPECT_FALSE(j.btiniciar->isEnabled());
            EXPECT_TRUE(j.btparar->isEnabled());
        }
        // Whatever the file said, the lists still start a camera.
        if (!j.captura()->rodando()) {
            j.cameras->setCurrentIndex(1);
            j.resolucao_resumo->setCurrentIndex(2);
            j.btiniciar->click();
            EXPECT_EQ(camera(j)->cameraAtiva(), 1);
            EXPECT_EQ(camera(j)->resolucaoAtiva(), QSize(352, 288));
        }
    }
}

TEST_F(Fotos, FormatsFollowTheCameraWithTheResolutionAsTheirShortForm)
{
    Tfrmeditaimg edita;
    Tfrmcaptura01 j(&edita);
    // Short forms for the first camera. Selecting the second camera replaces them with its five
    // formats.
    EXPECT_EQ(itens(j.resolucao_resumo), QStringList({ "640 x 480", "320 x 240", "1280 x 720" }));
    j.cameras->setCurrentIndex(1);
    EXPECT_EQ(
        itens(j.resolucao_resumo), QStringList({ "160 x 120", "320 x 240", "352 x 288", "640 x 480", "800 x 600" }));
    // The hidden list holds the full description, and the short list shows only the size.
    EXPECT_EQ(j.resolucao->itemText(4), "Vídeo: YUYV: 30 fps: 800 x 600");
    EXPECT_EQ(j.resolucao_resumo->currentIndex(), 0);
    j.resolucao_resumo->setCurrentIndex(4);
    EXPECT_EQ(j.resolucao->currentIndex(), 4);
    EXPECT_FALSE(j.resolucao->isVisibleTo(&j));
}

TEST_F(Fotos, NoCameraAFailingOneOrOneLostWhileRunningSaysSoAndLeavesTheListsUsable)
{
    // Even with a default file present, having no cameras is shown in the window rather than in an
    // error box.
    CapturaTeste::ajustes().semCameras = true;
    padrao("0|0\n");
    {
        Tfrmeditaimg edita;
        Tfrmcaptura01 j(&edita);
        j.show();
        tela::processa();
        EXPECT_EQ(j.cameras->count(), 0);
        EXPECT_EQ(j.resolucao_resumo->count(), 0);
        // Said in the window, nothing to start, take or edit, and no error box.
        EXPECT_TRUE(j.SemCamera->isVisible());
        EXPECT_EQ(j.SemCamera->text(), "Nenhuma câmera encontrada");
        // Start, stop, capture and edit are all disabled. BitBtn3 stays enabled, and the file test
        // below uses it to open a picture.
        for (QPushButton* b : { j.btiniciar, j.btparar, j.BitBtn1, j.BitBtn2 })
            EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
        EXPECT_TRUE(j.BitBtn3->isEnabled());
        EXPECT_TRUE(roteiro().textos().empty());
        EXPECT_EQ(camera(j)->partidas(), 0);
    }
    QFile::remove(arquivoPadraoCamera());

    // With this setting, the second camera fails when it is started.
    CapturaTeste::ajustes() = { .cameraQueFalha = 1 };
    roteiro().limpa();
    Tfrmeditaimg edita;
    Tfrmcaptura01 j(&edita);
    j.cameras->setCurrentIndex(1);
    j.btiniciar->click();
    EXPECT_EQ(roteiro().textos(), std::vector<QString>({ kErroCamera }));
    parada(j);
    j.cameras->setCurrentIndex(0);
    j.btiniciar->click();
    EXPECT_EQ(camera(j)->cameraAtiva(), 0);
    // Simulates losing the camera while it runs. The same error appears a second time and the
    // window returns to the stopped state.
    camera(j)->falha();
    EXPECT_EQ(roteiro().textos(), std::vector<QString>({ kErroCamera, kErroCamera }));
    parada(j);
}

TEST_F(Fotos, PadraoWritesTheRunningCameraOnlyAndSaysWhetherItWasWritten)
{
    {
        Tfrmeditaimg edita;
        Tfrmcaptura01 j(&edita);
        // While stopped, nothing is written and no box is shown.
        j.btpadrao->click();
        EXPECT_FALSE(QFile::exists(arquivoPadraoCamera())) << "stopped: nothing written";
        EXPECT_TRUE(roteiro().caixas.empty());

        j.cameras->setCurrentIndex(1);
        j.resolucao_resumo->setCurrentIndex(2);
        j.btiniciar->click();
        j.btpadrao->click();
        EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Padrão Definido" }));
        EXPECT_EQ(roteiro().caixas.at(0).titulo, "Atenção");
        QFile f(arquivoPadraoCamera());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Camera position 1 and format position 2 are written as "1|2" with a newline.
        EXPECT_EQ(f.readAll(), "1|2\n");

        j.btparar->click();
        parada(j);
        // Stopped again, so no second box is added.
        j.btpadrao->click();
        EXPECT_EQ(roteiro().caixas.size(), 1u);
    }
    {
        // The next window starts what was saved.
        Tfrmeditaimg edita;
        Tfrmcaptura01 j(&edita);
        EXPECT_EQ(camera(j)->resolucaoAtiva(), QSize(352, 288));
        roteiro().limpa();
        // A plain file named "arquivo" is created. The user folder is then set beneath it, where
        // no folder can be created, so writing the default must fail.
        QFile arquivo(m_pasta.filePath("arquivo"));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        definePastaUsuario(m_pasta.filePath("arquivo/de/vez"));
        j.btpadrao->click();
        EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Erro ao gravar o Padrão!" }));
    }
}

// Installed, the program's folder is read-only: a default placed there by the
// installer is read, the user's own choice is written to (and then read from)
// the user's folder.
TEST_F(Fotos, DefaultCameraReadFromTheProgramFolderWrittenToTheUsers)
{
    // The installed default in the program folder picks camera 2, format 3.
    QFile instalado(m_pasta.filePath("conf_camera.ini"));
    ASSERT_TRUE(instalado.open(QIODevice::WriteOnly));
    instalado.write("1|2\n");
    instalado.close();
    {
        Tfrmeditaimg edita;
        Tfrmcaptura01 j(&edita);
        EXPECT_EQ(camera(j)->cameraAtiva(), 1);
        EXPECT_EQ(camera(j)->resolucaoAtiva(), QSize(352, 288));
        j.cameras->setCurrentIndex(0);
        j.resolucao_resumo->setCurrentIndex(1);
        j.btiniciar->click();
        j.btpadrao->click();
        EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Padrão Definido" }));
        j.btparar->click();
        parada(j);
    }
    ASSERT_TRUE(instalado.open(QIODevice::ReadOnly));
    EXPECT_EQ(instalado.readAll(), "1|2\n") << "the program's folder is left as installed";
    // After "Padrão", the default file path and the file read both point into the user folder.
    EXPECT_TRUE(arquivoPadraoCamera().startsWith(m_pasta.filePath("usuario")));
    EXPECT_EQ(arquivoCameraLido(), arquivoPadraoCamera());
    Tfrmeditaimg edita;
    Tfrmcaptura01 j(&edita);
    // A new window reads the user's choice, "0|1", rather than the installed file.
    EXPECT_EQ(camera(j)->cameraAtiva(), 0);
    EXPECT_EQ(j.resolucao_resumo->currentIndex(), 1);
}

TEST_F(Fotos, ClosingTheCaptureWindowAlwaysStopsTheCamera)
{
    // The third way closes through "&Capturar" and then the edit window's BitBtn2. That route must
    // also stop the camera.
    const std::vector<std::pair<const char*, std::function<void(Tfrmcaptura01&)>>> maneiras {
        { "closed", [](Tfrmcaptura01& j) { j.close(); } },
        { "Esc", [](Tfrmcaptura01& j) { QTest::keyClick(&j, Qt::Key_Escape); } },
        { "after the edit window",
            [](Tfrmcaptura01& j) {
                j.BitBtn1->click();
                j.BitBtn2->click();
            } },
    };
    // A default is present, so every window starts running as soon as it is built and shown.
    padrao("0|1\n");
    for (const auto& [nome, fecha] : maneiras) {
        SCOPED_TRACE(nome);
        Tfrmeditaimg edita;
        Tfrmcaptura01 j(&edita);
        j.show();
        tela::processa();
        ASSERT_TRUE(j.captura()->rodando());
        fecha(j);
        EXPECT_FALSE(j.isVisible());
        EXPECT_FALSE(j.captura()->rodando());
    }
}

// ---------------------------------------------------------------------------
// Image edit window

TEST_F(Fotos, TheCropCopiesThePictureUnderTheFrameAndLeavesTheBlankCanvasWhereItLeavesThePicture)
{
    // A generated 320x240 frame, smaller than the preview canvas, so the crop can reach past the
    // picture.
    const QImage foto = CapturaTeste::quadroGerado(1, { 320, 240 });
    Tfrmeditaimg j;
    j.defineFoto(foto);
    j.show();
    tela::processa();
    // The frame opens at (54, 11), 246 x 276. The preview canvas is 449 x 385.
    ASSERT_EQ(j.Shape1->geometry(), QRect(54, 11, 246, 276));
    ASSERT_EQ(j.previa().size(), QSize(449, 385));
    EXPECT_EQ(j.previa(), recorteEsperado(foto, j.Shape1->geometry(), { 449, 385 })) << "as it opens";

    struct Caso {
        const char* nome;
        QPoint solta; ///< where the frame's top-left corner is let go
        QPoint fica; ///< where it stays
    };
    // The frame may be dropped partly outside the picture. A drop far off is held at (490, 474).
    const std::vector<Caso> casos {
        { "half off to the right", { 200, 11 }, { 200, 11 } },
        { "off up and left", { -100, -40 }, { -100, -40 } },
        { "nearly out of reach", { 2000, 2000 }, { 490, 474 } },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The frame is taken 30,40 inside its corner. Dropping at solta plus that offset places
        // the corner at solta.
        const QPoint pega(30, 40);
        arrasta(j.Shape1, pega, caso.solta + pega);
        EXPECT_EQ(j.Shape1->pos(), caso.fica);
        EXPECT_EQ(j.previa(), recorteEsperado(foto, j.Shape1->geometry(), { 449, 385 }));
    }
    // Half off: the right half of the crop is the blank canvas.
    arrasta(j.Shape1, { 5, 5 }, QPoint(200, 11) + QPoint(5, 5));
    EXPECT_EQ(j.previa().pixel(0, 0), foto.pixel(200, 11));
    EXPECT_EQ(j.previa().pixel(119, 100), foto.pixel(319, 111));
    EXPECT_EQ(j.previa().pixel(120, 100), qRgb(255, 255, 255));

    j.BitBtn1->click();
    EXPECT_FALSE(j.isVisible());
    ASSERT_EQ(j.imagemFinal().size(), QSize(246, 276));
    // The final image is the preview's top-left area, the size of the frame.
    EXPECT_EQ(j.imagemFinal(), j.previa().copy(0, 0, 246, 276));
}

TEST_F(Fotos, ArrowKeysResizeTheFrameByFiveDownToFiveAndThePortraitItemRestoresIt)
{
    const QImage foto = CapturaTeste::quadroGerado(0, { 640, 480 });
    Tfrmeditaimg j;
    j.defineFoto(foto);
    j.show();
    apoio::ativa(&j);
    EXPECT_EQ(j.focusWidget(), j.Edit1);

    // Up twice takes 10 from the height and Left takes 5 from the width. Right three times adds 15
    // to the width. Down then adds 5, giving 246+10 = 256 by 276-5 = 271.
    for (int tecla : { Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right })
        QTest::keyClick(j.Edit1, static_cast<Qt::Key>(tecla));
    QTest::keyClick(j.Edit1, Qt::Key_Down);
    EXPECT_EQ(j.Shape1->geometry(), QRect(54, 11, 256, 271));
    // The arrows only resize the frame and type nothing into Edit1.
    EXPECT_TRUE(j.Edit1->text().isEmpty());

    QAction* retrato = j.PadraoFoto1;
    EXPECT_EQ(retrato->text(), "Padrão Foto 276 x 246");
    EXPECT_TRUE(j.actions().contains(retrato)) << "on the window's pop-up menu";
    EXPECT_EQ(j.contextMenuPolicy(), Qt::ActionsContextMenu);
    retrato->trigger();
    EXPECT_EQ(j.Shape1->geometry(), QRect(54, 11, 246, 276));

    // Sixty presses of each would take the size well below zero. It stops at 5 x 5.
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(j.Edit1, Qt::Key_Up);
        QTest::keyClick(j.Edit1, Qt::Key_Left);
    }
    EXPECT_EQ(j.Shape1->size(), QSize(5, 5));
    QTest::keyClick(j.Edit1, Qt::Key_Down);
    EXPECT_EQ(j.Shape1->size(), QSize(5, 10));

    // A frame grown past the preview canvas still gives the whole area under it.
    for (int i = 0; i < 100; ++i)
        QTest::keyClick(j.Edit1, Qt::Key_Right);
    j.BitBtn1->click();
    ASSERT_EQ(j.imagemFinal().size(), QSize(505, 10));
    EXPECT_EQ(j.imagemFinal(), foto.copy(54, 11, 505, 10));
}

// ---------------------------------------------------------------------------
// The member window's "Capturar"

TEST_F(Fotos, CapturarPutsTheFinalPortraitIntoTheMemberAsJpegAndItIsStoredOnSave)
{
    // The member starts with a 30x40 red photo. The default "1|3" runs the second camera at 640 x
    // 480, the size of the frame expected below.
    const QByteArray vermelha = jpeg({ 30, 40 }, Qt::red);
    membroComFoto(vermelha);
    padrao("1|3\n");
    QImage tirada;
    altera([&tirada, &vermelha](QDialog* d) {
        auto* m = static_cast<Tfrmcadmembro*>(d);
        // Both the capture script and the edit script are registered before "Capturar" is clicked,
        // so they run as each window opens in turn.
        tela::quandoAbrir("frmcaptura01", [&tirada](QDialog* c) {
            auto* captura = static_cast<Tfrmcaptura01*>(c);
            captura->BitBtn1->click();
            tirada = captura->foto();
            EXPECT_FALSE(captura->Image1->pixmap().isNull());
            captura->BitBtn2->click();
            EXPECT_FALSE(captura->captura()->rodando());
        });
        tela::quandoAbrir("frmeditaimg", [](QDialog* e) { static_cast<Tfrmeditaimg*>(e)->BitBtn1->click(); });
        m->BitBtn3->click();
        EXPECT_EQ(tela::janelasAbertas(), QStringList({ "frmcadmembro", "frmcaptura01", "frmeditaimg" }));
        ASSERT_EQ(m->Image1->imagem().size(), QSize(246, 276));
        // A JPEG starts with the bytes FF D8 FF.
        EXPECT_TRUE(m->Image1->bytes().startsWith("\xFF\xD8\xFF")) << "stored as JPEG";
        // The new portrait is held in the window. The stored photo changes only when BitBtn1
        // saves.
        EXPECT_EQ(hexFoto("codigo=4"), vermelha.toHex().toUpper()) << "not before the save";
        m->BitBtn1->click();
        EXPECT_EQ(hexFoto("codigo=4"), m->Image1->bytes().toHex().toUpper());
    });
    EXPECT_TRUE(roteiro().caixas.empty());
    ASSERT_EQ(tirada, CapturaTeste::quadroGerado(1, { 640, 480 }));
    const QImage gravada = decodifica(hexFoto("codigo=4"));
    ASSERT_EQ(gravada.size(), QSize(246, 276));
    // Each point of the portrait is compared with the captured frame offset by the crop corner
    // (54, 11). parecida allows for the JPEG loss.
    for (const QPoint p : { QPoint(10, 60), QPoint(123, 100), QPoint(200, 250) })
        EXPECT_TRUE(parecida(gravada.pixelColor(p), tirada.pixelColor(p + QPoint(54, 11))));

    // Opening the member again checks that the saved portrait is read back at its size.
    altera([](QDialog* d) {
        auto* m = static_cast<Tfrmcadmembro*>(d);
        EXPECT_EQ(m->Image1->imagem().size(), QSize(246, 276)) << "read back";
    });
}

// "&Capturar" waits for a frame and "&Editar" for a photo: a blank picture
// can no longer replace the member's.
TEST_F(Fotos, CapturarWaitsForAFrameAndEditarForAPhoto)
{
    Tfrmeditaimg edita;
    Tfrmcaptura01 j(&edita);
    j.show();
    tela::processa();
    // Cameras exist but none is started, because SetUp removed the default file. So the no-camera
    // notice stays hidden.
    EXPECT_FALSE(j.SemCamera->isVisible());
    EXPECT_FALSE(j.BitBtn1->isEnabled());
    EXPECT_FALSE(j.BitBtn2->isEnabled());
    j.BitBtn2->click();
    EXPECT_TRUE(j.isVisible()) << "nothing to edit yet";
    j.btiniciar->click();
    EXPECT_TRUE(j.BitBtn1->isEnabled());
    EXPECT_FALSE(j.BitBtn2->isEnabled());
    j.BitBtn1->click();
    EXPECT_TRUE(j.BitBtn2->isEnabled());
    j.btparar->click();
    EXPECT_FALSE(j.BitBtn1->isEnabled()) << "no live frame once stopped";
    EXPECT_TRUE(j.BitBtn2->isEnabled()) << "the photo taken stays";
}

// "Abrir Arquivo" takes a JPEG or PNG picture to the editor, with or without a camera.
TEST_F(Fotos, AbrirArquivoLoadsAJpegOrPngIntoTheEditor)
{
    CapturaTeste::ajustes().semCameras = true;
    QTemporaryDir pasta;
    // The 1000x800 PNG is expected in the editor at 500 x 400. The JPEG keeps 300 x 200.
    // "nota.png" holds text, and the empty name chooses no file.
    QImage grande(1000, 800, QImage::Format_RGB32);
    grande.fill(Qt::blue);
    const QString png = pasta.filePath("retrato.png");
    ASSERT_TRUE(grande.save(png, "PNG"));
    const QString jpg = pasta.filePath("retrato.jpg");
    ASSERT_TRUE(QImage(300, 200, QImage::Format_RGB32).save(jpg, "JPEG"));
    const QString texto = pasta.filePath("nota.png");
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("não é imagem");
    f.close();

    struct Caso {
        QString arquivo;
        QSize tamanho; // empty: refused
    };
    for (const Caso& c :
        { Caso { png, { 500, 400 } }, Caso { jpg, { 300, 200 } }, Caso { texto, {} }, Caso { "", {} } }) {
        SCOPED_TRACE(c.arquivo.toStdString());
        roteiro().limpa();
        Tfrmeditaimg edita;
        Tfrmcaptura01 j(&edita);
        j.show();
        tela::processa();
        if (!c.arquivo.isEmpty())
            roteiro().escolheArquivo(c.arquivo);
        QSize aberta;
        tela::quandoAbrir(
            "frmeditaimg", [&aberta](QDialog* e) { aberta = static_cast<Tfrmeditaimg*>(e)->foto().size(); });
        j.BitBtn3->click();
        EXPECT_EQ(aberta, c.tamanho);
        EXPECT_EQ(j.isVisible(), c.tamanho.isEmpty()) << "the window goes with the picture to the editor";
        if (c.arquivo == texto) {
            EXPECT_EQ(roteiro().textos().back(), "O arquivo não é uma imagem JPEG ou PNG.");
        }
        // Windows left from this case are cleared before the next one.
        tela::limpaJanelas();
    }
}

TEST_F(Fotos, WithoutAFinalPortraitThePhotoIsLeftAsItWas)
{
    const QByteArray vermelha = jpeg({ 30, 40 }, Qt::red);
    membroComFoto(vermelha);
    // Both ways end without a final portrait. The first closes the capture window through BitBtn1,
    // the second closes the edit window after capturing.
    const std::vector<std::pair<const char*, std::function<void(QDialog*)>>> maneiras {
        { "capture window closed", [](QDialog* c) { static_cast<Tfrmcaptura01*>(c)->BitBtn1->click(); } },
        { "edit window closed",
            [](QDialog* c) {
                auto* captura = static_cast<Tfrmcaptura01*>(c);
                captura->BitBtn1->click();
                captura->BitBtn2->click();
            } },
    };
    // The first camera is started, so capturing is possible in both ways.
    padrao("0|0\n");
    for (const auto& [nome, roteiroCaptura] : maneiras) {
        SCOPED_TRACE(nome);
        altera([&](QDialog* d) {
            auto* m = static_cast<Tfrmcadmembro*>(d);
            tela::quandoAbrir("frmcaptura01", roteiroCaptura);
            m->BitBtn3->click();
            // The member's photo bytes are still the red JPEG.
            EXPECT_EQ(m->Image1->bytes(), vermelha);
            // Closing with BitBtn2 asks nothing, since nothing was changed.
            m->BitBtn2->click();
            EXPECT_TRUE(roteiro().caixas.empty()) << "nothing changed, nothing asked";
        });
    }
}

// A picture the program cannot read is shown empty and kept as it was.
TEST_F(Fotos, AStoredPictureThatCannotBeDecodedIsShownEmptyAndKeptOnSave)
{
    // The stored bytes are text, not an image, so the window is expected to show the picture as
    // empty.
    membroComFoto("não é uma imagem");
    altera([](QDialog* d) {
        auto* m = static_cast<Tfrmcadmembro*>(d);
        EXPECT_TRUE(m->Image1->vazia());
        m->Edit4->setText("MARIA DA SILVA");
        m->BitBtn1->click();
    });
    // The name change is saved, while the undecodable photo bytes stay exactly as stored.
    EXPECT_EQ(banco::valor("select nome from membro where codigo=5"), "MARIA DA SILVA");
    EXPECT_EQ(QByteArray::fromHex(hexFoto("codigo=4").toLatin1()), QByteArray("não é uma imagem"));
}

} // namespace
