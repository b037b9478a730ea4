/*
 * Chooses the camera layer at build time. With REDILON_TEM_MULTIMEDIA, CapturaQt drives Qt
 * Multimedia; without it, CapturaNenhuma reports no devices and never starts. A factory installed
 * with defineFabricaCaptura takes precedence over both in criaCapturaVideo. In CapturaQt,
 * dispositivos() must run before formatos or inicia, because both index the device list it stores.
 * inicia builds a camera, a capture session and a video widget, and para tears them down; a
 * per-preview context object owns the signal connections, so they vanish with the preview.
 */
#include "platform/captura_video.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#ifdef REDILON_TEM_MULTIMEDIA
#include <QCamera>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>
#include <QVideoWidget>
#endif

namespace {

// Empty by default. While it is set, each criaCapturaVideo call returns what it makes.
std::function<std::unique_ptr<CapturaVideo>()> g_fabrica;

#ifdef REDILON_TEM_MULTIMEDIA

QString descreve(const QCameraFormat& formato)
{
    QString pixels = QVideoFrameFormat::pixelFormatToString(formato.pixelFormat());
    // A leading "Format_" (7 characters) is dropped from the pixel format's name.
    if (pixels.startsWith(QLatin1String("Format_")))
        pixels = pixels.mid(7);
    // The description is cut at its colons: a name must not bring its own.
    pixels.replace(QLatin1Char(':'), QLatin1Char(' '));
    const float minimo = formato.minFrameRate();
    const float maximo = formato.maxFrameRate();
    // 'g' with precision 3 keeps at most three significant digits. Example: 15 to 30 gives
    // "15-30", and 29.97 to 29.97 gives "30".
    const QString quadros = qFuzzyCompare(minimo, maximo)
        ? QString::number(maximo, 'g', 3)
        : QString::number(minimo, 'g', 3) + QLatin1Char('-') + QString::number(maximo, 'g', 3);
    const QSize r = formato.resolution();
    // Example result: "Vídeo: NV12: 30 fps: 1280 x 720". The first arg fills %1 and %2, and the
    // next two fill the width and height.
    return QStringLiteral("Vídeo: %1: %2 fps: %3 x %4").arg(pixels, quadros).arg(r.width()).arg(r.height());
}

/// The host's cameras through Qt Multimedia: a camera and a capture session
/// render into a video widget laid over the preview area, and the frames the
/// widget receives are kept so the last one can be copied.
class CapturaQt final : public CapturaVideo {
public:
    ~CapturaQt() override { para(); }

    QStringList dispositivos() override
    {
        // The device list is refreshed and kept. Later indices in formatos and inicia refer to
        // this snapshot until the next call.
        m_dispositivos = QMediaDevices::videoInputs();
        QStringList nomes;
        for (const QCameraDevice& d : m_dispositivos)
            nomes << d.description();
        return nomes;
    }

    QStringList formatos(int dispositivo) override
    {
        QStringList lista;
        if (dispositivo < 0 || dispositivo >= m_dispositivos.size())
            return lista;
        for (const QCameraFormat& f : m_dispositivos.at(dispositivo).videoFormats())
            lista << descreve(f);
        return lista;
    }

