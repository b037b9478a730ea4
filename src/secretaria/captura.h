#pragma once

#include <memory>

#include <QImage>
#include <QString>

#include "widgets/janela.h"

class CapturaVideo;
class QComboBox;
class QLabel;
class QPushButton;
class Tfrmeditaimg;

/// The webcam capture window: a camera and one of its formats, the live
/// preview, a frame taken into the photo panel and handed to the image edit
/// window. The camera stops whenever the window closes.
class Tfrmcaptura01 : public Janela {
    Q_OBJECT
public:
    /// editaimg is the image edit window "&Editar" hands the photo to.
    explicit Tfrmcaptura01(Tfrmeditaimg* editaimg, QWidget* parent = nullptr);
    ~Tfrmcaptura01() override;

    /// Fills "Resolução" and its full list with the selected camera's formats.
    void carregaFormatos();
    /// "&Iniciar".
    void btiniciarClick();
    /// "&Parar".
    void btpararClick();
    /// "P&adrão".
    void btpadraoClick();
    /// "&Capturar".
    void BitBtn1Click();
    /// "&Editar".
    void BitBtn2Click();
    /// "Abrir Arquivo": a JPEG or PNG picture into the image edit window.
    void BitBtn3Click();

    /// The frame taken by "&Capturar", at its own size (null before).
    const QImage& foto() const { return m_foto; }
    CapturaVideo* captura() const { return m_captura.get(); }

    QComboBox* cameras; ///< "Câmeras Disponíveis"
    QComboBox* resolucao_resumo; ///< "Resolução"
    QComboBox* resolucao; ///< the full descriptions (hidden)
    QPushButton* btiniciar; ///< "&Iniciar"
    QPushButton* btparar; ///< "&Parar"
    QPushButton* btpadrao; ///< "P&adrão"
    QPushButton* BitBtn1; ///< "&Capturar"
    QPushButton* BitBtn2; ///< "&Editar"
    QPushButton* BitBtn3; ///< "Abrir Arquivo"
    QWidget* TelaVideo; ///< the live preview
    QLabel* SemCamera; ///< "Nenhuma câmera encontrada"
    QLabel* Image1; ///< the frame taken, scaled to fit

public slots:
    void done(int resultado) override;

private:
    /// Back to stopped with the lists usable, and the message.
    void falhaAoIniciar();
    /// Enables the lists and "&Iniciar" when stopped (and a camera exists),
    /// "&Parar" when running, "&Capturar" while a frame is there to take and
    /// "&Editar" once a photo was taken.
    void mostraRodando(bool rodando);
    /// Takes a picture as the photo and shows it in the panel.
    void defineFotoTirada(const QImage& foto);

    Tfrmeditaimg* m_editaimg;
    std::unique_ptr<CapturaVideo> m_captura;
    QImage m_foto;
    bool m_temQuadro = false;
};

/// The default camera file the user saves: "conf_camera.ini" in the user's
/// own configuration folder.
QString arquivoPadraoCamera();
/// The file the default camera is read from: the user's own when there is
/// one, else the one installed in the program's folder.
QString arquivoCameraLido();
/// The camera and format positions of the file's last non-blank line, joined
/// by "|" (-1 for a missing or unreadable part); false when the file is
/// missing or holds only blank lines.
bool lePadraoCamera(const QString& arquivo, int& camera, int& formato);
