#include "escola_sabatina/chamada.h"

#include <algorithm>
#include <memory>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include "data/ambiente.h"
#include "data/consulta.h"
#include "data/data10.h"
#include "data/interacao.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "escola_sabatina/participa_classe.h"
#include "escola_sabatina/resumo_es.h"
#include "widgets/campos.h"
#include "widgets/dialogos.h"
#include "widgets/grade_codigo.h"
#include "widgets/guarda.h"

Tfrmchamadacompleta* frmchamadacompleta = nullptr;

namespace {

const QDate kPrimeiroTrimestre { 2015, 1, 3 };
constexpr int kDiasTrimestre = 91;
constexpr int kSabadosTrimestre = 13;
constexpr int kTrimestresFixos = 21;
constexpr int kPerguntas = 10;
constexpr auto kCentro = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr auto kEsquerda = Qt::AlignLeft | Qt::AlignVCenter;
const QString kPeriodoVazio = QStringLiteral("00/00/0000 à 00/00/0000");

QString doisDigitos(int n)
{
    return completa(QString::number(n), QStringLiteral("0"), QStringLiteral("dir"), 2);
}

TrimestreChamada trimestre(int i)
{
    const QDate inicio = kPrimeiroTrimestre.addDays(qint64(kDiasTrimestre) * i);
    return { QString::number(2015 + i / 4), QString::number(i % 4 + 1), inicio,
        inicio.addDays(7 * (kSabadosTrimestre - 1)) };
}

/// A value of one answer, as the statements quote it.
QString coluna(int j)
{
    return QStringLiteral("p") + doisDigitos(j);
}

} // namespace

std::vector<TrimestreChamada> trimestresChamada(const QDate& hoje)
{
    std::vector<TrimestreChamada> r;
    // The quarter begun by today is the last whose first Sabbath is not after it.
    int ultimo = kTrimestresFixos - 1;
    if (hoje.isValid() && hoje >= kPrimeiroTrimestre)
        ultimo = std::max(ultimo, int(kPrimeiroTrimestre.daysTo(hoje) / kDiasTrimestre) + 1);
    for (int i = 0; i <= ultimo; ++i)
        r.push_back(trimestre(i));
    return r;
}

int trimestreAtual(const std::vector<TrimestreChamada>& lista, const QDate& hoje)
{
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i].primeiro <= hoje && hoje <= lista[i].ultimo)
            return int(i);
    return 0;
}

std::vector<QDate> sabadosAte(const QDate& primeiro, const QDate& hoje)
{
    std::vector<QDate> r;
    for (int k = 0; k < kSabadosTrimestre; ++k) {
        const QDate d = primeiro.addDays(7 * k);
        if (d > hoje)
            break;
        r.push_back(d);
    }
    return r;
}

QString tituloSabado(int k, const QDate& data)
{
    return QStringLiteral("Sáb ") + doisDigitos(k) + QStringLiteral(";") + data.toString(QStringLiteral("dd/MM/yy"));
}

QDate dataDoTitulo(const QString& titulo)
{
    const QString texto = pedaco(pedaco(titulo, QStringLiteral("|"), 1), QStringLiteral(";"), 1);
    const QStringList partes = texto.split(QLatin1Char('/'));
    if (partes.size() != 3 || partes.at(2).size() != 2)
        return {};
    return QDate(2000 + partes.at(2).toInt(), partes.at(1).toInt(), partes.at(0).toInt());
}

QString proximaMarca(const QString& marca)
{
    const QString t = apara(marca);
    if (t.isEmpty() || t == QLatin1String("J"))
        return QStringLiteral("F");
    if (t == QLatin1String("F"))
        return QStringLiteral("P");
    if (t == QLatin1String("P"))
        return QStringLiteral("J");
    return marca;
}

QString marcaDaTecla(const QString& texto)
{
    const QString t = texto.toUpper();
    if (t == QLatin1String("P") || t == QLatin1String("F") || t == QLatin1String("J"))
        return t;
    if (texto == QLatin1String(" "))
        return texto;
    return {};
}

QStringList perguntasEmUso(const std::array<QString, 10>& textos)
{
    const auto q = std::count_if(textos.begin(), textos.end(), [](const QString& t) { return !apara(t).isEmpty(); });
    QStringList r;
    for (int j = 0; j < q; ++j)
        r << apara(textos[size_t(j)]);
    return r;
}

