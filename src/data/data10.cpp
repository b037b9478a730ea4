/*
 * Holds the program's connection and its named queries, reachable through the global data10, and
 * wires them together. A closed connection discards every listed query's rows, closing some lists
 * queues a connection probe, and a lost connection calls reconecta. pegadados and pegacampos read
 * one row of a table, either alone through myinfo or in a batch through enviaLote. In a batch each
 * request gets its own query, whose answer is read after the batch returns. pegacodigo retries a
 * lookup and warns when it finds nothing.
 */
#include "data/data10.h"

#include <algorithm>
#include <memory>

#include <QStringList>

#include "data/ambiente.h"
#include "data/erro.h"
#include "data/interacao.h"
#include "data/sql.h"
#include "data/texto.h"

Tdata10* data10 = nullptr;

namespace {
constexpr int kMaxColunas = 11;
constexpr int kTentativasCodigo = 30;
constexpr int kFalhasAteEncerrar = 7;
} // namespace

Tdata10::Tdata10(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("data10"));
    mysqldata.usuario = QStringLiteral("pradoweb_igreja");
    mysqldata.banco = QStringLiteral("pradoweb_ovil");
    // A query is discarded when the connection closes only if it is in this list.
    m_consultas = { &mytudo, &mymostra, &exemysql, &myprocura, &myinfo, &myucodigo, &myaxconecta, &myaux, &myaux10,
        &myimp, &myrel, &mypresente, &myfuncao, &myfoto, &myimgfoto, &mypg, &mypgax, &myfsab, &myaluno,
        &myestornasabado, &myclasse, &myalunos, &myapresente, &myPerguntas, &myAponta, &myitem1, &myedupla };
    myaxconecta.setSql(QStringLiteral("select nupass.codigo from nupass limit 0,1"));
    auto verifica = [this] { c_agora(); };
    // Closing these lists, or refreshing exemysql, queues a connection probe through c_agora.
    mytudo.antesFechar = verifica;
    mymostra.antesFechar = verifica;
    myprocura.antesFechar = verifica;
    exemysql.depoisRefresh = verifica;
    mysqldata.reconecta = [this] { return reconecta(); };
    // A closed connection takes the open lists with it.
    mysqldata.aoFechar = [this] {
        for (Consulta* c : m_consultas)
            c->descarta();
    };
}

Tdata10::~Tdata10()
{
    // Cleared first so that the connection cannot call back into this object while its members are
    // being destroyed.
    mysqldata.aoFechar = nullptr;
    mysqldata.reconecta = nullptr;
    if (data10 == this)
        data10 = nullptr;
}

namespace {
QString sqlPegadados(const QString& tabela, const QString& colunas, const QString& condicao)
{
    // Example: table "t", columns "nome|idade" and condition "a=1 or b=2" give "select nome,idade
    // from t where (a=1 or b=2) limit 0,1". The parentheses keep an "or" inside the condition.
    return QStringLiteral("select ") + QString(colunas).replace(QLatin1Char('|'), QLatin1Char(','))
        + QStringLiteral(" from ") + tabela + QStringLiteral(" where (") + condicao + QStringLiteral(") limit 0,1");
}
} // namespace

QString Tdata10::textoPegadados(const Consulta& consulta, const PedidoDados& pedido) const
{
    QString r;
    // No row, or more than one, gives an empty string.
    if (consulta.recordCount() != 1)
        return r;
    const QString lista = QString(pedido.colunas).replace(QLatin1Char('|'), QLatin1Char(','));
    bool ok = false;
    // An unreadable or missing count gives 0 decimal places. The count is kept between 0 and 20.
    const int casas = std::clamp(pedido.decimais.trimmed().toInt(&ok), 0, 20);
    const QString mascara = QStringLiteral("###,###,###,###,###,0.") + QString(casas, QLatin1Char('0'));
    const QStringList nomes = lista.split(QLatin1Char(','));
    const QStringList cods = pedido.tipos.toUpper().split(QLatin1Char('|'));
    // At most 11 columns are read. Each gives one piece followed by '|', with an empty piece for
    // an unknown type code; the last bar is cut after the loop.
    for (int i = 0; i < kMaxColunas; ++i) {
        if (i >= nomes.size())
            continue;
        const QString nome = nomes.at(i).trimmed();
        const QString tipo = i < cods.size() ? cods.at(i).trimmed() : QString();
        if (tipo == QLatin1String("N")) {
            r += formataNumero(consulta.numero(nome), mascara);
        } else if (tipo == QLatin1String("T")) {
            r += consulta.texto(nome);
        } else if (tipo == QLatin1String("D")) {
            const QString d = consulta.texto(nome);
            // An empty date becomes "00-00-0000". Otherwise only the first ten characters, the
            // date part, are kept.
            r += d.isEmpty() ? QStringLiteral("00-00-0000") : d.left(10);
        }
        r += QLatin1Char('|');
    }
    r.chop(1);
    return apara(r);
}

