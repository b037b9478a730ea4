/*
 * Wraps a stored result of the MySQL C client. The SQL text is run through Conexao, the returned
 * MYSQL_RES is kept, and its row pointers, lengths and column descriptions go into parallel
 * vectors that every reader indexes. open, refresh and recebe fill those vectors through
 * guardaLinhas; close, descarta and the destructor empty them through liberta, which must run
 * before a result is replaced. A current-row index drives the by-name readers, and two signals
 * report changes of rows and of position. The text readers turn dates into dd/mm/yyyy and decimals
 * into a form with a comma.
 */
#include "data/consulta.h"

#include <charconv>
#include <cstring>

#include <mysql.h>

#include "data/conexao.h"
#include "data/erro.h"

namespace {

bool tipoNumeroDecimal(int t)
{
    return t == MYSQL_TYPE_DECIMAL || t == MYSQL_TYPE_NEWDECIMAL || t == MYSQL_TYPE_FLOAT || t == MYSQL_TYPE_DOUBLE;
}

bool tipoInteiro(int t)
{
    return t == MYSQL_TYPE_TINY || t == MYSQL_TYPE_SHORT || t == MYSQL_TYPE_LONG || t == MYSQL_TYPE_INT24
        || t == MYSQL_TYPE_LONGLONG || t == MYSQL_TYPE_YEAR;
}

// "2013-04-01" → "01/04/2013"; the zero date and broken dates read as empty.
QString textoData(const char* p, unsigned long n)
{
    // Text shorter than a date, or without dashes at positions 4 and 7, is returned as it came.
    if (n < 10 || p[4] != '-' || p[7] != '-')
        return QString::fromUtf8(p, static_cast<qsizetype>(n));
    if (std::string_view(p, 10) == "0000-00-00")
        return {};
    // A zero month or day, as in "2013-00-10", also reads as empty.
    if (std::string_view(p + 5, 2) == "00" || std::string_view(p + 8, 2) == "00")
        return {};
    // Written in place: one allocation per value, as many dates as a list has rows.
    QString r(10, Qt::Uninitialized);
    QChar* d = r.data();
    // Each output position takes the input character at the listed index, and -1 gives '/'.
    // Position 0 takes p[8], the first digit of the day.
    constexpr int kOrigem[10] = { 8, 9, -1, 5, 6, -1, 0, 1, 2, 3 };
    for (int i = 0; i < 10; ++i)
        d[i] = kOrigem[i] < 0 ? QLatin1Char('/') : QLatin1Char(p[kOrigem[i]]);
    return r;
}

// "5.000" → "5", "2.500" → "2,5", "1e-05" stays as the server wrote it but with a comma.
QString textoNumero(const char* p, unsigned long n)
{
    std::string_view s(p, n);
    const auto ponto = s.find('.');
    // Trimming applies only with a point and no exponent, so integers and "1e-05" keep all their
    // digits.
    if (ponto != std::string_view::npos && s.find_first_of("eE") == std::string_view::npos) {
        auto fim = s.size();
        // For "5.000" the point is at 1: trailing zeros go until fim is 2, then the bare point
        // goes too, leaving "5". "-0.00" ends as "-0", which becomes "0".
        while (fim > ponto + 1 && s[fim - 1] == '0')
            --fim;
        if (fim == ponto + 1)
            --fim;
        s = s.substr(0, fim);
        if (s == "-0")
            s = "0";
    }
    QString r(static_cast<qsizetype>(s.size()), Qt::Uninitialized);
    QChar* d = r.data();
    for (const char c : s)
        *d++ = c == '.' ? QLatin1Char(',') : QLatin1Char(c);
    return r;
}

} // namespace

Consulta::Consulta(Conexao& conexao, const QString& nome, QObject* parent)
    : QObject(parent)
    , m_conexao(conexao)
    , m_nome(nome)
{
    setObjectName(nome);
}

Consulta::~Consulta()
{
    // Frees the MYSQL_RES that the row pointers live in.
    liberta();
}

void Consulta::clear()
{
    m_sql.clear();
}

void Consulta::add(const QString& linha)
{
    if (!m_sql.isEmpty())
        m_sql += QLatin1Char('\n');
    m_sql += linha;
}

void Consulta::setSql(const QString& sql)
{
    m_sql = sql;
}