QString sqlClassesChamada(const QString& igreja)
{
    return "select codigo,descricao,numero from classe where igreja=" + aspas(igreja) + " and ativo=" + "'S'"
        + " and codigo<>" + "'1'" + " order by numero";
}

QString sqlAlunosChamada(const QString& classe)
{
    return "select a.codigo,a.nome from membro a where ((a.classe=" + aspas(classe) + ") and (a.ativo=" + "'S'"
        + ")) order by a.nome";
}

QString sqlPresencaChamada(const QString& aluno, const QDate& data)
{
    return "select a.presenca,a.codigo from chamada a where ((a.aluno=" + aspas(aluno)
        + ") and (a.dtchamada=" + aspas(datasql(dataTexto(data))) + ")) limit 0,1";
}

QString sqlPerguntasChamada()
{
    return QStringLiteral("select a.* from aponta_perguntas a where a.ativo='S' limit 0,1");
}

QString sqlApontamentosChamada(const QDate& data, const QString& classe)
{
    return "select a.* from apontamentos a where a.dtchamada=" + aspas(datasql(dataTexto(data)))
        + " and a.codclasse=" + aspas(classe) + " limit 0,1";
}

QString sqlCodigoChamada(const QString& aluno, const QDate& data)
{
    return "select a.codigo from chamada a where ((a.aluno=" + aspas(aluno)
        + ") and (a.dtchamada=" + aspas(datasql(dataTexto(data))) + ")) limit 0,1";
}

QString sqlAtualizaChamada(const QString& marca, const QString& codigo)
{
    return "UPDATE chamada SET presenca=" + aspas(marca) + " where codigo=" + aspas(codigo);
}

QString sqlInsereChamada(const QString& aluno, const QDate& data, const QString& marca)
{
    return QStringLiteral("INSERT INTO chamada ") + "(codigo, aluno, dtchamada, presenca, sincro) " + "VALUES (NULL,"
        + aspas(aluno) + "," + aspas(datasql(dataTexto(data))) + "," + aspas(marca) + ",'N')";
}

QString sqlCodigoApontamentos(const QDate& data, const QString& classe)
{
    return "select a.codigo from apontamentos a where a.dtchamada=" + aspas(datasql(dataTexto(data)))
        + " and a.codclasse=" + aspas(classe) + " limit 0,1";
}

QString sqlAtualizaApontamentos(const std::array<QString, 10>& valores, const QString& codigo)
{
    QString sql = QStringLiteral("UPDATE apontamentos SET ");
    for (int j = 1; j <= kPerguntas; ++j)
        sql += (j > 1 ? QStringLiteral(",") : QString()) + coluna(j) + "=" + aspas(valores[size_t(j - 1)]);
    return sql + " where codigo=" + aspas(codigo);
}

QString sqlInsereApontamentos(const QString& classe, const QDate& data, const std::array<QString, 10>& valores)
{
    QString sql = QStringLiteral("INSERT INTO apontamentos ")
        + "(codigo, codclasse, dtchamada, p01,p02,p03,p04,p05,p06,p07,p08,p09,p10, sincro) " + "VALUES (NULL,"
        + aspas(classe) + "," + aspas(datasql(dataTexto(data)));
    for (const QString& v : valores)
        sql += "," + aspas(v);
    return sql + ",'N')";
}