QString Tdata10::pegadados(const QString& tabela, const QString& colunas, const QString& condicao,
    const QString& decimais, const QString& tipos)
{
    myinfo.abre(sqlPegadados(tabela, colunas, condicao));
    const QString r = textoPegadados(myinfo, { tabela, colunas, condicao, decimais, tipos });
    myinfo.close();
    return r;
}

std::vector<QString> Tdata10::pegadados(const std::vector<PedidoDados>& pedidos)
{
    // Each read has a query of its own for its answer, under myinfo's name.
    std::vector<std::unique_ptr<Consulta>> respostas;
    std::vector<PassoLote> passos;
    for (const PedidoDados& p : pedidos) {
        // The queries are owned here and are freed, with their results, when the function returns.
        // Sharing myinfo's name makes their errors read as myinfo's.
        respostas.push_back(std::make_unique<Consulta>(mysqldata, myinfo.nome()));
        passos.push_back({ respostas.back().get(), sqlPegadados(p.tabela, p.colunas, p.condicao) });
    }
    enviaLote(passos);
    std::vector<QString> textos;
    textos.reserve(pedidos.size());
    // Texts come back in the order of the requests.
    for (size_t i = 0; i < pedidos.size(); ++i)
        textos.push_back(textoPegadados(*respostas[i], pedidos[i]));
    return textos;
}

std::vector<QHash<QString, QString>> Tdata10::pegacampos(const std::vector<PedidoCampos>& pedidos)
{
    std::vector<std::unique_ptr<Consulta>> respostas;
    std::vector<PassoLote> passos;
    for (const PedidoCampos& p : pedidos) {
        respostas.push_back(std::make_unique<Consulta>(mysqldata, myinfo.nome()));
        passos.push_back(
            { respostas.back().get(), sqlPegadados(p.tabela, p.colunas.join(QLatin1Char('|')), p.condicao) });
    }
    enviaLote(passos);
    // Keys are the column names as requested. A missing row leaves that request's map empty, and a
    // column absent from the result throws ErroBanco from texto.
    std::vector<QHash<QString, QString>> linhas(pedidos.size());
    for (size_t i = 0; i < pedidos.size(); ++i)
        if (respostas[i]->recordCount() == 1)
            for (const QString& coluna : pedidos[i].colunas)
                linhas[i].insert(coluna, respostas[i]->texto(coluna));
    return linhas;
}

QHash<QString, QString> Tdata10::pegacampos(const QString& tabela, const QStringList& colunas, const QString& condicao)
{
    myinfo.abre(sqlPegadados(tabela, colunas.join(QLatin1Char('|')), condicao));
    QHash<QString, QString> r;
    if (myinfo.recordCount() == 1)
        for (const QString& coluna : colunas)
            r.insert(coluna, myinfo.texto(coluna));
    myinfo.close();
    return r;
}