void Consulta::liberta()
{
    // The pointers in m_dados point into this result, so every vector is cleared with it.
    // m_pedidas is cleared too, since its column numbers belong to this result.
    if (m_res)
        mysql_free_result(m_res);
    m_res = nullptr;
    m_linhas = 0;
    m_atual = -1;
    m_eof = true;
    m_dados.clear();
    m_tamanhos.clear();
    m_nomes.clear();
    m_tipos.clear();
    m_decimais.clear();
    m_binarios.clear();
    m_pedidas.clear();
}

void Consulta::descarta()
{
    // Only a query holding rows is marked as discarded. A closed one stays as it is.
    if (!m_res)
        return;
    liberta();
    m_descartada = true;
    emit linhasMudaram();
}

void Consulta::executa()
{
    MYSQL_RES* res = m_conexao.executa(m_sql, m_nome);
    // A new run clears the discarded mark, and the affected-row count is taken whatever the
    // statement was.
    m_descartada = false;
    m_afetadas = m_conexao.linhasAfetadas();
    // A statement without rows opened as a list: an empty result without columns.
    if (res)
        guardaLinhas(res);
}

void Consulta::guardaLinhas(st_mysql_res* res)
{
    m_res = res;
    const unsigned ncol = mysql_num_fields(res);
    MYSQL_FIELD* campos = mysql_fetch_fields(res);
    m_nomes.reserve(ncol);
    for (unsigned c = 0; c < ncol; ++c) {
        m_nomes.push_back(QString::fromUtf8(campos[c].name, campos[c].name_length));
        m_tipos.push_back(campos[c].type);
        m_decimais.push_back(campos[c].decimals);
        m_binarios.push_back(
            campos[c].charsetnr == 63 && campos[c].type >= MYSQL_TYPE_TINY_BLOB && campos[c].type <= MYSQL_TYPE_BLOB);
    }
    const auto nlin = mysql_num_rows(res);
    m_dados.reserve(nlin);
    // Lengths are stored flat, ncol per row: with 3 columns, row 2 column 1 sits at 2*3+1 = 7.
    m_tamanhos.reserve(nlin * ncol);
    while (MYSQL_ROW row = mysql_fetch_row(res)) {
        // Keeps the MYSQL_ROW pointer itself, which points into m_res.
        m_dados.push_back(row);
        const unsigned long* tam = mysql_fetch_lengths(res);
        m_tamanhos.insert(m_tamanhos.end(), tam, tam + ncol);
    }
    m_linhas = static_cast<int>(m_dados.size());
    // The first row becomes current at once. An empty result leaves no current row, with eof set.
    m_atual = m_linhas > 0 ? 0 : -1;
    m_eof = m_linhas == 0;
}

void Consulta::abre(const QString& sql)
{
    // open calls close again, but close returns at once when nothing is held.
    close();
    setSql(sql);
    open();
}

void Consulta::roda(const QString& sql)
{
    setSql(sql);
    execSql();
}

void Consulta::open()
{
    close();
    executa();
    if (!m_res) {
        // Keep it "open" with no rows so callers can ask for the count.
        m_res = nullptr;
    }
    emit linhasMudaram();
    emit posicaoMudou(m_atual);
}

void Consulta::recebe(const QString& sql, Conexao::Resposta&& resposta)
{
    m_sql = sql;
    m_descartada = false;
    m_afetadas = resposta.afetadas;
    // A write's answer only updates the affected count. Rows already held stay, and no signal is
    // sent.
    if (!resposta.linhas)
        return;
    // Frees any earlier rows without running the before-close event.
    liberta();
    guardaLinhas(resposta.linhas.release());
    emit linhasMudaram();
    emit posicaoMudou(m_atual);
}

void Consulta::execSql()
{
    MYSQL_RES* res = m_conexao.executa(m_sql, m_nome);
    m_afetadas = m_conexao.linhasAfetadas();
    // Any rows this statement returns are freed at once. The query's stored rows are not touched.
    if (res)
        mysql_free_result(res);
}

void Consulta::close()
{
    m_descartada = false;
    if (!m_res)
        return;
    // m_fechando keeps the event from running again if it closes this same query. If the event
    // throws, the flag is reset and the rows are kept, since liberta is not reached.
    if (antesFechar && !m_fechando) {
        m_fechando = true;
        try {
            antesFechar();
        } catch (...) {
            m_fechando = false;
            throw;
        }
        m_fechando = false;
    }
    liberta();
    emit linhasMudaram();
}

