#include "data/conexao.h"

#include <cstdlib>
#include <exception>
#include <string_view>

#include <mysql.h>

#include <QRandomGenerator>

#include "data/configuracao.h"
#include "data/erro.h"
#include "data/sql.h"

namespace {
// The statements write codes as quoted text ('' for an empty code), dates as
// '0000-00-00' for "no date" and decimals bare, as a MySQL 5 server accepted
// them. MariaDB's default strict mode refuses '' in a number or date column;
// NO_ENGINE_SUBSTITUTION alone accepts them (with a warning), and leaving
// NO_ZERO_DATE out keeps '0000-00-00' storable. Set on every (re)connection.
constexpr const char* kModoSessao = "SET SESSION sql_mode='NO_ENGINE_SUBSTITUTION'";
constexpr unsigned kTempoConexao = 10;
constexpr unsigned kTempoLeitura = 120;

const QString kSemConexao = QStringLiteral("Sem conexão com o servidor de banco de dados");

// How a statement's text ends, as far as joining it to the next one goes.
enum class Fim { Pronto, ComentarioDeLinha, Invalido };

// Walks the text as the server's parser splits statements: a ';' outside
// quotes and comments starts another statement. An unfinished quote or
// comment would swallow whatever is sent after it.
Fim examina(const QString& sql)
{
    enum { Codigo, Aspa, Linha, Bloco } estado = Codigo;
    QChar aspa;
    bool temTexto = false;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        const QChar prox = i + 1 < n ? sql.at(i + 1) : QChar();
        switch (estado) {
        case Codigo:
            if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
                estado = Aspa;
                aspa = c;
                temTexto = true;
            } else if (c == QLatin1Char('#')
                || (c == QLatin1Char('-') && prox == QLatin1Char('-') && (i + 2 >= n || sql.at(i + 2).isSpace()))) {
                estado = Linha;
            } else if (c == QLatin1Char('/') && prox == QLatin1Char('*')
                && !(i + 2 < n && sql.at(i + 2) == QLatin1Char('!'))) {
                // "/*!...*/" is code the server runs: it stays in the code state.
                estado = Bloco;
                ++i;
            } else if (c == QLatin1Char(';')) {
                return Fim::Invalido;
            } else if (!c.isSpace()) {
                temTexto = true;
            }
            break;
        case Aspa:
            if (c == QLatin1Char('\\') && aspa != QLatin1Char('`'))
                ++i;
            else if (c == aspa && prox == aspa)
                ++i;
            else if (c == aspa)
                estado = Codigo;
            break;
        case Linha:
            if (c == QLatin1Char('\n'))
                estado = Codigo;
            break;
        case Bloco:
            if (c == QLatin1Char('*') && prox == QLatin1Char('/')) {
                estado = Codigo;
                ++i;
            }
            break;
        }
    }
    if (!temTexto || estado == Aspa || estado == Bloco)
        return Fim::Invalido;
    return estado == Linha ? Fim::ComentarioDeLinha : Fim::Pronto;
}

void exigeInstrucaoUnica(const QString& sql)
{
    if (examina(sql) == Fim::Invalido)
        throw ErroBanco(QStringLiteral("O comando deve conter uma única instrução completa"), sql);
}

// Errors of a connection that was gone before the exchange: the client's
// "gone away" and "lost", the server's "killed" and "shutting down".
bool conexaoCaiu(unsigned codigo)
{
    return codigo == 2006 || codigo == 2013 || codigo == 2055 || codigo == 1927 || codigo == 1053;
}

bool leitura(const QString& sql)
{
    return sql.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive);
}

bool insercao(const QString& sql)
{
    return sql.trimmed().startsWith(QLatin1String("insert"), Qt::CaseInsensitive);
}

// The marker of a committing exchange: random hex, followed in the stored row
// by the last code the transaction's inserts generated, so that a save found
// done after a lost answer still knows the code of its new row.
constexpr int kTamanhoMarca = 16;

QString novaMarca()
{
    QString m;
    m.reserve(kTamanhoMarca);
    for (int i = 0; i < kTamanhoMarca / 8; ++i)
        m += QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    return m;
}

QString sqlMarca(const QString& marca)
{
    return QStringLiteral("INSERT INTO marca_gravacao (marca, momento) VALUES (CONCAT(") + aspas(marca)
        + QStringLiteral(", LAST_INSERT_ID()), NOW())");
}

