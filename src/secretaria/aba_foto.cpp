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
    return "select codigo,imagem from fotos where ((cod_tipo=" + aspas(codigo) + ") and (tipo=" + aspas(m_tipo)
        + ")) limit 0,1";
}

void AbaFoto::retratoBranco()
{
    m_semLinha = false;
    Image1->limpa();
    const QString arquivo = arquivoRetratoBranco();
    if (QFile::exists(arquivo))
        Image1->carregaArquivo(arquivo);
}

void AbaFoto::carrega(const QString& codigo)
{
    Consulta& myfoto = data10->myfoto;
    const QString sql = sqlFoto(codigo);
    if (!myfoto.isOpen() || myfoto.sql() != sql)
        myfoto.abre(sql);
    m_gravada.clear();
    if (myfoto.recordCount() == 1) {
        ExibeFoto(myfoto, "imagem", Image1);
        m_gravada = Image1->bytes();
    } else {
        retratoBranco();
        m_semLinha = true;
    }
    myfoto.close();
}

QString AbaFoto::estado() const
{
    return "foto=" + QString::number(qHash(Image1->bytes()));
}

QString AbaFoto::gravaInclusao(const QString& sqlInclusao, const Envio& envia)
{
    Consulta& exemysql = data10->exemysql;
    if (Image1->bytes().isEmpty()) {
        envia({ { &exemysql, sqlInclusao } });
        return data10->mysqldata.ultimoCodigo();
    }
    // The photo's row needs the new code: a second exchange.
    data10->enviaLote({ { &exemysql, sqlInclusao } });
    const QString novo = data10->mysqldata.ultimoCodigo();
    envia({ { &data10->myimgfoto, sqlGravaFoto("fotos", "0", novo, m_tipo, Image1) } });
    return novo;
}

void AbaFoto::gravaAlteracao(const QString& chave, const QString& sqlAlteracao, const Envio& envia)
{
    Consulta& exemysql = data10->exemysql;
    Consulta& myfoto = data10->myfoto;
    const QString sqlLinha
        = "select codigo from fotos where ((cod_tipo=" + aspas(chave) + ") and (tipo=" + aspas(m_tipo) + ")) limit 0,1";
    myfoto.close();
    const bool mesma = !m_gravada.isEmpty() && Image1->bytes() == m_gravada;
    if (mesma) {
        envia({ { &myfoto, sqlLinha }, { &exemysql, sqlAlteracao } });
    } else {
        // Whether the photo's row is replaced or added depends on the read
        // (the open's, when it found none).
        QString linha = QStringLiteral("0");
        if (!m_semLinha) {
            data10->enviaLote({ { &myfoto, sqlLinha } });
            if (!myfoto.isEmpty())
                linha = myfoto.texto("codigo");
        }
        std::vector<Tdata10::PassoLote> passos;
        const QString foto = sqlGravaFoto("fotos", linha, chave, m_tipo, Image1);
        if (!foto.isEmpty())
            passos.push_back({ &data10->myimgfoto, foto });
        passos.push_back({ &exemysql, sqlAlteracao });
        envia(passos);
    }
    myfoto.close();
}

void AbaFoto::gravado()
{
    m_gravada = Image1->bytes();
    if (!m_gravada.isEmpty())
        m_semLinha = false;
}