void Consulta::refresh()
{
    // The row number survives the rerun: at row 7 with 5 rows returned, the current row becomes 4.
    const int antes = m_atual;
    liberta();
    try {
        executa();
    } catch (...) {
        // The rows were already dropped, so views are told before the error goes on.
        emit linhasMudaram();
        throw;
    }
    if (m_linhas > 0)
        m_atual = std::clamp(antes, 0, m_linhas - 1);
    emit linhasMudaram();
    emit posicaoMudou(m_atual);
    if (depoisRefresh)
        depoisRefresh();
}

void Consulta::setRecNo(int linha)
{
    // An empty result has no row to move to. last() on it ends here, by way of setRecNo(-1).
    if (m_linhas == 0) {
        m_atual = -1;
        m_eof = true;
        return;
    }
    // Out-of-range rows are pulled to the nearest end, so -5 gives 0. The signal fires only on an
    // actual move, but eof is cleared either way.
    const int nova = std::clamp(linha, 0, m_linhas - 1);
    m_eof = false;
    if (nova != m_atual) {
        m_atual = nova;
        emit posicaoMudou(m_atual);
    }
}

void Consulta::next()
{
    // At the last row, next only sets eof and stays put, so a read loop ends after that row.
    if (m_atual + 1 >= m_linhas) {
        m_eof = true;
        return;
    }
    setRecNo(m_atual + 1);
}

void Consulta::prior()
{
    if (m_atual > 0)
        setRecNo(m_atual - 1);
}

QString Consulta::fieldName(int coluna) const
{
    return coluna >= 0 && coluna < fieldCount() ? m_nomes[static_cast<size_t>(coluna)] : QString();
}

