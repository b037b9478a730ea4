/*
 * Builds the visitors report. A period window takes two dates and an adventist filter. The query
 * reads the church's visits in that period with each visitor's city, sex and age band, and loads
 * them into mytudo before the report is previewed. FormShow fills in the default period.
 */
#include "recepcao/relatorio_visitantes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/interacao.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "reports/frmimprel_001.h"
#include "widgets/campo_data.h"
#include "widgets/campos.h"
#include "widgets/guarda.h"

QString sqlRelatorioVisitantes(const QString& igreja, const QString& inicio, const QString& fim, int filtro)
{
    // The filter is the combo's index: 1 (AMIGOS) keeps visits with adventista N, 2 (ADVENTISTAS)
    // keeps those with S, and 0 keeps them all.
    const QString filtroAdventista = filtro == 1 ? " and (adventista=" + aspas("N") + ")"
        : filtro == 2                            ? " and (adventista=" + aspas("S") + ")"
                                                 : QString();
    const QString condicao = " where ( (igreja=" + aspas(igreja) + ") and (datamov>=" + aspas(datasql(inicio))
        + ") and (datamov<=" + aspas(datasql(fim)) + ")" + filtroAdventista + ")";
    // The same condition is used twice: bare in the subquery on visita alone, and with its columns
    // qualified by a. in the outer query, which joins amigo. Each column sits right after an
    // opening parenthesis, so "(igreja=" becomes "(a.igreja=".
    QString comPrefixo = condicao;
    for (const char* coluna : { "igreja", "datamov", "adventista" })
        comPrefixo.replace(
            QStringLiteral("(%1").arg(QLatin1String(coluna)), QStringLiteral("(a.%1").arg(QLatin1String(coluna)));
    // c.adv is the largest adventista value among the friend's visits in the period, so a friend
    // with any S visit gets S. dia is the MySQL weekday number from %w, with 0 for Sunday. The
    // left join keeps visits whose friend has no row.
    return "select a.codigo,a.amigo,a.datamov,a.pvez,a.adventista,a.solicitacao,a.membro,"
           "DATE_FORMAT(a.datamov,'%w') as dia,b.cidade,b.sexo,b.faixa,c.adv"
           " from visita a left join amigo b on a.amigo=b.codigo"
           " left join (select amigo,max(adventista) as adv from visita"
        + condicao + " group by amigo) c on c.amigo=a.amigo" + comPrefixo + " order by a.datamov,a.codigo";
}

Tfrmperiodo::Tfrmperiodo(int tagMenu, QWidget* parent)
    : Janela(parent)
{
    setObjectName(QStringLiteral("frmperiodo"));
    tag = tagMenu;
    setWindowTitle(QStringLiteral("Visitantes"));
    resize(380, 230);
    auto* raiz = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QStringLiteral("Período"), this);
    auto* datas = new QGridLayout(grupo);
    DateEdit1 = cria<CampoData>(grupo, QStringLiteral("DateEdit1"));
    DateEdit2 = cria<CampoData>(grupo, QStringLiteral("DateEdit2"));
    datas->addWidget(new QLabel(QStringLiteral("Data Inicial"), grupo), 0, 0);
    datas->addWidget(new QLabel(QStringLiteral("Data Final"), grupo), 0, 1);
    datas->addWidget(DateEdit1, 1, 0);
    datas->addWidget(DateEdit2, 1, 1);
    raiz->addWidget(grupo);
    auto* rotulo = new QLabel(QStringLiteral("Filtro de Pesquisa"), this);
    ComboBox1 = cria<QComboBox>(this, QStringLiteral("ComboBox1"));
    ComboBox1->addItems(
        { QStringLiteral("TODOS OS VISITANTES"), QStringLiteral("AMIGOS"), QStringLiteral("ADVENTISTAS") });
    rotulo->setBuddy(ComboBox1);
    raiz->addWidget(rotulo);
    raiz->addWidget(ComboBox1);
    raiz->addStretch();
    auto* botoes = new QHBoxLayout;
    raiz->addLayout(botoes);
    botoes->addStretch();
    BitBtn1 = cria<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("&Imprimir"));
    BitBtn2 = cria<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("&Sair"));
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    enterAvanca(this);
    liga(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    liga(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
}

void Tfrmperiodo::FormShow()
{
    const QDate hoje = relogio::hoje();
    // The default period runs from the first day of the current month through today, on the
    // program's clock.
    DateEdit1->defineData(QDate(hoje.year(), hoje.month(), 1));
    DateEdit2->defineData(hoje);
    ComboBox1->setCurrentIndex(0);
    DateEdit1->setFocus();
}

std::unique_ptr<Tfrmimprel_001> Tfrmperiodo::relatorio() const
{
    const Sessao& s = sessao();
    // The rows are loaded into the shared data10->mytudo query before the report object is
    // created.
    data10->mytudo.abre(
        sqlRelatorioVisitantes(s.codigreja, DateEdit1->text(), DateEdit2->text(), ComboBox1->currentIndex()));
    auto r = std::make_unique<Tfrmimprel_001>(s.cidadeigreja);
    r->estatisticas->texto = "Estatísticas - Perfil (" + ComboBox1->currentText() + ")";
    r->preencheCabecalho(QStringLiteral("Relatório de Visitantes"));
    r->periodo->texto = "Período de " + DateEdit1->text() + " à " + DateEdit2->text();
    return r;
}

void Tfrmperiodo::BitBtn1Click()
{
    // Both dates are checked in order. The first invalid one is reported and given the focus, and
    // nothing is printed.
    for (CampoData* d : { DateEdit1, DateEdit2 })
        if (!d->valida()) {
            aviso(QStringLiteral("Atenção"), QStringLiteral("Data Inválida"));
            focaCampo(d);
            return;
        }
    data10->c_agora();
    const Desabilita desabilitado(BitBtn1);
    // The report object is destroyed as soon as visualiza returns, and desabilitado goes out of
    // scope after it.
    relatorio()->visualiza(this);
}
