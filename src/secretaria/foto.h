#pragma once

#include <QByteArray>
#include <QImage>
#include <QLabel>
#include <QString>

class Consulta;

/// A person's picture as the windows show it. It keeps the bytes the picture
/// was read from, so saving an unchanged photo stores exactly what was loaded
/// (a JPEG is never encoded again and loses nothing).
class QuadroFoto : public QLabel {
    Q_OBJECT
public:
    explicit QuadroFoto(QWidget* parent = nullptr);

    /// Empties the picture.
    void limpa();
    /// Reads a picture file (the blank portrait); false, and empty, when it cannot be read.
    bool carregaArquivo(const QString& caminho);
    /// Decodes stored bytes; false, and empty, when they hold no picture.
    bool carregaBytes(const QByteArray& bytes);
    /// A new picture (a captured photo); it is stored as JPEG.
    void defineImagem(const QImage& imagem);

    bool vazia() const { return m_imagem.isNull(); }
    const QImage& imagem() const { return m_imagem; }
    /// The picture in its own format: the bytes it came from, or the JPEG of a new picture.
    QByteArray bytes() const;

private:
    void mostra();

    QImage m_imagem;
    QByteArray m_bytes;
};

/// The blank portrait shown and stored for a person without a photo:
/// "limpo.jpg" in the program's folder.
QString arquivoRetratoBranco();

/// Shows the picture held by a query's column: emptied when the query has no
/// row or the column is null (or holds no picture).
void ExibeFoto(const Consulta& consulta, const QString& coluna, QuadroFoto* imagem);

/// Writes a picture into the photo table: replaces the picture of the row
/// whose code is codigo, or, with codigo "0", adds a row for the owner
/// (cod_tipo) and kind (tipo). A control without a picture writes nothing.
void gravaFotoMembro(const QString& tabela, const QString& codigo, const QString& codTipo, const QString& tipo,
    const QuadroFoto* imagem);
/// The statement gravaFotoMembro sends ("" when the control holds no picture),
/// for a save that sends it in a batch of its own.
QString sqlGravaFoto(const QString& tabela, const QString& codigo, const QString& codTipo, const QString& tipo,
    const QuadroFoto* imagem);