    bool inicia(int dispositivo, int formato, QWidget* tela) override
    {
        // Any earlier preview is stopped first, so a refused start leaves nothing running.
        para();
        if (!tela || dispositivo < 0 || dispositivo >= m_dispositivos.size())
            return false;
        const QCameraDevice& d = m_dispositivos.at(dispositivo);
        const QList<QCameraFormat> formatos = d.videoFormats();
        // Only a format index past the end is refused. A negative one passes and skips
        // setCameraFormat, so the device keeps its current format.
        if (formato >= formatos.size())
            return false;
        // A fresh context for this preview's connections. Resetting it in para disconnects both
        // lambdas.
        m_contexto = std::make_unique<QObject>();
        m_camera = std::make_unique<QCamera>(d);
        if (formato >= 0)
            m_camera->setCameraFormat(formatos.at(formato));
        m_sessao = std::make_unique<QMediaCaptureSession>();
        m_sessao->setCamera(m_camera.get());
        // The widget is a child of tela and sized to its current rect. QPointer becomes null if
        // tela destroys it first, and deleting null in para is a no-op.
        m_video = new QVideoWidget(tela);
        m_video->setGeometry(tela->rect());
        m_video->show();
        m_sessao->setVideoOutput(m_video.data());
        QObject::connect(
            m_video->videoSink(), &QVideoSink::videoFrameChanged, m_contexto.get(), [this](const QVideoFrame& quadro) {
                // The first-frame notice fires only once per preview: para clears m_ultimo, so
                // only the first valid frame after a start finds it invalid.
                const bool primeiro = !m_ultimo.isValid();
                m_ultimo = quadro;
                if (primeiro && m_ultimo.isValid())
                    avisaQuadro();
            });
        // A failure reported while the camera runs ends the preview once its
        // signal is over (the camera cannot be destroyed inside it).
        QObject::connect(m_camera.get(), &QCamera::errorOccurred, m_contexto.get(), [this](QCamera::Error erro) {
            if (erro == QCamera::NoError)
                return;
            // The stop is queued on the context object. If the context is gone before it runs, the
            // call is dropped; if the preview stopped meanwhile, the rodando check skips it.
            QMetaObject::invokeMethod(
                m_contexto.get(),
                [this] {
                    if (!rodando())
                        return;
                    para();
                    avisaFalha();
                },
                Qt::QueuedConnection);
        });
        m_camera->start();
        // Availability and errors are checked right after start. A failure stops everything and
        // returns false.
        if (!m_camera->isAvailable() || m_camera->error() != QCamera::NoError) {
            para();
            return false;
        }
        return true;
    }

    void para() override
    {
        // The camera is stopped, the session is detached from its output and camera, and the
        // connections and last frame are dropped. Only then are the widget, session and camera
        // destroyed. Each step checks for null, so calling this while stopped does nothing.
        if (m_camera)
            m_camera->stop();
        if (m_sessao) {
            m_sessao->setVideoOutput(nullptr);
            m_sessao->setCamera(nullptr);
        }
        m_contexto.reset();
        m_ultimo = QVideoFrame();
        delete m_video.data();
        m_sessao.reset();
        m_camera.reset();
    }

    // True from a start that got past device checks until para resets the camera.
    bool rodando() const override { return m_camera != nullptr; }

    QImage quadro() const override
    {
        if (!m_ultimo.isValid())
            return {};
        // The frame is converted to RGB32, which gives the 32 bits per pixel the interface
        // promises.
        return m_ultimo.toImage().convertToFormat(QImage::Format_RGB32);
    }

private:
    QList<QCameraDevice> m_dispositivos;
    std::unique_ptr<QObject> m_contexto;
    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<QMediaCaptureSession> m_sessao;
    QPointer<QVideoWidget> m_video;
    QVideoFrame m_ultimo;
};

#else

/// A build without Qt Multimedia sees no cameras.
class CapturaNenhuma final : public CapturaVideo {
public:
    QStringList dispositivos() override { return {}; }
    QStringList formatos(int) override { return {}; }
    bool inicia(int, int, QWidget*) override { return false; }
    void para() override { }
    bool rodando() const override { return false; }
    QImage quadro() const override { return {}; }
};

#endif

} // namespace

std::unique_ptr<CapturaVideo> criaCapturaVideo()
{
    if (g_fabrica)
        return g_fabrica();
#ifdef REDILON_TEM_MULTIMEDIA
    return std::make_unique<CapturaQt>();
#else
    return std::make_unique<CapturaNenhuma>();
#endif
}

void defineFabricaCaptura(std::function<std::unique_ptr<CapturaVideo>()> fabrica)
{
    // Moving an empty function in clears the factory, so the default layer is used again.
    g_fabrica = std::move(fabrica);
}
