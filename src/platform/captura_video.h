#pragma once

#include <functional>
#include <memory>

#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

/// Our layer over the host's video input devices (webcams): what the photo
/// capture window needs and nothing more. Devices and formats are known by
/// their positions in the lists it gives.
class CapturaVideo {
public:
    virtual ~CapturaVideo() = default;

    /// The video input devices by display name, in the host's order.
    virtual QStringList dispositivos() = 0;
    /// The capture formats of a device, each described as
    /// "Vídeo: <pixel format>: <frame rate>: <width> x <height>": the part after
    /// the third ":" names the resolution. Empty for a device that does not exist.
    virtual QStringList formatos(int dispositivo) = 0;
    /// Starts the live preview of a device inside tela (filling it), in one of
    /// its formats, or in the device's current format when formato is -1.
    /// False, and stopped, when the device does not exist or cannot start.
    virtual bool inicia(int dispositivo, int formato, QWidget* tela) = 0;
    /// Stops the preview and lets the device go; nothing when stopped.
    virtual void para() = 0;
    virtual bool rodando() const = 0;
    /// A copy of the frame shown last, 32 bits per pixel; null when none came yet.
    virtual QImage quadro() const = 0;
    /// Called when a running device fails later (unplugged, taken by another
    /// program); the preview has stopped by then.
    void defineAoFalhar(std::function<void()> rotina) { m_aoFalhar = std::move(rotina); }
    /// Called when the first frame of a preview arrives (quadro() has it from then on).
    void defineAoChegarQuadro(std::function<void()> rotina) { m_aoChegarQuadro = std::move(rotina); }

protected:
    void avisaFalha()
    {
        if (m_aoFalhar)
            m_aoFalhar();
    }
    void avisaQuadro()
    {
        if (m_aoChegarQuadro)
            m_aoChegarQuadro();
    }

private:
    std::function<void()> m_aoFalhar;
    std::function<void()> m_aoChegarQuadro;
};

/// A capture layer over the host's devices (the test programs install their
/// own cameras with defineFabricaCaptura).
std::unique_ptr<CapturaVideo> criaCapturaVideo();
/// Replaces what criaCapturaVideo makes; an empty function restores the host's devices.
void defineFabricaCaptura(std::function<std::unique_ptr<CapturaVideo>()> fabrica);
