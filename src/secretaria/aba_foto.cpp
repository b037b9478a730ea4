/*
 * Manages a person's photo inside an edit window's tab: a "Capturar" button above a scroll area
 * holding the picture. Through the PecaEdicao overrides it joins the window's read and write
 * batches. mostra reads the fotos row for the owner code and kind, remembers the stored bytes in
 * m_gravada, and sets m_semLinha when no row exists. gravacao writes only a changed picture, using
 * the row code read by leiturasAntesDeGravar, or "0" when there is no row. gravado then records
 * the saved bytes. The shared queries data10->myfoto and myimgfoto carry the reads and writes.
 */
#include "secretaria/aba_foto.h"

#include <QFile>
#include <QPushButton>
#include <QScrollArea>

#include "data/sql.h"
#include "forms/edicao_declarada.h"
#include "secretaria/foto.h"
#include "widgets/campos.h"

AbaFoto::AbaFoto(EdicaoDeclarada* janela, const QString& aba, QString tipo)
    : QObject(janela)
    , PecaEdicao(janela)
    , m_tipo(std::move(tipo))
{
    QWidget* pagina = janela->pagina(aba);
    BitBtn3 = cria<QPushButton>(pagina, "BitBtn3", "Capturar");
    BitBtn3->setAutoDefault(false);
    ScrollBox1 = cria<QScrollArea>(pagina, "ScrollBox1");
    Image1 = cria<QuadroFoto>(ScrollBox1, "Image1");
    ScrollBox1->setWidget(Image1);
    ScrollBox1->setWidgetResizable(false);
    janela->poe(aba, { aba, 0, 0 }, {}, BitBtn3);
    janela->poe(aba, { aba, 1, 0, 4 }, {}, ScrollBox1, true);
}

QString AbaFoto::sqlFoto(const QString& codigo) const
{
    // Reads at most one row, matched on both the owner code and the photo kind.
    return "select codigo,imagem from fotos where ((cod_tipo=" + aspas(codigo) + ") and (tipo=" + aspas(m_tipo)
        + ")) limit 0,1";
}

void AbaFoto::retratoBranco()
{
    // Clearing resets m_semLinha; the blank portrait file is optional.
    m_semLinha = false;
    Image1->limpa();
    const QString arquivo = arquivoRetratoBranco();
    if (QFile::exists(arquivo))
        Image1->carregaArquivo(arquivo);
}

std::vector<Tdata10::PassoLote> AbaFoto::leiturasComRegistro(const QString& codigo)
{
    return { { &data10->myfoto, sqlFoto(codigo) } };
}

void AbaFoto::mostra(const QString& codigo)
{
    Consulta& myfoto = data10->myfoto;
    const QString sql = sqlFoto(codigo);
    // The query is reused when leiturasComRegistro already opened it with the same SQL; otherwise
    // it is read now.
    if (!myfoto.isOpen() || myfoto.sql() != sql)
        myfoto.abre(sql);
    m_gravada.clear();
    // Only exactly one row counts as a stored photo. Otherwise m_gravada stays empty, so mesma()
    // is false.
    if (myfoto.recordCount() == 1) {
        ExibeFoto(myfoto, "imagem", Image1);
        m_gravada = Image1->bytes();
    } else {
        retratoBranco();
        m_semLinha = true;
    }
    // Closed after use so a later read opens afresh.
    myfoto.close();
}

QString AbaFoto::estado() const
{
    // The state is a hash of the picture's bytes, so any change to the picture changes the state
    // string.
    return "foto=" + QString::number(qHash(Image1->bytes()));
}

bool AbaFoto::mesma() const
{
    // An empty stored picture never counts as the same, so a window with no stored photo always
    // treats its picture as new.
    return !m_gravada.isEmpty() && Image1->bytes() == m_gravada;
}

std::vector<Tdata10::PassoLote> AbaFoto::leiturasAntesDeGravar(const QString& codigo)
{
    // Whether the photo's row is replaced or added depends on the read (the
    // open's, when it found none: the save needs not ask again).
    data10->myfoto.close();
    // A known missing row needs no read; gravacao then writes with row code "0".
    if (m_semLinha)
        return {};
    return { { &data10->myfoto,
        "select codigo from fotos where ((cod_tipo=" + aspas(codigo) + ") and (tipo=" + aspas(m_tipo)
            + ")) limit 0,1" } };
}

bool AbaFoto::gravaNaInclusao() const
{
    return !Image1->bytes().isEmpty();
}

std::vector<Tdata10::PassoLote> AbaFoto::gravacao(const QString& codigo, bool inclusao)
{
    // A new owner gets a photo row only when a picture was set.
    if (inclusao) {
        if (!gravaNaInclusao())
            return {};
        return { { &data10->myimgfoto, sqlGravaFoto("fotos", "0", codigo, m_tipo, Image1) } };
    }
    if (mesma())
        return {};
    Consulta& myfoto = data10->myfoto;
    // Uses the row code from the pre-save read, or "0" when no row was found, which makes
    // sqlGravaFoto add a row.
    const QString linha = m_semLinha || myfoto.isEmpty() ? QStringLiteral("0") : myfoto.texto("codigo");
    myfoto.close();
    const QString foto = sqlGravaFoto("fotos", linha, codigo, m_tipo, Image1);
    // An empty statement from sqlGravaFoto means nothing is written.
    if (foto.isEmpty())
        return {};
    return { { &data10->myimgfoto, foto } };
}

void AbaFoto::gravado()
{
    data10->myfoto.close();
    m_gravada = Image1->bytes();
    // Once a picture is saved, a row exists, so the next save must read its code.
    if (!m_gravada.isEmpty())
        m_semLinha = false;
}
