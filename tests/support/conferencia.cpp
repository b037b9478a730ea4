/*
 * Fills the database with a made-up conference and reports table sizes. gera draws every value
 * from one seeded Sorteio in a fixed order, so each draw depends on all the draws before it and on
 * every Tamanho field. Codigos hands out keys that continue after the largest code each table
 * already holds. Each table's rows pile up in its own Carga, which sends a multi-row INSERT
 * through banco::executa when its text passes a million bytes, and once more at the end. resumo
 * reads back row counts and on-disk sizes for every table of the schema.
 */
#include "support/conferencia.h"

#include <array>
#include <cstdint>
#include <map>

#include <QStringList>

#include "data/sql.h"
#include "support/banco.h"

namespace {

/// A small generator of its own: the same seed gives the same numbers on
/// every machine and library (the standard distributions do not promise it).
class Sorteio {
public:
    // The seed is XORed with a fixed constant to make the starting state, and two Sorteio objects
    // built with the same seed give the same sequence.
    explicit Sorteio(unsigned semente)
        : m_estado(0x9E3779B97F4A7C15ULL ^ semente)
    {
    }
    // Each call moves the state forward by one fixed step and scrambles only a copy, so the nth
    // number depends only on the seed and on n.
    std::uint64_t proximo()
    {
        // splitmix64
        std::uint64_t z = (m_estado += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    /// 0 .. n-1
    int ate(int n) { return n > 0 ? static_cast<int>(proximo() % static_cast<std::uint64_t>(n)) : 0; }
    /// True with percent chances in a hundred.
    bool chance(int percent) { return ate(100) < percent; }
    /// One of the codes, drawn at random.
    template <typename T> const T& um(const std::vector<T>& codigos)
    {
        // The index comes from ate over the vector's size. Draws are with replacement, so repeated
        // calls can return the same element, and the vector itself is never changed.
        return codigos[static_cast<size_t>(ate(static_cast<int>(codigos.size())))];
    }

private:
    // Changed only by proximo; ate, chance and um all consume one proximo each.
    std::uint64_t m_estado;
};

/// Rows of one table gathered into multi-row INSERTs, sent when the text
/// nears a megabyte (well below the server's packet size).
class Carga {
public:
    // The statement head is built once. For table t and columns "a, b" it is "INSERT INTO t (a, b)
    // VALUES ", kept as UTF-8 bytes so it can be put in front of each new batch.
    Carga(QString tabela, const QString& colunas)
        : m_tabela(std::move(tabela))
        , m_cabeca(QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(m_tabela, colunas).toUtf8())
    {
    }
    ~Carga() = default;
    // Copying is deleted, so a batch's pending text lives in one object only and cannot be sent
    // twice from two copies.
    Carga(const Carga&) = delete;
    Carga& operator=(const Carga&) = delete;

    /// Starts a row; values follow with num, txt, data, and end with fim.
    Carga& linha()
    {
        // Only the first row of a batch carries the head, and later rows are joined by commas. Two
        // rows with values 1 and 2 give "INSERT INTO t (a) VALUES (1),(2)".
        m_texto += m_texto.isEmpty() ? m_cabeca + '(' : QByteArray(",(");
        // Resetting the flag keeps the row's first value from getting a leading comma.
        m_primeiro = true;
        return *this;
    }
    Carga& num(long long v)
    {
        virgula();
        m_texto += QByteArray::number(v);
        return *this;
    }
    Carga& txt(const QString& v)
    {
        virgula();
        // QString values go through aspas before being appended as UTF-8.
        m_texto += aspas(v).toUtf8();
        return *this;
    }
    Carga& txt(const char* v)
    {
        virgula();
        // The C string is written between single quotes exactly as given. In this file it only
        // ever receives fixed literals.
        m_texto += '\'';
        m_texto += v;
        m_texto += '\'';
        return *this;
    }
    Carga& bruto(const QByteArray& v)
    {
        // bruto adds bytes with no quoting. It carries values already in SQL form: quoted dates
        // from data, the photo's hex literal and decimal strings such as "25.00".
        virgula();
        m_texto += v;
        return *this;
    }
    void fim()
    {
        m_texto += ')';
        // Rows are counted when they close, and the size check runs only after a row ends. A
        // statement therefore never splits a row, and it can pass a million bytes by at most one
        // row.
        ++m_linhas;
        if (m_texto.size() > 1000000)
            envia();
    }
    void envia()
    {
        // After a flush, or for a table that got no rows, nothing is sent.
        if (m_texto.isEmpty())
            return;
        banco::executa(QString::fromUtf8(m_texto));
        // Once cleared, the next linha starts a new statement with the head. m_linhas is left
        // untouched.
        m_texto.clear();
    }
    // Counts every row closed by fim over the object's life, including rows already sent in
    // earlier batches.
    long long linhas() const { return m_linhas; }
    const QString& tabela() const { return m_tabela; }

private:
    void virgula()
    {
        // Every value after the first in a row is preceded by a comma.
        if (!m_primeiro)
            m_texto += ',';
        m_primeiro = false;
    }
    QString m_tabela;
    QByteArray m_cabeca;
    // The pending statement, which is empty between batches.
    QByteArray m_texto;
    // Stays true from linha until the row's first value is written.
    bool m_primeiro = true;
    long long m_linhas = 0;
};

// These pools are picked by index through Sorteio::ate over their size. They are UTF-8 and become
// QString through fromUtf8.
const std::array<const char*, 24> kNomes { "MARIA", "JOSÉ", "ANA", "JOÃO", "ANTÔNIO", "FRANCISCA", "CARLOS", "PAULO",
    "ADRIANA", "LUCAS", "JULIANA", "MARCOS", "PATRÍCIA", "PEDRO", "ALINE", "RAFAEL", "FERNANDA", "DANIEL", "SANDRA",
    "GABRIEL", "CAMILA", "SAMUEL", "RUTE", "ELIAS" };
const std::array<const char*, 20> kSobrenomes { "SILVA", "SANTOS", "OLIVEIRA", "SOUZA", "RODRIGUES", "FERREIRA",
    "ALVES", "PEREIRA", "LIMA", "GOMES", "COSTA", "RIBEIRO", "MARTINS", "CARVALHO", "ALMEIDA", "LOPES", "SOARES",
    "FERNANDES", "VIEIRA", "BARBOSA" };
const std::array<const char*, 8> kCidades { "MARINGÁ", "SARANDI", "PAIÇANDU", "MANDAGUARI", "CIANORTE", "ASTORGA",
    "LONDRINA", "CAMBÉ" };

// Returns an ISO date wrapped in single quotes, for example '1999-03-05', ready to be passed to
// bruto.
QByteArray data(const QDate& d)
{
    return '\'' + d.toString(Qt::ISODate).toLatin1() + '\'';
}

// With three draws taken one after another, the same seed gives the same name whatever order a
// compiler picks for evaluating arguments.
QString nome(Sorteio& s, const QString& sobrenome = {})
{
    // One draw after the other: the order of a call's arguments is not fixed.
    const QString primeiro = QString::fromUtf8(kNomes[static_cast<size_t>(s.ate(kNomes.size()))]);
    const QString meio = QString::fromUtf8(kSobrenomes[static_cast<size_t>(s.ate(kSobrenomes.size()))]);
    // When a family surname is given, the third draw is skipped. Members therefore share their
    // family's last name and use one draw fewer than friends do.
    const QString ultimo = sobrenome.isEmpty()
        ? QString::fromUtf8(kSobrenomes[static_cast<size_t>(s.ate(kSobrenomes.size()))])
        : sobrenome;
    return primeiro + QLatin1Char(' ') + meio + QLatin1Char(' ') + ultimo;
}

QByteArray dataSorteada(Sorteio& s, int anoInicial, int anos)
{
    // The year falls in anoInicial .. anoInicial+anos-1, the month in 1..12, and the day is capped
    // at 28 so every month gives a valid QDate. For example, (1940, 75) covers 1940 through 2014.
    const int ano = anoInicial + s.ate(anos);
    const int mes = 1 + s.ate(12);
    const int dia = 1 + s.ate(28);
    return data(QDate(ano, mes, dia));
}

QString telefone(Sorteio& s)
{
    // Two four-digit parts, each 1000..9999, follow a fixed prefix, giving text like
    // "(44)9NNNN-NNNN".
    return QStringLiteral("(44)9%1-%2").arg(1000 + s.ate(9000)).arg(1000 + s.ate(9000));
}

/// The codes each table hands out next, after the rows already there.
class Codigos {
public:
    // The first request for a table asks the database for MAX(codigo)+1, which COALESCE turns into
    // 1 when the table is empty, and caches it. Each later request returns the cached value and
    // steps it without querying again. If the largest code is 41, the calls give 42, 43 and so on.
    long long operator()(const QString& tabela)
    {
        auto it = m_proximo.find(tabela);
        if (it == m_proximo.end())
            it = m_proximo
                     .emplace(tabela, banco::valor("SELECT COALESCE(MAX(codigo), 0) + 1 FROM " + tabela).toLongLong())
                     .first;
        return it->second++;
    }

private:
    // Holds one next code per table name, each read from the database at that table's first
    // request.
    std::map<QString, long long> m_proximo;
};

} // namespace

namespace conferencia {

Contagem gera(const Tamanho& t)
{
    // Every random value below comes from s in program order. Changing a Tamanho field, or the
    // order of the draws, changes every row drawn after that point.
    Sorteio s(t.semente);
    Codigos codigo;
    // The stamp used for dataid and update columns throughout.
    const QByteArray hoje = data(t.ultimoSabado);

    // There is one Carga per table, alive for the whole run, and the rows of all churches share
    // its batches. Each column list must match the order of the values in that table's linha
    // chains below.
    Carga igrejas(QStringLiteral("igreja"),
        QStringLiteral("codigo, descricao, cidade, estado, bairro, endereco, codigo_estudo, dias_conservacao"));
    Carga usuarios(QStringLiteral("nupass"), QStringLiteral("codigo, igreja, ativo, nome, senha, nivel"));
    Carga profissoes(QStringLiteral("profissao"), QStringLiteral("codigo, ativo, igreja, descricao, dataid"));
    Carga cargos(QStringLiteral("cargo"), QStringLiteral("codigo, ativo, igreja, descricao, dataid"));
    Carga familias(QStringLiteral("familia"),
        QStringLiteral("codigo, ativo, igreja, descricao, endereco, bairro, cep, cidade, estado, telefone, dataid"));
    Carga classes(
        QStringLiteral("classe"), QStringLiteral("codigo, ativo, igreja, datacad, numero, descricao, departamento"));
    Carga membros(QStringLiteral("membro"),
        QStringLiteral("codigo, ativo, igreja, nome, nascimento, familia, estadocivil, celular, email, profissao, "
                       "batizado, databatismo, sexo, classe, dataid, horaid, id, instrutor, dataatualizacao"));
    Carga funcoes(QStringLiteral("membro_funcao"), QStringLiteral("codigo, membro, cargo"));
    Carga fotos(QStringLiteral("fotos"), QStringLiteral("codigo, cod_tipo, tipo, imagem"));
    Carga trimestres(QStringLiteral("trimestre"),
        QStringLiteral("codigo, ativo, datai, dataf, descricao, pergunta01, pergunta02, pergunta03, igreja"));
    Carga objetivos(QStringLiteral("trimestre_objetivo"), QStringLiteral("codigo, classe, trimestre, igreja"));
    Carga chamadasEs(
        QStringLiteral("chamada_es"), QStringLiteral("codigo, datamov, sabado, classe, recados, trimestre, igreja"));
    Carga apontas(QStringLiteral("chamada_aponta"),
        QStringLiteral("codigo, chamada, datamov, sabado, classe, trimestre, igreja, p01, p02, p03, numalunos"));
    Carga listas(QStringLiteral("lista_es"),
        QStringLiteral("codigo, dtchama, sabado, aluno, presenca, contato, chamada, classe, trimestre, igreja"));
    Carga chamadas(QStringLiteral("chamada"), QStringLiteral("codigo, aluno, dtchamada, presenca, sincro"));
    Carga apontamentos(
        QStringLiteral("apontamentos"), QStringLiteral("codigo, codclasse, dtchamada, p01, p02, p03, sincro"));
    Carga amigos(QStringLiteral("amigo"),
        QStringLiteral(
            "codigo, igreja, ativo, datacad, faixa, nome, bairro, cidade, estado, telefone, sexo, visitante, "
            "interessado, dataid"));
    Carga visitas(QStringLiteral("visita"),
        QStringLiteral("codigo, igreja, datamov, amigo, pvez, adventista, solicitacao, membro, dataid, horaid, id"));
    Carga pedidos(QStringLiteral("visita_solicita"),
        QStringLiteral(
            "codigo, igreja, datamov, tipo, visita, amigo, solicitacao, observacao, resposta, dataresposta"));
    Carga visitacoes(QStringLiteral("visitacaomp"),
        QStringLiteral("codigo, igreja, datamov, tipo, codtipo, tipoquem, codquem, observacao"));
    Carga grupos(QStringLiteral("pequenogrupo"),
        QStringLiteral(
            "codigo, ativo, datainicio, igreja, membro, descricao, endereco, descricaodia, sab, horario, numpessoas"));
    Carga participaPg(QStringLiteral("participa_pg"), QStringLiteral("codigo, pequenogrupo, tipo, codtipo"));
    Carga biblicas(QStringLiteral("classebiblica"),
        QStringLiteral(
            "codigo, ativo, datainicio, igreja, membro, descricao, endereco, descricaodia, dom, horario, numpessoas"));
    Carga participaCb(QStringLiteral("participa_cb"), QStringLiteral("codigo, classebiblica, tipo, codtipo"));
    Carga duplas(QStringLiteral("dupla"),
        QStringLiteral("codigo, ativo, igreja, datacad, disponivel, descricao, instrutor1, instrutor2, sab, d07t"));
    Carga estudos(QStringLiteral("estudo"),
        QStringLiteral("codigo, ativo, igreja, datainicio, amigo, dupla, estudo, licao, datavisita, dataid"));
    Carga tipos(QStringLiteral("material_tipo"), QStringLiteral("codigo, ativo, igreja, descricao, dataid"));
    Carga materiais(QStringLiteral("material"),
        QStringLiteral("codigo, ativo, igreja, descricao, categoria, quantidade, minimo, vlrcompra, vlrvenda, dataid"));
    Carga entradas(
        QStringLiteral("material_entrada"), QStringLiteral("codigo, igreja, datamov, descricao, vlrtotal, dataid"));
    Carga entradaItens(
        QStringLiteral("material_entrada_item"), QStringLiteral("codigo, entrada, quantidade, material, vlrtotal"));
    Carga saidas(
        QStringLiteral("material_saida"), QStringLiteral("codigo, igreja, datamov, membro, vlrtotal, vlrpago, dataid"));
    Carga saidaItens(
        QStringLiteral("material_saida_item"), QStringLiteral("codigo, saida, quantidade, material, vlrtotal"));

    // A small picture's worth of bytes for the members with a photo.
    const QByteArray foto = "X'FFD8FFE0" + QByteArray(3000, 'A') + "FFD9'";

    std::vector<QDate> sabados;
    // Builds 52*anos Sabbaths ending at ultimoSabado, oldest first. With anos=10 there are 520
    // dates, the first 7*519 = 3633 days before the last.
    for (QDate d = t.ultimoSabado.addDays(-7LL * (52 * t.anos - 1)); d <= t.ultimoSabado; d = d.addDays(7))
        sabados.push_back(d);

    // Code vectors are local to each church, so every reference drawn below points to a row of the
    // same church.
    for (int n = 0; n < t.igrejas; ++n) {
        const long long ig = codigo(QStringLiteral("igreja"));
        // The church's city is reused for its families and friends.
        const char* cidade = kCidades[static_cast<size_t>(s.ate(kCidades.size()))];
        // Values in column order: the last two are codigo_estudo 1 and dias_conservacao 180.
        igrejas.linha()
            .num(ig)
            .txt(QStringLiteral("IGREJA ADVENTISTA DISTRITO %1").arg(ig))
            .txt(cidade)
            .txt("PR")
            .txt(QStringLiteral("BAIRRO %1").arg(ig))
            .txt(QStringLiteral("RUA %1, %2").arg(ig).arg(100 + s.ate(900)))
            .num(1)
            .num(180)
            .fim();
        // Each church gets one user, named after the church code, at level 1.
        usuarios.linha()
            .num(codigo(QStringLiteral("nupass")))
            .num(ig)
            .txt("S")
            .txt(QStringLiteral("SECRETARIA%1").arg(ig))
            .txt("123")
            .num(1)
            .fim();

        std::vector<long long> codProfissao, codCargo, codFamilia, codClasse, codMembro, codAmigo, codDupla,
            codMaterial;
        // Every church gets a fixed 15 professions and 12 roles, and members draw from these.
        for (int k = 0; k < 15; ++k) {
            codProfissao.push_back(codigo(QStringLiteral("profissao")));
            profissoes.linha()
                .num(codProfissao.back())
                .txt("S")
                .num(ig)
                .txt(QStringLiteral("PROFISSÃO %1").arg(k + 1))
                .bruto(hoje)
                .fim();
        }
        for (int k = 0; k < 12; ++k) {
            codCargo.push_back(codigo(QStringLiteral("cargo")));
            cargos.linha()
                .num(codCargo.back())
                .txt("S")
                .num(ig)
                .txt(QStringLiteral("CARGO %1").arg(k + 1))
                .bruto(hoje)
                .fim();
        }
        std::vector<QString> sobrenomeFamilia;
        // There are membros/3 families, so 300 members give 100 families. Integer division gives
        // no families when membros is below 3. sobrenomeFamilia runs parallel to codFamilia.
        for (int k = 0; k < t.membros / 3; ++k) {
            codFamilia.push_back(codigo(QStringLiteral("familia")));
            sobrenomeFamilia.push_back(QString::fromUtf8(kSobrenomes[static_cast<size_t>(s.ate(kSobrenomes.size()))]));
            familias.linha()
                .num(codFamilia.back())
                .txt("S")
                .num(ig)
                .txt(QStringLiteral("FAMÍLIA %1 %2").arg(sobrenomeFamilia.back()).arg(k + 1))
                .txt(QStringLiteral("RUA %1, %2").arg(s.ate(80) + 1).arg(s.ate(2000) + 1))
                .txt(QStringLiteral("JARDIM %1").arg(s.ate(40) + 1))
                .txt("87000-000")
                .txt(cidade)
                .txt("PR")
                .txt(telefone(s))
                .bruto(hoje)
                .fim();
        }
        // Classes are dated from the first Sabbath. The first four are labelled ADULTO and the
        // rest JOVEM.
        for (int k = 0; k < t.classes; ++k) {
            codClasse.push_back(codigo(QStringLiteral("classe")));
            classes.linha()
                .num(codClasse.back())
                .txt("S")
                .num(ig)
                .bruto(data(sabados.front()))
                .num(k + 1)
                .txt(QStringLiteral("CLASSE %1").arg(k + 1))
                .txt(k < 4 ? "ADULTO" : "JOVEM")
                .fim();
        }
        // Holds one student list per class, filled only with active members.
        std::vector<std::vector<long long>> alunos(codClasse.size());
        for (int k = 0; k < t.membros; ++k) {
            const long long m = codigo(QStringLiteral("membro"));
            codMembro.push_back(m);
            // The family is drawn uniformly. When there are no families ate(0) returns 0, and the
            // uses below check for the empty case before indexing.
            const size_t familia = static_cast<size_t>(s.ate(static_cast<int>(codFamilia.size())));
            // Classes are filled round robin. With 10 classes, member k goes to class k%10, so
            // class sizes differ by at most one.
            const size_t classe = static_cast<size_t>(k % t.classes);
            // Members are active 92% of the time. Inactive members never enter alunos and so never
            // get roll-call rows.
            const bool ativo = s.chance(92);
            if (ativo)
                alunos[classe].push_back(m);
            // Drawn before the row because it decides two columns, batizado and databatismo.
            const bool batizado = s.chance(80);
            // Without families, the surname is drawn at random and the family code is 0.
            // Unbaptized members get the literal '0000-00-00' as their baptism date.
            membros.linha()
                .num(m)
                .txt(ativo ? "S" : "N")
                .num(ig)
                .txt(nome(s, codFamilia.empty() ? QString() : sobrenomeFamilia[familia]))
                .bruto(dataSorteada(s, 1940, 75))
                .num(codFamilia.empty() ? 0 : codFamilia[familia])
                .txt(s.chance(55) ? "CASADO(A)" : "SOLTEIRO(A)")
                .txt(telefone(s))
                .txt(QStringLiteral("membro%1@exemplo.org").arg(m))
                .num(s.um(codProfissao))
                .txt(batizado ? "SIM" : "NÃO")
                .bruto(batizado ? dataSorteada(s, 1960, 60) : QByteArray("'0000-00-00'"))
                .txt(s.chance(50) ? "FEMININO" : "MASCULINO")
                .num(codClasse[classe])
                .bruto(hoje)
                .txt("10:00:00")
                .num(1)
                .txt(s.chance(10) ? "SIM" : "NÃO")
                .bruto(hoje)
                .fim();
            // Every fourth member (k = 0, 4, 8, …) gets a role and every tenth a photo row. 300
            // members give 75 roles and 30 photos.
            if (k % 4 == 0)
                funcoes.linha().num(codigo(QStringLiteral("membro_funcao"))).num(m).num(s.um(codCargo)).fim();
            if (k % 10 == 0)
                fotos.linha().num(codigo(QStringLiteral("fotos"))).num(m).num(1).bruto(foto).fim();
        }

        // Sabbath School: quarters of thirteen Sabbaths, every class opened
        // every Sabbath, its students' roll called.
        long long trimestre = 0;
        for (size_t i = 0; i < sabados.size(); ++i) {
            const QDate& d = sabados[i];
            const QByteArray dia = data(d);
            // numero cycles from 1 to 13, so i=13 starts a new quarter. sabado is its two-digit
            // text, "01" to "13".
            const int numero = static_cast<int>(i % 13) + 1;
            const QByteArray sabado = QByteArray::number(numero).rightJustified(2, '0');
            // The quarter's code made here is used by every roll call until the next Sabbath 1.
            if (numero == 1) {
                trimestre = codigo(QStringLiteral("trimestre"));
                // q counts quarters from the start of the history, so q%4+1 runs 1 to 4 from the
                // first Sabbath, not from the calendar.
                const int q = static_cast<int>(i / 13);
                // Only the last quarter is active, where i+13 reaches the number of Sabbaths. With
                // 520 Sabbaths the quarter at i=507 is active and the one at i=494 is not. The end
                // date d+90 is six days after the thirteenth Sabbath (d+84).
                trimestres.linha()
                    .num(trimestre)
                    .txt(i + 13 >= sabados.size() ? "S" : "N")
                    .bruto(dia)
                    .bruto(data(d.addDays(7 * 12 + 6)))
                    .txt(QStringLiteral("%1 TRIMESTRE %2").arg(q % 4 + 1).arg(d.year()))
                    .txt("Estudo diário da lição")
                    .txt("Participação em pequeno grupo")
                    .txt("Estudos bíblicos dados")
                    .num(ig)
                    .fim();
                // Objectives go only to the first four classes, or to all of them when there are
                // fewer.
                for (int k = 0; k < 4 && k < t.classes; ++k)
                    objetivos.linha()
                        .num(codigo(QStringLiteral("trimestre_objetivo")))
                        .num(codClasse[static_cast<size_t>(k)])
                        .num(trimestre)
                        .num(ig)
                        .fim();
            }
            // Every class gets a roll call every Sabbath, even a class with no active students.
            for (size_t c = 0; c < codClasse.size(); ++c) {
                const long long chamada = codigo(QStringLiteral("chamada_es"));
                chamadasEs.linha()
                    .num(chamada)
                    .bruto(dia)
                    .bruto("'" + sabado + "'")
                    .num(codClasse[c])
                    .txt("Feliz Sábado!")
                    .num(trimestre)
                    .num(ig)
                    .fim();
                // Each of the three counts is drawn in 0..lista inclusive through ate(lista+1), so
                // 27 students give values from 0 to 27.
                const int lista = static_cast<int>(alunos[c].size());
                apontas.linha()
                    .num(codigo(QStringLiteral("chamada_aponta")))
                    .num(chamada)
                    .bruto(dia)
                    .bruto("'" + sabado + "'")
                    .num(codClasse[c])
                    .num(trimestre)
                    .num(ig)
                    .num(s.ate(lista + 1))
                    .num(s.ate(lista + 1))
                    .num(s.ate(lista + 1))
                    .num(lista)
                    .fim();
                // The same three counts are drawn again here, so they need not match the
                // chamada_aponta row of the same class and day.
                apontamentos.linha()
                    .num(codigo(QStringLiteral("apontamentos")))
                    .num(codClasse[c])
                    .bruto(dia)
                    .num(s.ate(lista + 1))
                    .num(s.ate(lista + 1))
                    .num(s.ate(lista + 1))
                    .txt("N")
                    .fim();
                // One presence draw (75% P) feeds both lista_es and chamada, so the two agree.
                // With defaults, about 276 active students times 520 Sabbaths gives near 143,520
                // rows per church in each table.
                for (long long aluno : alunos[c]) {
                    const char* presenca = s.chance(75) ? "P" : "F";
                    listas.linha()
                        .num(codigo(QStringLiteral("lista_es")))
                        .bruto(dia)
                        .bruto("'" + sabado + "'")
                        .num(aluno)
                        .txt(presenca)
                        .txt("N")
                        .num(chamada)
                        .num(codClasse[c])
                        .num(trimestre)
                        .num(ig)
                        .fim();
                    chamadas.linha()
                        .num(codigo(QStringLiteral("chamada")))
                        .num(aluno)
                        .bruto(dia)
                        .txt(presenca)
                        .txt("N")
                        .fim();
                }
            }
        }

        // Reception: friends visit every Sabbath, each visit with two requests.
        for (int k = 0; k < 60; ++k) {
            // Sixty starting friends are dated from the first Sabbath, so s.um(codAmigo) below
            // always has friends to pick from.
            codAmigo.push_back(codigo(QStringLiteral("amigo")));
            amigos.linha()
                .num(codAmigo.back())
                .num(ig)
                .txt("S")
                .bruto(data(sabados.front()))
                .txt("ADULTO")
                .txt(nome(s))
                .txt(QStringLiteral("JARDIM %1").arg(s.ate(40) + 1))
                .txt(cidade)
                .txt("PR")
                .txt(telefone(s))
                .txt(s.chance(50) ? "FEMININO" : "MASCULINO")
                .txt("S")
                .txt(s.chance(30) ? "S" : "N")
                .bruto(data(sabados.front()))
                .fim();
        }
        for (const QDate& d : sabados) {
            const QByteArray dia = data(d);
            for (int v = 0; v < t.visitasPorSemana; ++v) {
                long long amigo = 0;
                // A new friend, dated that Sabbath, appears 40% of the time, and 20% of new
                // friends are children. Otherwise a friend from any earlier Sabbath of this church
                // visits again.
                const bool novo = s.chance(40);
                if (novo) {
                    amigo = codigo(QStringLiteral("amigo"));
                    codAmigo.push_back(amigo);
                    amigos.linha()
                        .num(amigo)
                        .num(ig)
                        .txt("S")
                        .bruto(dia)
                        .txt(s.chance(20) ? "CRIANÇA" : "ADULTO")
                        .txt(nome(s))
                        .txt(QStringLiteral("JARDIM %1").arg(s.ate(40) + 1))
                        .txt(cidade)
                        .txt("PR")
                        .txt(telefone(s))
                        .txt(s.chance(50) ? "FEMININO" : "MASCULINO")
                        .txt("S")
                        .txt(s.chance(30) ? "S" : "N")
                        .bruto(dia)
                        .fim();
                } else {
                    amigo = s.um(codAmigo);
                }
                // pvez is "S" exactly when the friend was made on this visit.
                const long long visita = codigo(QStringLiteral("visita"));
                visitas.linha()
                    .num(visita)
                    .num(ig)
                    .bruto(dia)
                    .num(amigo)
                    .txt(novo ? "S" : "N")
                    .txt(s.chance(10) ? "S" : "N")
                    .txt("S")
                    .num(s.um(codMembro))
                    .bruto(dia)
                    .txt("10:00:00")
                    .num(1)
                    .fim();
                // The two request kinds are consecutive in 1..5 and wrap around. Drawing 5 gives 5
                // then 1, and drawing 2 gives 2 then 3, so the two kinds always differ.
                const int primeiro = 1 + s.ate(5);
                for (int p = 0; p < 2; ++p) {
                    // A request is answered only when its Sabbath is more than 28 days before
                    // ultimoSabado and an 85% draw succeeds. The draw is skipped for recent
                    // Sabbaths, which changes the later sequence. Answers fall 7 to 27 days after
                    // the visit.
                    const bool respondida = d.daysTo(t.ultimoSabado) > 28 && s.chance(85);
                    pedidos.linha()
                        .num(codigo(QStringLiteral("visita_solicita")))
                        .num(ig)
                        .bruto(dia)
                        .txt("V")
                        .num(visita)
                        .num(amigo)
                        .num((primeiro + p - 1) % 5 + 1)
                        .txt("")
                        .txt(respondida ? "S" : "N")
                        .bruto(respondida ? data(d.addDays(7 + s.ate(21))) : QByteArray("'0000-00-00'"))
                        .fim();
                }
            }
            // There is one follow-up row per Sabbath, dated three days before it. Two separate
            // draws pick the type letter and whether the code comes from friends or members.
            visitacoes.linha()
                .num(codigo(QStringLiteral("visitacaomp")))
                .num(ig)
                .bruto(data(d.addDays(-3)))
                .txt(s.chance(50) ? "V" : "M")
                .num(s.chance(50) ? s.um(codAmigo) : s.um(codMembro))
                .txt("P")
                .num(s.um(codMembro))
                .txt("VISITA DE ACOMPANHAMENTO")
                .fim();
        }

        // Small groups and Bible classes: the same register twice, members in
        // the groups, friends in the classes.
        const auto reunioes = [&](Carga& carga, Carga& participa, const QString& tabela, const QString& tabelaParticipa,
                                  int quantos, const QString& nome, const char* dia, const char* hora, int vagas,
                                  const char* tipo, const std::vector<long long>& pessoas) {
            // Inside the lambda, nome is the description pattern and hides the name function. Each
            // group gets vagas participation rows, with people drawn with replacement from
            // pessoas, and numpessoas equals vagas.
            for (int k = 0; k < quantos; ++k) {
                const long long g = codigo(tabela);
                carga.linha()
                    .num(g)
                    .txt("S")
                    .bruto(data(sabados.front()))
                    .num(ig)
                    .num(s.um(codMembro))
                    .txt(nome.arg(k + 1))
                    .txt(QStringLiteral("RUA %1, %2").arg(s.ate(80) + 1).arg(s.ate(2000) + 1))
                    .txt(dia)
                    .txt("1")
                    .txt(hora)
                    .num(vagas)
                    .fim();
                for (int p = 0; p < vagas; ++p)
                    participa.linha().num(codigo(tabelaParticipa)).num(g).txt(tipo).num(s.um(pessoas)).fim();
            }
        };
        // Four small groups each list 10 members with type M, and two Bible classes each list 8
        // friends with type A.
        reunioes(grupos, participaPg, QStringLiteral("pequenogrupo"), QStringLiteral("participa_pg"), 4,
            QStringLiteral("PEQUENO GRUPO %1"), "SÁBADO À TARDE", "16:00", 10, "M", codMembro);
        reunioes(biblicas, participaCb, QStringLiteral("classebiblica"), QStringLiteral("participa_cb"), 2,
            QStringLiteral("CLASSE BÍBLICA %1"), "DOMINGO À NOITE", "19:30", 8, "A", codAmigo);

        // Personal ministry: pairs and the studies they give.
        for (int k = 0; k < 8; ++k) {
            // There are eight pairs, and each instructor is drawn separately from the church's
            // members.
            codDupla.push_back(codigo(QStringLiteral("dupla")));
            duplas.linha()
                .num(codDupla.back())
                .txt("S")
                .num(ig)
                .bruto(data(sabados.front()))
                .txt("SÁBADO À TARDE")
                .txt(QStringLiteral("DUPLA %1").arg(k + 1))
                .num(s.um(codMembro))
                .num(s.um(codMembro))
                .txt("S")
                .txt("S")
                .fim();
        }
        // Studies fall on even-indexed Sabbaths, so 520 Sabbaths give 260 per church. A study is
        // active when it started less than 180 days before the last Sabbath, and its visit date is
        // a week later.
        for (size_t i = 0; i < sabados.size(); i += 2) {
            const QByteArray dia = data(sabados[i]);
            estudos.linha()
                .num(codigo(QStringLiteral("estudo")))
                .txt(sabados[i].daysTo(t.ultimoSabado) < 180 ? "S" : "N")
                .num(ig)
                .bruto(dia)
                .num(s.um(codAmigo))
                .num(s.um(codDupla))
                .num(1 + s.ate(3))
                .txt(QString::number(1 + s.ate(20)))
                .bruto(data(sabados[i].addDays(7)))
                .bruto(dia)
                .fim();
        }

        // Stock: categories, materials, a monthly purchase and weekly handouts.
        std::vector<long long> codTipo;
        for (int k = 0; k < 4; ++k) {
            codTipo.push_back(codigo(QStringLiteral("material_tipo")));
            tipos.linha()
                .num(codTipo.back())
                .txt("S")
                .num(ig)
                .txt(QStringLiteral("CATEGORIA %1").arg(k + 1))
                .bruto(hoje)
                .fim();
        }
        // Materials cycle through the four categories by k%4. Quantity is 0..199 and the minimum
        // is 5. Purchase prices are N.50 with N from 2 to 31, and sale prices are N.00 with N from
        // 5 to 44.
        for (int k = 0; k < 30; ++k) {
            codMaterial.push_back(codigo(QStringLiteral("material")));
            materiais.linha()
                .num(codMaterial.back())
                .txt("S")
                .num(ig)
                .txt(QStringLiteral("MATERIAL %1").arg(k + 1))
                .num(codTipo[static_cast<size_t>(k % 4)])
                .num(s.ate(200))
                .num(5)
                .bruto(QByteArray::number(2 + s.ate(30)) + ".50")
                .bruto(QByteArray::number(5 + s.ate(40)) + ".00")
                .bruto(hoje)
                .fim();
        }
        for (size_t i = 0; i < sabados.size(); ++i) {
            const QByteArray dia = data(sabados[i]);
            // A purchase of four items of 10 units each happens on every fourth Sabbath, and a
            // handout of three items happens on every Sabbath. 520 Sabbaths give 130 purchases and
            // 520 handouts.
            if (i % 4 == 0) {
                const long long e = codigo(QStringLiteral("material_entrada"));
                entradas.linha()
                    .num(e)
                    .num(ig)
                    .bruto(dia)
                    .txt(QStringLiteral("COMPRA %1").arg(i / 4 + 1))
                    .bruto("100.00")
                    .bruto(dia)
                    .fim();
                for (int k = 0; k < 4; ++k)
                    entradaItens.linha()
                        .num(codigo(QStringLiteral("material_entrada_item")))
                        .num(e)
                        .num(10)
                        .num(s.um(codMaterial))
                        .bruto("25.00")
                        .fim();
            }
            const long long sd = codigo(QStringLiteral("material_saida"));
            saidas.linha()
                .num(sd)
                .num(ig)
                .bruto(dia)
                .num(s.um(codMembro))
                .bruto("30.00")
                .bruto("30.00")
                .bruto(dia)
                .fim();
            for (int k = 0; k < 3; ++k)
                saidaItens.linha()
                    .num(codigo(QStringLiteral("material_saida_item")))
                    .num(sd)
                    .num(1)
                    .num(s.um(codMaterial))
                    .bruto("10.00")
                    .fim();
        }
    }

    Contagem contagem;
    // Each Carga is flushed in this order and its table and total row count recorded. Batches that
    // passed the size limit already went in during the loop, so this order fixes only each table's
    // last batch and the order of Contagem.
    for (Carga* c : { &igrejas, &usuarios, &profissoes, &cargos, &familias, &classes, &membros, &funcoes, &fotos,
             &trimestres, &objetivos, &chamadasEs, &apontas, &listas, &chamadas, &apontamentos, &amigos, &visitas,
             &pedidos, &visitacoes, &grupos, &participaPg, &biblicas, &participaCb, &duplas, &estudos, &tipos,
             &materiais, &entradas, &entradaItens, &saidas, &saidaItens }) {
        c->envia();
        contagem.emplace_back(c->tabela(), c->linhas());
    }
    return contagem;
}

QString resumo()
{
    QStringList linhas;
    double total = 0;
    for (const QString& tabela : banco::tabelasEsquema()) {
        // The table name from the schema list is wrapped in backquotes.
        const long long n = banco::valor("SELECT COUNT(*) FROM `" + tabela + "`").toLongLong();
        // Size in MB is (data + index bytes) / 1048576, read from information_schema for the
        // current database.
        const double mb = banco::valor("SELECT (DATA_LENGTH + INDEX_LENGTH) / 1048576 FROM information_schema.TABLES "
                                       "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = "
            + aspas(tabela))
                              .toDouble();
        // The total includes empty tables, though only tables with rows get their own line.
        total += mb;
        if (n > 0)
            linhas << QStringLiteral("  %1 %2 linhas %3 MB").arg(tabela, -24).arg(n, 10).arg(mb, 9, 'f', 1);
    }
    // The label width of 42 plus the space puts the total's figure at column 43, where each line's
    // MB figure starts (24+1+10+8).
    linhas << QStringLiteral("  %1 %2 MB").arg(QStringLiteral("total (dados e índices)"), -42).arg(total, 9, 'f', 1);
    return linhas.join(QLatin1Char('\n'));
}

} // namespace conferencia
