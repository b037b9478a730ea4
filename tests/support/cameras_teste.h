#pragma once

#include <vector>

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QStringList>

#include "platform/captura_video.h"

class QLabel;

/// Two cameras of our own for the tests and the screenshot tool, so every
/// path of the capture window runs without a webcam. Their frames are drawn
/// from the camera and the resolution, the same each time.
class CapturaTeste final : public CapturaVideo {
public:
    struct Camera {
        QString nome;
        std::vector<QSize> resolucoes;
    };
    /// "Câmera de Teste 1" (three formats) and "Câmera de Teste 2" (five).
    static const std::vector<Camera>& cameras();
    /// What every instance does, for a test to change and put back.
    struct Ajustes {
        bool semCameras = false;
        /// The position of a camera that refuses to start (-1: none).
        int cameraQueFalha = -1;
    };
    static Ajustes& ajustes();
    /// The frame a camera gives at a resolution.
    static QImage quadroGerado(int camera, QSize tamanho);

    ~CapturaTeste() override;
    QStringList dispositivos() override;
    QStringList formatos(int dispositivo) override;
    bool inicia(int dispositivo, int formato, QWidget* tela) override;
    void para() override;
    bool rodando() const override { return m_camera >= 0; }
    QImage quadro() const override { return m_quadro; }

    /// The camera running and its resolution (-1 and an empty size when stopped).
    int cameraAtiva() const { return m_camera; }
    QSize resolucaoAtiva() const { return m_resolucao; }
    /// How many times the preview started.
    int partidas() const { return m_partidas; }
    /// The running camera fails as an unplugged one would.
    void falha();

private:
    int m_camera = -1;
    QSize m_resolucao;
    QImage m_quadro;
    int m_partidas = 0;
    QPointer<QLabel> m_previa;
};

/// Makes every capture window of the run use the test cameras.
void instalaCamerasTeste();