Tfrmchamadacompleta::Tfrmchamadacompleta(QWidget* parent)
    : Janela(parent)
{
    setObjectName(QStringLiteral("frmchamadacompleta"));
    setWindowTitle(QStringLiteral("Chamada Completa"));
    resize(1000, 690);

    // The grids take the height the window is given; the lists and buttons keep theirs.
    auto* campos = new QGridLayout;
    ComboBox1 = cria<QComboBox>(this, QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(330);
    ComboBox2 = cria<QComboBox>(this, QStringLiteral("ComboBox2"));
    ComboBox2->setMinimumWidth(130);
    Label3 = cria<QLabel>(this, QStringLiteral("Label3"), kPeriodoVazio);
    Label3->setMinimumWidth(170);
    BitBtn1 = cria<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("&Localizar"));
    campos->addWidget(new QLabel(QStringLiteral("Classe"), this), 0, 0);
    campos->addWidget(new QLabel(QStringLiteral("Trimestre"), this), 0, 1);
    campos->addWidget(ComboBox1, 1, 0);
    campos->addWidget(ComboBox2, 1, 1);
    campos->addWidget(Label3, 1, 2);
    campos->addWidget(BitBtn1, 1, 3);
    campos->setColumnStretch(4, 1);

    NextGrid1 = cria<GradeCodigo>(this, QStringLiteral("NextGrid1"));
    NextGrid2 = cria<GradeCodigo>(this, QStringLiteral("NextGrid2"));
    for (GradeCodigo* g : { NextGrid1, NextGrid2 }) {
        g->defineRodapeVisivel(true);
        g->defineNumeracaoVisivel(true);
    }

    BitBtn2 = cria<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("&Gravar"));
    BitBtn3 = cria<QPushButton>(this, QStringLiteral("BitBtn3"), QStringLiteral("&Alunos"));
    BitBtn4 = cria<QPushButton>(this, QStringLiteral("BitBtn4"), QStringLiteral("&Resumo Geral"));
    BitBtn5 = cria<QPushButton>(this, QStringLiteral("BitBtn5"), QStringLiteral("&Sair"));
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : { BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5 })
        b->setAutoDefault(false);
    botoes->addWidget(BitBtn2);
    botoes->addWidget(BitBtn3);
    botoes->addWidget(BitBtn4);
    botoes->addStretch();
    botoes->addWidget(BitBtn5);

    auto* janela = new QVBoxLayout(this);
    janela->addLayout(campos);
    janela->addWidget(NextGrid1, 370);
    janela->addWidget(NextGrid2, 200);
    janela->addLayout(botoes);

    liga(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    liga(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    liga(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    liga(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    liga(BitBtn5, &QPushButton::clicked, this, [this] { close(); });
    liga(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { mostraPeriodo(); });
    liga(NextGrid1, &GradeCodigo::duploClique, this, [this](int l, int c) { NextGrid1DblClick(l, c); });
    liga(NextGrid1, &GradeCodigo::teclaCelula, this,
        [this](int l, int c, int, const QString& texto) { NextGrid1KeyPress(l, c, texto); });
    liga(NextGrid2, &GradeCodigo::duploClique, this, [this](int l, int c) { NextGrid2DblClick(l, c); });
    liga(NextGrid2, &GradeCodigo::teclaCelula, this, [this](int l, int c, int, const QString& texto) {
        if (texto.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0)
            NextGrid2DblClick(l, c);
    });
}

void Tfrmchamadacompleta::FormShow()
{
    const QDate hoje = relogio::hoje();
    m_trimestres = trimestresChamada(hoje);
    {
        const QSignalBlocker calado(ComboBox2);
        ComboBox2->clear();
        for (const TrimestreChamada& t : m_trimestres)
            ComboBox2->addItem(t.item());
        ComboBox2->setCurrentIndex(trimestreAtual(m_trimestres, hoje));
    }

    data10->c_agora();
    Consulta& classes = data10->myclasse;
    classes.abre(sqlClassesChamada(sessao().codigreja));
    ComboBox1->clear();
    m_codigosClasse.clear();
    for (classes.first(); !classes.eof(); classes.next()) {
        ComboBox1->addItem(
            completa(classes.texto(QStringLiteral("numero")), QStringLiteral("0"), QStringLiteral("dir"), 3)
            + QStringLiteral(" ") + classes.texto(QStringLiteral("descricao")));
        m_codigosClasse << classes.texto(QStringLiteral("codigo"));
    }
    classes.close();
    ComboBox1->setCurrentIndex(m_codigosClasse.isEmpty() ? -1 : 0);
}

QDate Tfrmchamadacompleta::primeiroSabado() const
{
    const int i = ComboBox2->currentIndex();
    return i >= 0 && size_t(i) < m_trimestres.size() ? m_trimestres[size_t(i)].primeiro : QDate();
}

void Tfrmchamadacompleta::mostraPeriodo()
{
    const int i = ComboBox2->currentIndex();
    if (i < 0 || size_t(i) >= m_trimestres.size()) {
        Label3->setText(kPeriodoVazio);
        return;
    }
    const TrimestreChamada& t = m_trimestres[size_t(i)];
    Label3->setText(dataTexto(t.primeiro) + QStringLiteral(" à ") + dataTexto(t.ultimo));
}

QString Tfrmchamadacompleta::classeSelecionada() const
{
    const int i = ComboBox1->currentIndex();
    return i >= 0 && i < m_codigosClasse.size() ? m_codigosClasse.at(i) : QString();
}

void Tfrmchamadacompleta::defineColunasSabados(
    GradeCodigo* grade, const QString& grupo, const QString& item, const std::vector<QDate>& sabados)
{
    std::vector<ColunaCodigo> colunas { { item + QStringLiteral("|Código"), 40, kCentro },
        { item + QStringLiteral("|Nome"), 250, kEsquerda } };
    if (item == QLatin1String("Pergunta")) {
        colunas[0].titulo = QStringLiteral("Pergunta|Num.");
        colunas[1].titulo = QStringLiteral("Pergunta|Descrição");
    }
    for (size_t k = 0; k < sabados.size(); ++k)
        colunas.push_back({ grupo + QStringLiteral("|") + tituloSabado(int(k) + 1, sabados[k]), 50, kCentro });
    grade->defineColunas(std::move(colunas));
    grade->defineColunasFixas(2);
}

// Loading reads everything again: the students, the questions and each
// Sabbath's answers travel together, then every student's mark of every
// Sabbath in a second exchange.
void Tfrmchamadacompleta::BitBtn1Click()
{
    mostraPeriodo();
    const QString classe = classeSelecionada();
    if (classe.isEmpty())
        return;
    {
        Desabilita desabilitado(BitBtn1);
        CursorEspera espera;
        const std::vector<QDate> sabados = sabadosAte(primeiroSabado(), relogio::hoje());
        defineColunasSabados(NextGrid1, QStringLiteral("Registro de Presença"), QStringLiteral("Aluno"), sabados);
        defineColunasSabados(
            NextGrid2, QStringLiteral("Registro de Apontamentos"), QStringLiteral("Pergunta"), sabados);
        m_carregado = false;

        data10->c_agora();
        Consulta& alunos = data10->myalunos;
        Consulta& perguntas = data10->myPerguntas;
        std::vector<std::unique_ptr<Consulta>> respostas;
        std::vector<Tdata10::PassoLote> passos { { &alunos, sqlAlunosChamada(classe) },
            { &perguntas, sqlPerguntasChamada() } };
        for (const QDate& d : sabados) {
            respostas.push_back(std::make_unique<Consulta>(data10->mysqldata, data10->myAponta.nome()));
            passos.push_back({ respostas.back().get(), sqlApontamentosChamada(d, classe) });
        }
        alunos.close();
        perguntas.close();
        data10->enviaLote(passos);

        QStringList codigos, nomes;
        for (alunos.first(); !alunos.eof(); alunos.next()) {
            codigos << alunos.texto(QStringLiteral("codigo"));
            nomes << alunos.texto(QStringLiteral("nome"));
        }
        alunos.close();

        std::array<QString, kPerguntas> textos;
        for (int j = 1; j <= kPerguntas; ++j)
            if (perguntas.recordCount() > 0)
                textos[size_t(j - 1)] = perguntas.texto(QStringLiteral("pergunta") + doisDigitos(j));
        perguntas.close();
        m_perguntas = perguntasEmUso(textos);
        ModeloGradeCodigo* m2 = NextGrid2->modelo();
        for (int j = 1; j <= m_perguntas.size(); ++j)
            m2->adicionaLinha({ doisDigitos(j), m_perguntas.at(j - 1) });
        for (size_t k = 0; k < sabados.size(); ++k) {
            const Consulta& a = *respostas[k];
            if (a.recordCount() == 0)
                continue;
            for (int j = 1; j <= m_perguntas.size(); ++j)
                m2->defineTexto(j - 1, int(k) + 2, apara(a.texto(coluna(j))));
        }

        std::vector<std::unique_ptr<Consulta>> marcas;
        if (!codigos.isEmpty() && !sabados.empty()) {
            std::vector<Tdata10::PassoLote> leituras;
            for (const QString& aluno : codigos)
                for (const QDate& d : sabados) {
                    marcas.push_back(std::make_unique<Consulta>(data10->mysqldata, data10->myapresente.nome()));
                    leituras.push_back({ marcas.back().get(), sqlPresencaChamada(aluno, d) });
                }
            data10->enviaLote(leituras);
        }
        // Each row goes in whole, its marks with it.
        ModeloGradeCodigo* m1 = NextGrid1->modelo();
        size_t i = 0;
        for (int l = 0; l < codigos.size(); ++l) {
            QStringList celulas { codigos.at(l), nomes.at(l) };
            for (size_t k = 0; k < sabados.size(); ++k, ++i)
                celulas << (marcas[i]->recordCount() > 0 ? marcas[i]->texto(QStringLiteral("presenca")) : QString());
            m1->adicionaLinha(celulas);
        }
        contaPresentes();
    }
    m_carregado = true;
    m_gravado = false;
    // Ready for the keys: the first student on the latest Sabbath.
    ModeloGradeCodigo* m1 = NextGrid1->modelo();
    if (m1->rowCount() > 0) {
        NextGrid1->visao()->setFocus(Qt::OtherFocusReason);
        NextGrid1->defineCelulaAtual(0, m1->columnCount() > 2 ? m1->columnCount() - 1 : 0);
    }
}

// The save is one unit: the codes of the rows already stored are read in one
// exchange, and the updates and inserts go in a second one that ends with
// the commit. A failure leaves the stored marks as they were.
void Tfrmchamadacompleta::BitBtn2Click()
{
    const QString classe = classeSelecionada();
    if (!m_carregado || classe.isEmpty())
        return;
    {
        Desabilita desabilitado(BitBtn2);
        CursorEspera espera;
        const ModeloGradeCodigo* m1 = NextGrid1->modelo();
        const ModeloGradeCodigo* m2 = NextGrid2->modelo();
        const int colunas = m1->columnCount();
        std::vector<QDate> datas;
        for (int c = 2; c < colunas; ++c)
            datas.push_back(dataDoTitulo(m1->titulo(c)));

        struct Marca {
            QString aluno;
            QDate data;
            QString marca;
        };
        std::vector<Marca> presencas;
        for (int l = 0; l < m1->rowCount(); ++l)
            for (int c = 2; c < colunas; ++c) {
                const QString t = apara(m1->texto(l, c));
                presencas.push_back({ m1->texto(l, 0), datas[size_t(c - 2)], t.isEmpty() ? QStringLiteral("F") : t });
            }
        std::vector<std::array<QString, kPerguntas>> respostas;
        for (int c = 2; c < colunas; ++c) {
            std::array<QString, kPerguntas> valores;
            valores.fill(QStringLiteral("0"));
            for (int j = 0; j < std::min(m2->rowCount(), kPerguntas); ++j)
                valores[size_t(j)] = c < m2->columnCount() ? m2->texto(j, c) : QString();
            respostas.push_back(valores);
        }

        data10->c_agora();
        Transacao transacao(data10->mysqldata);
        if (!presencas.empty() || !respostas.empty()) {
            std::vector<std::unique_ptr<Consulta>> achados;
            std::vector<Tdata10::PassoLote> leituras;
            auto procura = [&](const QString& nome, const QString& sql) {
                achados.push_back(std::make_unique<Consulta>(data10->mysqldata, nome));
                leituras.push_back({ achados.back().get(), sql });
            };
            for (const Marca& p : presencas)
                procura(data10->myapresente.nome(), sqlCodigoChamada(p.aluno, p.data));
            for (size_t k = 0; k < respostas.size(); ++k)
                procura(data10->myAponta.nome(), sqlCodigoApontamentos(datas[k], classe));
            data10->enviaLote(leituras);

            auto codigo = [&](size_t i) {
                const Consulta& a = *achados[i];
                return a.recordCount() > 0 ? a.texto(QStringLiteral("codigo")) : QString();
            };
            std::vector<Tdata10::PassoLote> escritas;
            Consulta* exe = &data10->exemysql;
            size_t i = 0;
            for (const Marca& p : presencas) {
                const QString c = codigo(i++);
                escritas.push_back(
                    { exe, c.isEmpty() ? sqlInsereChamada(p.aluno, p.data, p.marca) : sqlAtualizaChamada(p.marca, c) });
            }
            for (size_t k = 0; k < respostas.size(); ++k) {
                const QString c = codigo(i++);
                escritas.push_back({ exe,
                    c.isEmpty() ? sqlInsereApontamentos(classe, datas[k], respostas[k])
                                : sqlAtualizaApontamentos(respostas[k], c) });
            }
            data10->enviaLote(escritas, Conexao::Fecho::Confirma);
        }
        transacao.confirma();
    }
    m_gravado = true;
    aviso(QStringLiteral("Atenção"), QStringLiteral("Concluído com Sucesso"));
}

void Tfrmchamadacompleta::BitBtn3Click()
{
    const QString classe = classeSelecionada();
    if (classe.isEmpty())
        return;
    data10->c_agora();
    if (m_carregado) {
        Tfrmparticipa_classe participantes(this);
        participantes.Edit1->setText(classe);
        participantes.Edit2->setText(ComboBox1->currentText());
        executaModal(&participantes);
    }
    BitBtn1Click();
}

void Tfrmchamadacompleta::BitBtn4Click()
{
    TfrmResumoES resumo(this);
    resumo.chamada = this;
    executaModal(&resumo);
}

void Tfrmchamadacompleta::marca(int linha, int coluna, const QString& texto, bool avanca)
{
    ModeloGradeCodigo* m = NextGrid1->modelo();
    if (m->texto(linha, coluna) != texto) {
        m->defineTexto(linha, coluna, texto);
        mudou();
    }
    contaPresentes();
    // The next student's cell of the same Sabbath: a class is marked from the keyboard.
    if (avanca && linha + 1 < m->rowCount())
        NextGrid1->defineCelulaAtual(linha + 1, coluna);
}

void Tfrmchamadacompleta::NextGrid1DblClick(int linha, int coluna)
{
    if (coluna < 2 || linha < 0)
        return;
    marca(linha, coluna, proximaMarca(NextGrid1->modelo()->texto(linha, coluna)), false);
}

void Tfrmchamadacompleta::NextGrid1KeyPress(int linha, int coluna, const QString& texto)
{
    if (coluna < 2 || linha < 0)
        return;
    const QString m = marcaDaTecla(texto);
    if (!m.isNull())
        marca(linha, coluna, m, true);
}

void Tfrmchamadacompleta::NextGrid2DblClick(int linha, int coluna)
{
    ModeloGradeCodigo* m = NextGrid2->modelo();
    if (coluna < 2 || linha < 0 || linha >= m->rowCount())
        return;
    const QString dia = pedaco(pedaco(m->titulo(coluna), QStringLiteral("|"), 1), QStringLiteral(";"), 1);
    const QString antes = m->texto(linha, coluna);
    QString valor = antes;
    if (!interacao().entrada(QStringLiteral("Apontamento ") + dia, m->texto(linha, 1), valor))
        valor = antes;
    if (valor != antes) {
        m->defineTexto(linha, coluna, valor);
        mudou();
    }
}

void Tfrmchamadacompleta::contaPresentes()
{
    ModeloGradeCodigo* m = NextGrid1->modelo();
    m->limpaRodape();
    for (int c = 2; c < m->columnCount(); ++c) {
        int presentes = 0;
        for (int l = 0; l < m->rowCount(); ++l)
            if (m->texto(l, c) == QLatin1String("P"))
                ++presentes;
        m->defineRodape(c, QString::number(presentes));
    }
}

// A change after a save is not stored yet: leaving asks again.
void Tfrmchamadacompleta::mudou()
{
    m_gravado = false;
}

void Tfrmchamadacompleta::reject()
{
    if (isVisible() && m_carregado && !m_gravado
        && !pergunta(QStringLiteral("Atenção"), QStringLiteral("Deseja SAIR sem Gravar?")))
        return;
    QDialog::reject();
}

void abreChamada(QWidget* pai)
{
    Tfrmchamadacompleta janela(pai);
    frmchamadacompleta = &janela;
    executaModal(&janela);
    frmchamadacompleta = nullptr;
}