QString sqlProcuraMarca(const QString& marca)
{
    return QStringLiteral("SELECT marca FROM marca_gravacao WHERE marca LIKE ") + aspas(marca + QLatin1Char('%'));
}

// Sent after every write: the session's lenient mode stores a text longer
// than its column cut short with a warning (1265, 1406); this turns such a
// warning of the statement before into an error, which stops the run before
// its commit. The procedure is compiled once per connection, the block at
// every write (databases without the procedure).
const QString kChamaGuarda = QStringLiteral("CALL guarda_texto()");
const QString kGuardaTexto = QStringLiteral(
    "BEGIN NOT ATOMIC DECLARE n INT DEFAULT 0; DECLARE i INT DEFAULT 1; DECLARE c INT; DECLARE m VARCHAR(512); "
    "GET DIAGNOSTICS n = NUMBER; WHILE i <= n DO GET DIAGNOSTICS CONDITION i c = MYSQL_ERRNO, m = MESSAGE_TEXT; "
    "IF c IN (1265, 1406) THEN SIGNAL SQLSTATE '22001' SET MYSQL_ERRNO = 1406, MESSAGE_TEXT = m; END IF; "
    "SET i = i + 1; END WHILE; END");

// "Data truncated for column 'descricao' at row 1" -> "descricao".
QString colunaDaMensagem(const QString& mensagem)
{
    const QString rotulo = QStringLiteral("column ");
    const qsizetype p = mensagem.indexOf(rotulo);
    if (p < 0)
        return {};
    QString nome = mensagem.mid(p + rotulo.size()).section(QLatin1Char(' '), 0, 0);
    nome = nome.section(QLatin1Char('.'), -1);
    nome.remove(QLatin1Char('\'')).remove(QLatin1Char('`'));
    return nome;
}
} // namespace

QString sqlLimpaMarcas()
{
    return QStringLiteral("DELETE FROM marca_gravacao WHERE momento < NOW() - INTERVAL 1 DAY");
}

Conexao::~Conexao()
{
    close();
}