int Consulta::fieldIndex(const QString& campo) const
{
    // Columns are nearly always asked for as the statement spells them: the
    // exact comparison is cheap; the case-insensitive one only when it fails.
    for (size_t i = 0; i < m_nomes.size(); ++i)
        if (m_nomes[i] == campo)
            return static_cast<int>(i);
    for (size_t i = 0; i < m_nomes.size(); ++i)
        if (m_nomes[i].compare(campo, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

int Consulta::coluna(const QString& campo) const
{
    // The same text asked again (a literal at the caller, nearly always) is
    // found by its address, then checked against a copy of what it said.
    const qsizetype n = campo.size();
    // A match needs both the same address and the same characters. The address alone could belong
    // to a different string that reuses freed memory.
    for (const Pedida& p : m_pedidas)
        if (p.endereco == campo.constData() && p.texto.size() == n
            && std::memcmp(p.texto.constData(), campo.constData(), static_cast<size_t>(n) * sizeof(QChar)) == 0)
            return p.coluna;
    int c = fieldIndex(campo);
    if (c < 0) {
        // "a.nome" names the column "nome" of the result.
        const qsizetype ponto = campo.lastIndexOf(QLatin1Char('.'));
        // Tried only after both whole-name lookups fail.
        if (ponto >= 0)
            c = fieldIndex(campo.mid(ponto + 1));
    }
    if (c < 0)
        throw ErroBanco(QStringLiteral("%1: Campo '%2' não encontrado").arg(m_nome, campo), m_sql);
    // Only the first 64 names are remembered; later ones are looked up on every call.
    constexpr size_t kLembradas = 64;
    if (m_pedidas.size() < kLembradas)
        m_pedidas.push_back({ campo.constData(), QString(campo.constData(), n), c });
    return c;
}

bool Consulta::colunaNumerica(int coluna) const
{
    if (coluna < 0 || coluna >= fieldCount())
        return false;
    const int t = m_tipos[static_cast<size_t>(coluna)];
    return tipoInteiro(t) || tipoNumeroDecimal(t);
}

Consulta::Genero Consulta::generoColuna(int coluna) const
{
    if (coluna < 0 || coluna >= fieldCount())
        return Genero::Texto;
    const int t = m_tipos[static_cast<size_t>(coluna)];
    if (tipoInteiro(t))
        return Genero::Inteiro;
    if (tipoNumeroDecimal(t))
        return Genero::Decimal;
    if (t == MYSQL_TYPE_DATE || t == MYSQL_TYPE_NEWDATE)
        return Genero::Data;
    return Genero::Texto;
}

unsigned Consulta::decimaisColuna(int coluna) const
{
    return coluna >= 0 && coluna < fieldCount() ? m_decimais[static_cast<size_t>(coluna)] : 0;
}

QString Consulta::textoEm(int linha, int col) const
{
    if (linha < 0 || linha >= m_linhas || col < 0 || col >= fieldCount())
        return {};
    const size_t ncol = m_nomes.size();
    const char* p = m_dados[static_cast<size_t>(linha)][col];
    if (!p)
        return {};
    const unsigned long n = m_tamanhos[static_cast<size_t>(linha) * ncol + static_cast<size_t>(col)];
    const int t = m_tipos[static_cast<size_t>(col)];
    // Example: "2013-04-01 10:30:00" gives "01/04/2013 10:30:00", and "2013-04-01 00:00:00" gives
    // "01/04/2013". Time text longer than eight characters is cut.
    switch (t) {
    case MYSQL_TYPE_DATE:
    case MYSQL_TYPE_NEWDATE:
        return textoData(p, n);
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP: {
        QString d = textoData(p, std::min<unsigned long>(n, 10));
        if (d.isEmpty() || n <= 11 || std::string_view(p + 11, n - 11) == "00:00:00")
            return d;
        return d + QLatin1Char(' ')
            + QString::fromLatin1(p + 11, static_cast<qsizetype>(std::min<unsigned long>(n - 11, 8)));
    }
    default:
        if (tipoNumeroDecimal(t))
            return textoNumero(p, n);
        return QString::fromUtf8(p, static_cast<qsizetype>(n));
    }
}

double Consulta::numeroEm(int linha, int col) const
{
    if (linha < 0 || linha >= m_linhas || col < 0 || col >= fieldCount())
        return 0.0;
    const char* p = m_dados[static_cast<size_t>(linha)][col];
    if (!p)
        return 0.0;
    const unsigned long n = m_tamanhos[static_cast<size_t>(linha) * m_nomes.size() + static_cast<size_t>(col)];
    // The server sends numbers as plain decimal text ("5.000", "-2.5"): read
    // them straight from the row; anything else takes the slower road below.
    double rapido = 0.0;
    // from_chars must consume the whole text to be used. Leading spaces or a comma send the value
    // to the slower branch.
    const auto [fim, erro] = std::from_chars(p, p + n, rapido);
    if (erro == std::errc() && fim == p + n)
        return rapido;
    QString t = QString::fromUtf8(p, static_cast<qsizetype>(n)).trimmed();
    bool ok = false;
    double v = t.toDouble(&ok);
    if (!ok) {
        // The second try drops points as thousands separators and reads the comma as the decimal
        // point, so "1.234,5" becomes 1234.5. Text still unreadable gives 0.
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        v = t.toDouble(&ok);
    }
    return ok ? v : 0.0;
}

bool Consulta::nuloEm(int linha, int col) const
{
    if (linha < 0 || linha >= m_linhas || col < 0 || col >= fieldCount())
        return true;
    // Cells out of range count as null.
    return m_dados[static_cast<size_t>(linha)][col] == nullptr;
}

QByteArray Consulta::bytesEm(int linha, int col) const
{
    if (nuloEm(linha, col))
        return {};
    const unsigned long n = m_tamanhos[static_cast<size_t>(linha) * m_nomes.size() + static_cast<size_t>(col)];
    return QByteArray(m_dados[static_cast<size_t>(linha)][col], static_cast<qsizetype>(n));
}

QString Consulta::texto(const QString& campo) const
{
    return textoEm(m_atual, coluna(campo));
}
double Consulta::numero(const QString& campo) const
{
    return numeroEm(m_atual, coluna(campo));
}
qlonglong Consulta::inteiro(const QString& campo) const
{
    // The conversion truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<qlonglong>(numero(campo));
}
bool Consulta::nulo(const QString& campo) const
{
    return nuloEm(m_atual, coluna(campo));
}
QByteArray Consulta::bytes(const QString& campo) const
{
    return bytesEm(m_atual, coluna(campo));
}

bool Consulta::locate(const QString& campo, const QString& valor, bool prefixo, bool semCaixa)
{
    // Uses fieldIndex rather than coluna, so an unknown column returns false instead of throwing.
    const int c = fieldIndex(campo);
    if (c < 0)
        return false;
    const Qt::CaseSensitivity cs = semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int l = 0; l < m_linhas; ++l) {
        // Compares the formatted text, so valor must be written as it reads: "01/04/2013" for a
        // date, "2,5" for a decimal.
        const QString v = textoEm(l, c);
        if (prefixo ? v.startsWith(valor, cs) : v.compare(valor, cs) == 0) {
            m_eof = false;
            if (l != m_atual) {
                m_atual = l;
                emit posicaoMudou(l);
            }
            return true;
        }
    }
    return false;
}