QString Tdata10::pegacodigo(const QString& tabela, const QString& coluna, const QString& chave, const QString& dataid,
    const QString& horaid, const QString& id)
{
    // The value is all that follows the first "=": it may hold "=" itself.
    const qsizetype igual = chave.indexOf(QLatin1Char('='));
    // Example: "nome=a=b" gives field "nome" and value "a=b". With no "=", the whole text is the
    // field and the value is empty.
    const QString campo = apara(igual < 0 ? chave : chave.left(igual));
    const QString valor = apara(igual < 0 ? QString() : chave.mid(igual + 1));
    const QString sql = QStringLiteral("select ") + coluna + QStringLiteral(" from ") + tabela
        + QStringLiteral(" where(") + QStringLiteral("(") + campo + QStringLiteral("=") + aspas(valor)
        + QStringLiteral(")") + QStringLiteral(" and (id=") + aspas(id) + QStringLiteral(")")
        + QStringLiteral(" and (dataid=") + aspas(datasql(dataid)) + QStringLiteral(")")
        + QStringLiteral(" and (horaid=") + aspas(horaid) + QStringLiteral(")") + QStringLiteral(")")
        + QStringLiteral(" order by codigo DESC LIMIT 0,1");
    QString r;
    // Makes up to 30 attempts, stopping at the first that finds exactly one row with a non-empty
    // value.
    for (int tentativa = 0; tentativa < kTentativasCodigo && r.isEmpty(); ++tentativa) {
        myucodigo.close();
        myucodigo.setSql(sql);
        myucodigo.open();
        if (myucodigo.recordCount() == 1)
            r = myucodigo.texto(coluna);
    }
    myucodigo.close();
    // The user is warned only after every attempt found nothing. The empty result is still
    // returned.
    if (r.isEmpty()) {
        aviso(QStringLiteral("Atenção!!!"),
            QStringLiteral("Falha de Conexão com o Servidor\rO código não pode ser localizado\rBanco: ") + tabela
                + QStringLiteral("\rSe o problema persistir comunique a Lumaris"));
    }
    return r;
}

void Tdata10::c_agora()
{
    // Once the program is ending nothing is checked again (the message is said once).
    if (m_verificando || programaEncerrado())
        return;
    // Only queues the probe, with myaxconecta's statement and name; verificaAgora sends it.
    // Nothing is queued while reconecta runs, so a close during reconnection adds no probe.
    mysqldata.pedeSonda({ myaxconecta.sql(), myaxconecta.nome() });
}

void Tdata10::verificaAgora()
{
    c_agora();
    try {
        // Sends the queued probe now. Its ErroBanco is absorbed here, since reconecta has already
        // warned the user.
        mysqldata.enviaSonda();
    } catch (const ErroBanco&) {
        // A probe failure is never shown by itself: the reconnection has spoken.
    }
}

bool Tdata10::reconecta()
{
    if (m_verificando || programaEncerrado())
        return false;
    m_verificando = true;
    // The flag is lowered on every way out, whether a return or an exception.
    struct Libera {
        bool& f;
        ~Libera() { f = false; }
    } libera { m_verificando };

    mysqldata.close();
    int falhas = 0;
    // Each failed open counts once and warns with the running count. After kFalhasAteEncerrar
    // failures the program ends, and exceptions other than ErroBanco leave the loop.
    while (!mysqldata.isOpen()) {
        if (falhas >= kFalhasAteEncerrar) {
            // The program must not vanish without a word.
            aviso(QStringLiteral("Seu programa será finalizado!"), QStringLiteral("Falha de conexão com o Servidor"));
            encerraPrograma();
            return false;
        }
        try {
            mysqldata.open();
        } catch (const ErroBanco&) {
            ++falhas;
            aviso(QStringLiteral("Erro de Conexão"),
                QStringLiteral("Servidor Ocupado. Tentativa ") + QString::number(falhas) + QStringLiteral(" de 30"));
        }
    }
    return true;
}

void Tdata10::enviaLote(const std::vector<PassoLote>& passos, Conexao::Fecho fecho)
{
    std::vector<Conexao::Comando> comandos;
    comandos.reserve(passos.size());
    for (const PassoLote& p : passos)
        comandos.push_back({ p.sql, p.consulta->nome() });
    // The answers are taken in the order of the commands, one per step, and each is handed with
    // its statement to its query.
    std::vector<Conexao::Resposta> respostas = mysqldata.enviaLote(comandos, fecho);
    for (size_t i = 0; i < passos.size(); ++i)
        passos[i].consulta->recebe(passos[i].sql, std::move(respostas[i]));
}