void Conexao::open()
{
    if (m_mysql)
        return;
    MYSQL* m = mysql_init(nullptr);
    if (!m)
        throw ErroBanco(QStringLiteral("Memória insuficiente para a conexão"));
    mysql_options(m, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    mysql_options(m, MYSQL_INIT_COMMAND, kModoSessao);
    mysql_options(m, MYSQL_OPT_CONNECT_TIMEOUT, &kTempoConexao);
    mysql_options(m, MYSQL_OPT_READ_TIMEOUT, &kTempoLeitura);
    mysql_options(m, MYSQL_OPT_WRITE_TIMEOUT, &kTempoLeitura);
    const QByteArray autoridade = ca.toUtf8();
    if (exigeCriptografia || !hostLocal(host)) {
        const my_bool sim = 1;
        mysql_options(m, MYSQL_OPT_SSL_ENFORCE, &sim);
        mysql_options(m, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &sim);
        if (autoridade.isEmpty())
            mysql_options(m, MYSQL_OPT_SSL_CAPATH, "/etc/ssl/certs");
        else
            mysql_options(m, MYSQL_OPT_SSL_CA, autoridade.constData());
    }
    const QByteArray h = host.toUtf8(), u = usuario.toUtf8(), s = senha.toUtf8(), b = banco.toUtf8();
    // Several statements in one text: what batches are made of (enviaLote).
    if (!mysql_real_connect(m, h.constData(), u.constData(), s.constData(), b.isEmpty() ? nullptr : b.constData(),
            porta, nullptr, CLIENT_MULTI_STATEMENTS)) {
        const QString msg = QString::fromUtf8(mysql_error(m));
        const unsigned cod = mysql_errno(m);
        mysql_close(m);
        throw ErroBanco(msg, {}, cod);
    }
    ++m_idas;
    m_mysql = m;
}

bool Conexao::segura() const noexcept
{
    return m_mysql && mysql_get_ssl_cipher(m_mysql) != nullptr;
}

void Conexao::close()
{
    if (!m_mysql)
        return;
    mysql_close(m_mysql);
    m_mysql = nullptr;
    // What the transaction sent went with the connection; one that sent
    // nothing yet loses nothing.
    if (m_profundidade > 0 && !m_inicioPendente)
        m_transacaoPerdida = true;
    if (aoFechar)
        aoFechar();
}

st_mysql_res* Conexao::executa(const QString& sql, const QString& consulta)
{
    // The connection accepts several statements in one text (batches); a
    // single statement stays single. Without a ';' there is nothing to walk.
    if (sql.contains(QLatin1Char(';')))
        exigeInstrucaoUnica(sql);
    if (m_sonda || m_inicioPendente || m_limpaMarcas || !leitura(sql)) {
        // The probe or the begin travels in front, a write takes its check
        // behind and, outside a transaction, its own begin, marker and commit:
        // an exchange of several texts.
        const Fim fim = examina(sql);
        if (fim == Fim::Invalido)
            exigeInstrucaoUnica(sql);
        std::vector<Resposta> r = troca({ { sql, consulta } }, { fim == Fim::ComentarioDeLinha }, true, Fecho::Segue);
        return r.front().linhas.release();
    }
    if (m_registra)
        m_log.push_back({ consulta, sql });
    if (!m_mysql)
        throw ErroBanco(kSemConexao, sql);
    verificaTransacao(sql);
    const QByteArray texto = sql.toUtf8();
    ++m_idas;
    if (mysql_real_query(m_mysql, texto.constData(), static_cast<unsigned long>(texto.size())) != 0)
        throw ErroBanco(QString::fromUtf8(mysql_error(m_mysql)), sql, mysql_errno(m_mysql));
    MYSQL_RES* res = mysql_store_result(m_mysql);
    if (!res && mysql_field_count(m_mysql) != 0)
        throw ErroBanco(QString::fromUtf8(mysql_error(m_mysql)), sql, mysql_errno(m_mysql));
    m_afetadas = mysql_affected_rows(m_mysql);
    const unsigned long long id = res ? 0 : mysql_insert_id(m_mysql);
    m_codigo = id == 0 ? QString() : QString::number(id);
    if (m_registra && !res)
        m_log.back().linhas = linhasEncontradas();
    return res;
}

std::vector<QHash<QString, QString>> Conexao::chama(const QString& sql, const QString& consulta)
{
    exigeInstrucaoUnica(sql);
    if (m_registra)
        m_log.push_back({ consulta, sql });
    if (!m_mysql)
        throw ErroBanco(kSemConexao, sql);
    const QByteArray texto = sql.toUtf8();
    ++m_idas;
    if (mysql_real_query(m_mysql, texto.constData(), static_cast<unsigned long>(texto.size())) != 0)
        throw ErroBanco(QString::fromUtf8(mysql_error(m_mysql)), sql, mysql_errno(m_mysql));
    // A procedure answers its rows and then its own status: every answer is read.
    std::vector<QHash<QString, QString>> linhas;
    bool primeira = true;
    for (;;) {
        if (MYSQL_RES* res = mysql_store_result(m_mysql)) {
            if (primeira) {
                const unsigned n = mysql_num_fields(res);
                const MYSQL_FIELD* campos = mysql_fetch_fields(res);
                while (MYSQL_ROW row = mysql_fetch_row(res)) {
                    const unsigned long* tam = mysql_fetch_lengths(res);
                    QHash<QString, QString> linha;
                    for (unsigned i = 0; i < n; ++i)
                        linha.insert(QString::fromUtf8(campos[i].name).toLower(),
                            row[i] ? QString::fromUtf8(row[i], static_cast<qsizetype>(tam[i])) : QString());
                    linhas.push_back(std::move(linha));
                }
                primeira = false;
            }
            mysql_free_result(res);
        } else if (mysql_field_count(m_mysql) != 0) {
            throw ErroBanco(QString::fromUtf8(mysql_error(m_mysql)), sql, mysql_errno(m_mysql));
        }
        const int seguinte = mysql_next_result(m_mysql);
        if (seguinte > 0)
            throw ErroBanco(QString::fromUtf8(mysql_error(m_mysql)), sql, mysql_errno(m_mysql));
        if (seguinte < 0)
            break;
    }
    return linhas;
}

QHash<QString, int> Conexao::largurasTexto(const QString& tabela)
{
    for (const QChar c : tabela)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            throw ErroBanco(QStringLiteral("Nome de tabela inválido: ") + tabela);
    MYSQL_RES* res
        = executa(QStringLiteral("select * from ") + tabela + QStringLiteral(" limit 0"), QStringLiteral("mytamanhos"));
    QHash<QString, int> larguras;
    if (!res)
        return larguras;
    MY_CHARSET_INFO cs {};
    mysql_get_character_set_info(m_mysql, &cs);
    const unsigned porCaractere = cs.mbmaxlen > 0 ? cs.mbmaxlen : 1;
    constexpr unsigned kBinario = 63;
    const unsigned n = mysql_num_fields(res);
    for (unsigned i = 0; i < n; ++i) {
        const MYSQL_FIELD* f = mysql_fetch_field_direct(res, i);
        const bool texto = f->type == MYSQL_TYPE_VAR_STRING || f->type == MYSQL_TYPE_STRING
            || f->type == MYSQL_TYPE_VARCHAR || f->type == MYSQL_TYPE_BLOB;
        if (!texto || f->charsetnr == kBinario)
            continue;
        larguras.insert(QString::fromUtf8(f->name).toLower(), static_cast<int>(f->length / porCaractere));
    }
    mysql_free_result(res);
    return larguras;
}

long long Conexao::linhasEncontradas() const
{
    if (!m_mysql)
        return -1;
    // An UPDATE reports "Rows matched: N  Changed: M  Warnings: W".
    if (const char* info = mysql_info(m_mysql)) {
        const std::string_view texto(info);
        const std::string_view rotulo = "Rows matched: ";
        if (texto.substr(0, rotulo.size()) == rotulo)
            return std::strtoll(info + rotulo.size(), nullptr, 10);
    }
    return static_cast<long long>(mysql_affected_rows(m_mysql));
}

void Conexao::verificaTransacao(const QString& sql) const
{
    // Reads (the connection probe among them) are harmless; a write would
    // land outside the transaction that the lost connection took with it.
    if (m_transacaoPerdida && !leitura(sql))
        throw ErroBanco(kGravacaoNaoConcluida, sql);
}

void Conexao::iniciaTransacao()
{
    if (m_profundidade++ > 0)
        return;
    m_transacaoPerdida = false;
    m_desfazer = false;
    // Sent in front of the transaction's first statements, not on its own.
    m_inicioPendente = true;
}

void Conexao::confirmaTransacao()
{
    if (m_profundidade <= 0)
        return;
    if (m_profundidade > 1) {
        --m_profundidade;
        return;
    }
    const QString sql = QStringLiteral("COMMIT");
    if (m_transacaoPerdida)
        throw ErroBanco(kGravacaoNaoConcluida, sql);
    if (m_desfazer)
        throw ErroBanco(QStringLiteral("A gravação foi interrompida; nada foi gravado."), sql);
    if (m_inicioPendente) {
        // Nothing was sent inside it: nothing to commit.
        m_inicioPendente = false;
        m_profundidade = 0;
        return;
    }
    if (!m_mysql)
        throw ErroBanco(kSemConexao, sql);
    // The marker rides with the commit.
    const QString marca = novaMarca();
    const QByteArray texto = (sqlMarca(marca) + QLatin1Char(';') + sql).toUtf8();
    ++m_idas;
    unsigned codigo = 0;
    QString mensagem;
    if (mysql_real_query(m_mysql, texto.constData(), static_cast<unsigned long>(texto.size())) == 0) {
        for (;;) {
            if (MYSQL_RES* r = mysql_store_result(m_mysql))
                mysql_free_result(r);
            const int seguinte = mysql_next_result(m_mysql);
            if (seguinte < 0)
                break;
            if (seguinte > 0) {
                codigo = mysql_errno(m_mysql);
                mensagem = QString::fromUtf8(mysql_error(m_mysql));
                break;
            }
        }
    } else {
        codigo = mysql_errno(m_mysql);
        mensagem = QString::fromUtf8(mysql_error(m_mysql));
    }
    if (codigo == 0) {
        m_profundidade = 0;
        return;
    }
    if (!conexaoCaiu(codigo)) {
        descartaRespostas();
        throw ErroBanco(mensagem, sql, codigo);
    }
    // The answer was lost: the marker tells whether the commit ran.
    esqueceTransacao();
    close();
    if (!reconecta || !reconecta() || !m_mysql)
        throw ErroBanco(mensagem, sql, codigo);
    if (!procuraMarca(marca, {}, {}))
        throw ErroBanco(kGravacaoNaoConcluida, sql);
}

void Conexao::esqueceTransacao() noexcept
{
    m_profundidade = 0;
    m_inicioPendente = false;
    m_transacaoPerdida = false;
    m_desfazer = false;
}

void Conexao::desfazTransacao() noexcept
{
    if (m_profundidade <= 0)
        return;
    if (--m_profundidade > 0) {
        m_desfazer = true;
        return;
    }
    if (m_mysql && !m_transacaoPerdida && !m_inicioPendente) {
        ++m_idas;
        mysql_rollback(m_mysql);
    }
    m_inicioPendente = false;
    m_transacaoPerdida = false;
    m_desfazer = false;
}

Transacao::Transacao(Conexao& conexao)
    : m_conexao(conexao)
{
    m_conexao.iniciaTransacao();
}

Transacao::~Transacao()
{
    if (!m_encerrada)
        m_conexao.desfazTransacao();
}

void Transacao::confirma()
{
    m_conexao.confirmaTransacao();
    m_encerrada = true;
}

void Conexao::LiberaLinhas::operator()(st_mysql_res* linhas) const noexcept
{
    mysql_free_result(linhas);
}

std::vector<Conexao::Resposta> Conexao::enviaLote(const std::vector<Comando>& comandos, Fecho fecho)
{
    if (comandos.empty())
        return {};
    std::vector<bool> comentarios;
    comentarios.reserve(comandos.size());
    for (const Comando& c : comandos) {
        const Fim fim = examina(c.sql);
        if (fim == Fim::Invalido)
            exigeInstrucaoUnica(c.sql);
        comentarios.push_back(fim == Fim::ComentarioDeLinha);
    }
    return troca(comandos, comentarios, true, fecho);
}

void Conexao::pedeSonda(const Comando& sonda)
{
    m_sonda = sonda;
}

void Conexao::enviaSonda()
{
    if (m_sonda)
        troca({}, {}, false, Fecho::Segue);
}

std::vector<Conexao::Resposta> Conexao::troca(
    const std::vector<Comando>& comandos, const std::vector<bool>& comentarios, bool propria, Fecho fecho)
{
    const int profundidade = m_profundidade;
    bool escreve = false;
    for (const Comando& c : comandos)
        escreve = escreve || !leitura(c.sql);
    const QString primeiro = comandos.empty() ? QString() : comandos.front().sql;
    for (int tentativa = 0;; ++tentativa) {
        Envio envio;
        std::exception_ptr falha;
        try {
            return trocaUmaVez(comandos, comentarios, propria, fecho, envio);
        } catch (const ErroBanco&) {
            if (!envio.perdida)
                throw;
            falha = std::current_exception();
        }
        if (envio.confirma) {
            // The answer of a commit was lost: the server may have run all of
            // it, or nothing. The transaction is over there either way; its
            // marker tells which.
            if (profundidade > 0)
                esqueceTransacao();
            close();
            if (!reconecta || !reconecta() || !m_mysql)
                std::rethrow_exception(falha);
            if (std::optional<std::vector<Resposta>> feito = procuraMarca(envio.marca, comandos, comentarios))
                return std::move(*feito);
            if (!envio.inteira || tentativa > 0)
                throw ErroBanco(kGravacaoNaoConcluida, primeiro);
            // Nothing of it ran and the exchange held all of it: once more.
            if (profundidade > 0) {
                m_profundidade = profundidade;
                m_inicioPendente = true;
            }
            continue;
        }
        if (!envio.perdidaAntes || tentativa > 0) {
            // What an open transaction had written went with the connection.
            if (m_profundidade > 0 && (escreve || !m_inicioPendente)) {
                m_transacaoPerdida = true;
                throw ErroBanco(kGravacaoNaoConcluida, primeiro);
            }
            std::rethrow_exception(falha);
        }
        // The probe found the connection gone before anything of the exchange
        // reached the server: reconnect, then send the exchange again, once.
        const bool transacaoComecada = m_profundidade > 0 && !m_inicioPendente;
        close();
        if (!reconecta || !reconecta() || !m_mysql)
            std::rethrow_exception(falha);
        if (transacaoComecada)
            throw ErroBanco(kGravacaoNaoConcluida, primeiro);
    }
}

std::optional<std::vector<Conexao::Resposta>> Conexao::procuraMarca(
    const QString& marca, const std::vector<Comando>& comandos, const std::vector<bool>& comentarios)
{
    std::vector<Comando> pergunta { { sqlProcuraMarca(marca), QStringLiteral("marca_gravacao") } };
    std::vector<bool> fins { false };
    for (size_t i = 0; i < comandos.size(); ++i)
        if (leitura(comandos[i].sql)) {
            pergunta.push_back(comandos[i]);
            fins.push_back(comentarios[i]);
        }
    Envio envio;
    std::vector<Resposta> lidas = trocaUmaVez(pergunta, fins, false, Fecho::Segue, envio);
    QString guardada;
    if (MYSQL_RES* linhas = lidas.front().linhas.get())
        if (MYSQL_ROW linha = mysql_fetch_row(linhas); linha && linha[0])
            guardada = QString::fromUtf8(linha[0]);
    if (guardada.isEmpty())
        return std::nullopt;
    const QString codigo = guardada.mid(marca.size());
    std::vector<Resposta> respostas(comandos.size());
    size_t lida = 1;
    size_t ultimaInsercao = comandos.size();
    for (size_t i = 0; i < comandos.size(); ++i) {
        if (leitura(comandos[i].sql))
            respostas[i] = std::move(lidas[lida++]);
        else if (insercao(comandos[i].sql))
            ultimaInsercao = i;
    }
    if (ultimaInsercao < comandos.size() && !codigo.isEmpty() && codigo != QLatin1String("0"))
        respostas[ultimaInsercao].codigo = codigo;
    m_afetadas = respostas.empty() ? 0 : respostas.back().afetadas;
    m_codigo = respostas.empty() ? QString() : respostas.back().codigo;
    return respostas;
}

std::vector<Conexao::Resposta> Conexao::trocaUmaVez(
    const std::vector<Comando>& comandos, const std::vector<bool>& comentarios, bool propria, Fecho fecho, Envio& envio)
{
    const std::optional<Comando> sonda = std::move(m_sonda);
    m_sonda.reset();
    bool escreve = false;
    for (const Comando& c : comandos)
        escreve = escreve || !leitura(c.sql);

    // What travels: the probe, the begin, the caller's statements (each write
    // followed by its check), the marker and the commit. A run that writes
    // outside a transaction brings its own.
    const bool propriaTransacao = propria && escreve && m_profundidade == 0;
    const bool inicio = !comandos.empty() && (propriaTransacao || (m_profundidade > 0 && m_inicioPendente));
    const bool fim = !comandos.empty()
        && (propriaTransacao
            || (fecho == Fecho::Confirma && m_profundidade == 1 && !m_desfazer && !m_transacaoPerdida));
    envio = {};
    envio.confirma = fim;
    envio.inteira = fim && inicio;
    if (fim)
        envio.marca = novaMarca();
    const QString textoInicio = QStringLiteral("START TRANSACTION"), textoFim = QStringLiteral("COMMIT");
    const QString textoMarca = fim ? sqlMarca(envio.marca) : QString();
    constexpr int kGuarda = -3, kSonda = -2, kMarca = -1;
    std::vector<const QString*> textos;
    std::vector<int> quem; // the caller's statement index, kSonda, kMarca or kGuarda
    textos.reserve(2 * comandos.size() + 4);
    quem.reserve(2 * comandos.size() + 4);
    if (sonda) {
        textos.push_back(&sonda->sql);
        quem.push_back(kSonda);
    }
    const QString textoLimpa = sqlLimpaMarcas();
    if (m_limpaMarcas && !comandos.empty()) {
        m_limpaMarcas = false;
        textos.push_back(&textoLimpa);
        quem.push_back(kMarca);
    }
    size_t posicaoInicio = 0;
    if (inicio) {
        posicaoInicio = textos.size();
        textos.push_back(&textoInicio);
        quem.push_back(kMarca);
    }
    for (size_t i = 0; i < comandos.size(); ++i) {
        textos.push_back(&comandos[i].sql);
        quem.push_back(static_cast<int>(i));
        if (!leitura(comandos[i].sql)) {
            textos.push_back(guardaPorProcedimento ? &kChamaGuarda : &kGuardaTexto);
            quem.push_back(kGuarda);
        }
    }
    if (fim) {
        textos.push_back(&textoMarca);
        quem.push_back(kMarca);
        textos.push_back(&textoFim);
        quem.push_back(kMarca);
    }
    if (textos.empty())
        return {};

    const size_t primeiroRegistro = m_log.size();
    if (m_registra) {
        if (sonda)
            m_log.push_back({ sonda->consulta, sonda->sql });
        for (const Comando& c : comandos)
            m_log.push_back({ c.consulta, c.sql });
    }
    if (!m_mysql) {
        // Nothing was sent: no commit can have run.
        envio.confirma = false;
        envio.perdidaAntes = envio.perdida = sonda.has_value();
        throw ErroBanco(kSemConexao, *textos.front());
    }
    for (const Comando& c : comandos)
        verificaTransacao(c.sql);

    QByteArray texto;
    for (size_t i = 0; i < textos.size(); ++i) {
        if (i > 0)
            texto += ';';
        texto += textos[i]->toUtf8();
        // A closing line comment would take the separator with it.
        if (quem[i] >= 0 && comentarios[static_cast<size_t>(quem[i])])
            texto += '\n';
    }

    std::vector<Resposta> respostas;
    respostas.reserve(comandos.size());
    size_t indice = 0;
    auto erro = [&] {
        const unsigned codigo = mysql_errno(m_mysql);
        const QString mensagem = QString::fromUtf8(mysql_error(m_mysql));
        if (quem[indice] == kGuarda && codigo == kErroTextoMaior) {
            // The write before the check is the statement that failed.
            ErroBanco e(kTextoMaior, *textos[indice - 1], codigo);
            e.comColuna(colunaDaMensagem(mensagem));
            return e;
        }
        return ErroBanco(mensagem, *textos[indice], codigo);
    };
    try {
        ++m_idas;
        if (mysql_real_query(m_mysql, texto.constData(), static_cast<unsigned long>(texto.size())) != 0)
            throw erro();
        for (;;) {
            MYSQL_RES* res = mysql_store_result(m_mysql);
            if (!res && mysql_field_count(m_mysql) != 0)
                throw erro();
            std::unique_ptr<st_mysql_res, LiberaLinhas> linhas(res);
            if (indice >= textos.size())
                throw ErroBanco(QStringLiteral("O servidor respondeu a mais instruções do que as enviadas"),
                    QString::fromUtf8(texto));
            if (quem[indice] >= 0) {
                Resposta r;
                r.afetadas = mysql_affected_rows(m_mysql);
                if (!linhas) {
                    const unsigned long long id = mysql_insert_id(m_mysql);
                    if (id != 0)
                        r.codigo = QString::number(id);
                    if (m_registra)
                        m_log[primeiroRegistro + (sonda ? 1 : 0) + static_cast<size_t>(quem[indice])].linhas
                            = linhasEncontradas();
                }
                r.linhas = std::move(linhas);
                respostas.push_back(std::move(r));
            }
            const int seguinte = mysql_next_result(m_mysql);
            if (seguinte < 0)
                break;
            ++indice;
            if (seguinte > 0)
                throw erro();
        }
        if (indice + 1 != textos.size())
            throw ErroBanco(
                QStringLiteral("O servidor respondeu a menos instruções do que as enviadas"), QString::fromUtf8(texto));
    } catch (const ErroBanco& e) {
        envio.perdida = conexaoCaiu(e.codigo());
        envio.perdidaAntes = sonda && indice == 0 && envio.perdida;
        descartaRespostas();
        if (inicio && !propriaTransacao && indice > posicaoInicio)
            m_inicioPendente = false;
        if (envio.perdida) {
            // Whatever ran went with the connection, or was committed: the caller finds out.
        } else if (propriaTransacao && m_mysql) {
            ++m_idas;
            mysql_rollback(m_mysql);
        } else if (m_profundidade > 0 && escreve) {
            // Part of the run may have been written: the transaction must not commit it.
            m_desfazer = true;
        }
        throw;
    }
    if (inicio && !propriaTransacao)
        m_inicioPendente = false;
    if (fim && !propriaTransacao)
        m_profundidade = 0;
    if (!respostas.empty()) {
        m_afetadas = respostas.back().afetadas;
        m_codigo = respostas.back().codigo;
    }
    return respostas;
}

void Conexao::descartaRespostas() noexcept
{
    if (!m_mysql)
        return;
    while (mysql_more_results(m_mysql)) {
        if (mysql_next_result(m_mysql) != 0)
            break;
        if (MYSQL_RES* r = mysql_store_result(m_mysql))
            mysql_free_result(r);
    }
}
