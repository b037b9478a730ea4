#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "widgets/janela.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

/// The crop frame laid over the picture: a dotted rectangle, clear inside,
/// dragged by the mouse; the picture is cropped when it is let go.
class MolduraRecorte : public QWidget {
    Q_OBJECT
public:
    explicit MolduraRecorte(QWidget* parent = nullptr);

signals:
    void soltou();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    /// Where the pointer took the frame, inside it.
    QPoint m_pegou;
    bool m_arrastando = false;
};

/// The image edit window: a portrait is cut from the captured frame with a
/// frame of 246 × 276 pixels, and "&Finalizar" hands it to the member window.
class Tfrmeditaimg : public Janela {
    Q_OBJECT
public:
    explicit Tfrmeditaimg(QWidget* parent = nullptr);

    /// The picture to cut from, shown at its own size.
    void defineFoto(const QImage& foto);
    const QImage& foto() const { return m_foto; }

    /// Copies the area under the frame onto the blank canvas and shows it.
    void recorta();
    /// The arrow keys of the focus field resize the frame.
    bool Edit1KeyDown(int tecla);
    /// "Padrão Foto 276 x 246".
    void PadraoFoto1Click();
    /// "&Finalizar".
    void BitBtn1Click();

    /// The crop preview as shown.
    const QImage& previa() const { return m_previa; }
    /// The portrait "&Finalizar" made, exactly the frame's size; null until then.
    const QImage& imagemFinal() const { return m_final; }

    QLabel* Image1; ///< the captured frame, not scaled
    MolduraRecorte* Shape1; ///< the crop frame, placed on Image1
    QLabel* Image2; ///< the crop preview
    QLabel* Image3; ///< the blank canvas (hidden)
    QLineEdit* Edit1; ///< holds the focus and takes the arrow keys
    QPushButton* BitBtn1; ///< "&Finalizar"
    QAction* PadraoFoto1; ///< "Padrão Foto 276 x 246"

protected:
    void FormShow() override;
    void FormActivate() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QImage m_foto;
    QImage m_tela;
    QImage m_previa;
    QImage m_final;
};

/// The portrait frame: its size and its place on the picture.
inline constexpr int kLarguraRetrato = 246;
inline constexpr int kAlturaRetrato = 276;
inline constexpr QPoint kPosicaoMoldura { 54, 11 };
/// The smallest frame the arrow keys leave.
inline constexpr int kMenorMoldura = 5;

/// The pixels of foto under moldura (edges included), copied onto a copy of
/// tela from its top-left corner; where the frame leaves the picture the
/// canvas stays as it was.
QImage recorte(const QImage& foto, const QRect& moldura, const QImage& tela);
