/*
 * Shows a stored photo and builds the SQL that saves it. QuadroFoto keeps the decoded image and
 * the bytes to be written side by side. It loads from a file, from raw bytes or from an image,
 * which is encoded as JPEG at quality 90. ExibeFoto fills it from a query column. sqlGravaFoto
 * turns its bytes into an INSERT or UPDATE, and gravaFotoMembro runs that on data10's shared image
 * query.
 */
#include "secretaria/foto.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPixmap>

#include "data/ambiente.h"
#include "data/consulta.h"
#include "data/data10.h"
#include "data/sql.h"

namespace {
constexpr int kQualidadeJpeg = 90;
}

QuadroFoto::QuadroFoto(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackgroundRole(QPalette::Base);
}

void QuadroFoto::limpa()
{
    // Both are cleared, so bytes() is empty and nothing would be saved.
    m_imagem = QImage();
    m_bytes.clear();
    mostra();
}

bool QuadroFoto::carregaArquivo(const QString& caminho)
{
    QFile arquivo(caminho);
    // An unreadable file clears the control and reports false.
    if (!arquivo.open(QIODevice::ReadOnly)) {
        limpa();
        return false;
    }
    return carregaBytes(arquivo.readAll());
}

bool QuadroFoto::carregaBytes(const QByteArray& bytes)
{
    QImage lida;
    // Empty bytes are not decoded, so they leave a null image and clear the control.
    if (!bytes.isEmpty())
        lida.loadFromData(bytes);
    if (lida.isNull()) {
        limpa();
        return false;
    }
    m_imagem = lida;
    // The bytes read are kept as they came, so a loaded photo is saved back without being encoded
    // again.
    m_bytes = bytes;
    mostra();
    return true;
}

void QuadroFoto::defineImagem(const QImage& imagem)
{
    m_imagem = imagem;
    m_bytes.clear();
    if (!imagem.isNull()) {
        QBuffer destino(&m_bytes);
        destino.open(QIODevice::WriteOnly);
        // Only a new image is encoded, so bytes() holds what will be written.
        imagem.save(&destino, "JPEG", kQualidadeJpeg);
    }
    mostra();
}

QByteArray QuadroFoto::bytes() const
{
    return m_imagem.isNull() ? QByteArray() : m_bytes;
}

void QuadroFoto::mostra()
{
    if (m_imagem.isNull()) {
        setPixmap(QPixmap());
        clear();
    } else {
        setPixmap(QPixmap::fromImage(m_imagem));
    }
    // The label takes the picture's size, or shrinks when empty.
    adjustSize();
}

QString arquivoRetratoBranco()
{
    return QDir(pastaPrograma()).filePath(QStringLiteral("limpo.jpg"));
}

void ExibeFoto(const Consulta& consulta, const QString& coluna, QuadroFoto* imagem)
{
    if (!imagem)
        return;
    // An empty query or a null column clears any earlier photo.
    if (consulta.isEmpty() || consulta.nulo(coluna)) {
        imagem->limpa();
        return;
    }
    // Bytes that are no picture leave the control empty rather than ending the window.
    imagem->carregaBytes(consulta.bytes(coluna));
}

QString sqlGravaFoto(
    const QString& tabela, const QString& codigo, const QString& codTipo, const QString& tipo, const QuadroFoto* imagem)
{
    const QByteArray bytes = imagem ? imagem->bytes() : QByteArray();
    // With no picture there is nothing to write, and gravaFotoMembro runs no statement.
    if (bytes.isEmpty())
        return {};
    // The picture goes as a hexadecimal literal: binary bytes never pass
    // through text, and the literal can hold nothing but hex digits.
    const QString valor = QStringLiteral("0x") + QString::fromLatin1(bytes.toHex());
    // Code "0" marks a row not yet saved, which is inserted with its type code and type; any other
    // code updates the image of that row.
    if (codigo == QLatin1String("0"))
        return QStringLiteral("INSERT INTO ") + tabela
            + QStringLiteral(" (codigo, cod_tipo, tipo, imagem) VALUES (NULL,") + aspas(codTipo) + QLatin1Char(',')
            + aspas(tipo) + QLatin1Char(',') + valor + QLatin1Char(')');
    return QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET imagem=") + valor
        + QStringLiteral(" where codigo=") + aspas(codigo);
}

void gravaFotoMembro(
    const QString& tabela, const QString& codigo, const QString& codTipo, const QString& tipo, const QuadroFoto* imagem)
{
    const QString sql = sqlGravaFoto(tabela, codigo, codTipo, tipo, imagem);
    if (sql.isEmpty())
        return;
    Consulta& myimgfoto = data10->myimgfoto;
    // The shared query is closed before it runs the new statement.
    myimgfoto.close();
    myimgfoto.roda(sql);
}
