// The friends register (insert, change, lookup, delete refused while other
// records name the friend) and the request kinds' delete refused while
// requests name the kind.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "forms/janela_procura.h"
#include "recepcao/amigo.h"
#include "recepcao/solicitacao.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "widgets/campo_data.h"
#include "widgets/campo_telefone.h"
#include "widgets/campos.h"
#include "widgets/dialogos.h"

using apoio::enviados;
using apoio::ultimo;

namespace {

// Adds nothing to TesteBanco; it only gives these tests their own suite name.
class Amigos : public TesteBanco { };

// Finds the age-band button by its caption. A missing caption fails the test and returns null.
QRadioButton* faixa(Tfrmcadamigo* f, const QString& texto)
{
    for (QRadioButton* b : f->RadioGroup1->findChildren<QRadioButton*>())
        if (b->text() == texto)
            return b;
    ADD_FAILURE() << "sem a faixa " << texto.toStdString();
    return nullptr;
}

TEST_F(Amigos, NewFriendStartsActiveWithTheChurchsPlaceAndNoParticipationFlags)
{
    apoio::ListaEdicao<Tfrmamigo, Tfrmcadamigo> j;
    tela::quandoAbrir<Tfrmcadamigo>("frmcadamigo", [](Tfrmcadamigo* f) {
        EXPECT_EQ(f->windowTitle(), "Inclusão de Amigo");
        EXPECT_EQ(f->Edit1->text(), "0");
        EXPECT_EQ(f->dtcad->text(), "01/04/2013");
        EXPECT_EQ(f->faixa(), "Adulto");
        EXPECT_EQ(f->ComboBox2->currentText(), "MASCULINO");
        EXPECT_EQ(f->ComboBox3->currentText(), "***");
        EXPECT_EQ(f->ComboBox4->currentText(), "***");
        EXPECT_EQ(f->Edit5->text(), "CAMPINAS");
        EXPECT_EQ(f->Edit6->text(), "SP");
        // Saving with the name empty shows only the required-field message and writes nothing.
        f->BitBtn1->click();
        EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Campo Obrigatório!" }));
        faixa(f, "Criança")->click();
        // Typed in lower case and saved in upper case, with the apostrophe escaped in the INSERT.
        // The birth date 02/03/2015 is stored as '2015-03-02' and the note is trimmed.
        tela::digita(f->Edit2, "joão d'ávila");
        f->dtnasc->setText("02/03/2015");
        f->ComboBox2->setCurrentIndex(0);
        f->Memo1->setPlainText("  Veio com a avó.  ");
        f->BitBtn1->click();
        // After saving, the window clears the name and resets the age band to Adulto, ready for
        // another friend.
        EXPECT_TRUE(f->isVisible()) << "mode 1 stays open for the next friend";
        EXPECT_EQ(f->Edit2->text(), "");
        EXPECT_EQ(f->faixa(), "Adulto");
    });
    j.lista.incluir->click();
    // codigo goes as NULL. Empty masked fields (CEP, phones) are stored with their mask
    // characters, not as empty strings.
    EXPECT_EQ(enviados("exemysql"),
        QStringList({ "INSERT INTO amigo  (codigo, igreja, ativo, datacad, nascimento, faixa, nome, endereco, bairro, "
                      "cep, cidade, estado, estadocivil, telefone, celular, email, observacoes,sexo, genitor, "
                      "visitante, interessado, estudante, classe, pg, dataid, horaid, id) VALUES (NULL,'1','S',"
                      "'2013-04-01','2015-03-02','CRIANÇA','JOÃO D\\'ÁVILA','','','     -   ','CAMPINAS','SP','***',"
                      "'(  )    -    ','(  )    -    ','','Veio com a avó.','MASCULINO','***','N','N','N','N','N',"
                      "'2013-04-01','14:05:09','3')" }));
    // A new friend is always active, and every participation flag starts as N.
    EXPECT_EQ(banco::linhas("select ativo, visitante, interessado, estudante, classe, pg from amigo"),
        QStringList({ "S|N|N|N|N|N" }));
    EXPECT_EQ(j.lista.windowTitle(), "Amigos = 1");
}

TEST_F(Amigos, ChangeLoadsEveryFieldAndNeverTouchesTheFlagsNorTheRegistrationDate)
{
    banco::insere("amigo",
        { { "codigo", "7" }, { "igreja", "1" }, { "ativo", "N" }, { "datacad", "2012-05-06" },
            { "nascimento", "1990-01-02" }, { "faixa", "JOVEM" }, { "nome", "BRUNA" }, { "endereco", "RUA A" },
            { "bairro", "ZONA 1" }, { "cep", "87015-300" }, { "cidade", "MARINGÁ" }, { "estado", "PR" },
            { "estadocivil", "CASADO" }, { "telefone", "(44)3027-3303" }, { "celular", "(44)99123-4567" },
            { "email", "bruna@x.com" }, { "observacoes", "  NOTA  " }, { "sexo", "FEMININO" }, { "genitor", "SIM" },
            { "visitante", "S" }, { "interessado", "S" }, { "estudante", "S" }, { "classe", "S" }, { "pg", "S" } });
    apoio::ListaEdicao<Tfrmamigo, Tfrmcadamigo> j;
    // Friend 7 is inactive, so only the a3 choice lists it. BitBtn1 reads the list again before
    // the change.
    j.lista.a3->click();
    j.lista.BitBtn1->click();
    tela::quandoAbrir<Tfrmcadamigo>("frmcadamigo", [](Tfrmcadamigo* f) {
        EXPECT_EQ(f->windowTitle(), "Alteração de Amigo");
        EXPECT_EQ(f->Edit1->text(), "7");
        EXPECT_EQ(f->ComboBox1->currentText(), "NÃO");
        EXPECT_EQ(f->dtcad->text(), "06/05/2012");
        EXPECT_EQ(f->faixa(), "Jovem");
        EXPECT_EQ(f->ComboBox3->currentText(), "CASADO");
        EXPECT_EQ(f->ComboBox4->currentText(), "SIM");
        EXPECT_EQ(textoMascara(f->MaskEdit3), "(44)99123-4567");
        // The stored note "  NOTA  " loads trimmed.
        EXPECT_EQ(f->Memo1->toPlainText(), "NOTA");
        faixa(f, "Adulto")->click();
        f->BitBtn1->click();
        EXPECT_FALSE(f->isVisible());
    });
    j.lista.editar->click();
    // The UPDATE names neither datacad nor the participation flags, so their stored values
    // survive, as the last check shows.
    const QString update = "UPDATE amigo SET ativo='N',nascimento='1990-01-02',faixa='ADULTO',nome='BRUNA',"
                           "endereco='RUA A',bairro='ZONA 1',cep='87015-300',cidade='MARINGÁ',estado='PR',"
                           "estadocivil='CASADO',telefone='(44)3027-3303',celular='(44)99123-4567',"
                           "email='bruna@x.com',observacoes='NOTA',sexo='FEMININO',genitor='SIM' where codigo='7'";
    EXPECT_EQ(ultimo("exemysql"), update);
    // The statement sent is also copied to the clipboard.
    EXPECT_EQ(QApplication::clipboard()->text(), update);
    EXPECT_EQ(banco::linhas("select ativo, datacad, faixa, visitante, interessado, estudante, classe, pg from amigo"),
        QStringList({ "N|2012-05-06|ADULTO|S|S|S|S|S" }));
}

TEST_F(Amigos, InactiveFriendIsListedUnderNaoAndTodosButNeverOfferedByTheLookup)
{
    banco::insere("amigo", { { "codigo", "1" }, { "igreja", "1" }, { "nome", "ATIVO" }, { "ativo", "S" } });
    banco::insere("amigo", { { "codigo", "2" }, { "igreja", "1" }, { "nome", "INATIVO" }, { "ativo", "N" } });
    banco::insere("amigo", { { "codigo", "3" }, { "igreja", "2" }, { "nome", "DE OUTRA IGREJA" }, { "ativo", "S" } });
    apoio::ListaEdicao<Tfrmamigo, Tfrmcadamigo> j;
    // The list opens with active friends of church 1 only, an empty name filter and a limit of 100
    // rows.
    EXPECT_EQ(ultimo("mytudo"),
        "select Codigo,nome,celular,telefone,ativo, visitante,interessado,estudante,classe,pg  from amigo where ( "
        "(igreja='1') and  (ativo='S') and (nome like '%%')) order by nome ASC  limit 0,100");
    const std::vector<std::pair<QRadioButton*, QString>> escolhas
        = { { j.lista.a1, "ATIVO" }, { j.lista.a2, "INATIVO" }, { j.lista.a3, "ATIVO|INATIVO" } };
    for (const auto& [escolha, nomes] : escolhas) {
        escolha->click();
        j.lista.BitBtn1->click();
        EXPECT_EQ(apoio::colunaGrade(j.lista.DBGrid1, 1), nomes);
    }
    Tfrmlocamigo procura;
    // "INATIVO" also contains "ATIVO", but the lookup adds ativo='S', so only friend 1 is found
    // and returned.
    procura.auxp->setText("ATIVO");
    executaModal(&procura);
    EXPECT_EQ(ultimo("myprocura"),
        "select Codigo,nome,celular,telefone,ativo, visitante,interessado,estudante,classe,pg  from amigo where ( "
        "(igreja='1') and  (ativo='S') and (nome like '%ATIVO%')) order by nome ASC  limit 0,100");
    EXPECT_EQ(procura.ocod->text(), "1");
}

// A friend named by any record of the reception, the small groups, the Bible
// classes or the Bible studies stays; a member's request under the same
// number names a member, not this friend.
TEST_F(Amigos, FriendNamedByOtherRecordsIsNotDeleted)
{
    struct Caso {
        const char* nome;
        QString linha; // the record that names friend 5 (or member 5)
        bool excluido;
    };
    const std::vector<Caso> casos = {
        { "nothing names it", {}, true },
        { "a visit", "visita (igreja, amigo) values (1, 5)", false },
        { "a friend's request", "visita_solicita (igreja, tipo, amigo) values (1, 'V', 5)", false },
        { "a member's request", "visita_solicita (igreja, tipo, amigo) values (1, 'M', 5)", true },
        { "a visit registration", "visitacaomp (igreja, tipo, codtipo) values (1, 'V', 5)", false },
        { "a small group", "participa_pg (pequenogrupo, tipo, codtipo) values (1, 'V', 5)", false },
        { "a Bible class", "participa_cb (classebiblica, tipo, codtipo) values (1, 'A', 5)", false },
        { "a Bible study", "estudo (igreja, amigo) values (1, 5)", false },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // SetUp runs again for each case, so one case's linking row never carries into the next.
        SetUp();
        banco::insere("amigo", { { "codigo", "5" }, { "igreja", "1" }, { "nome", "FULANO" } });
        banco::insere("amigo", { { "codigo", "6" }, { "igreja", "1" }, { "nome", "SICRANO" } });
        if (!c.linha.isEmpty())
            banco::executa("insert into " + c.linha);
        apoio::ListaEdicao<Tfrmamigo, Tfrmcadamigo> j;
        // FULANO sorts before SICRANO, so friend 5 is the current row the delete acts on.
        ASSERT_EQ(j.lista.consulta().texto("codigo"), "5");
        data10->mysqldata.registro().clear();
        const auto idas = data10->mysqldata.idas();
        j.lista.excluir->click();
        // The delete and the list read again must take a single exchange with the server.
        EXPECT_EQ(data10->mysqldata.idas() - idas, 1u) << "the delete and the list read again in one exchange";
        EXPECT_EQ(banco::valor("select count(*) from amigo where codigo=5"), c.excluido ? "0" : "1");
        // Confirming always asks first. A friend still named by any record gets the second message
        // and stays.
        EXPECT_EQ(roteiro().textos(),
            c.excluido ? std::vector<QString>({ "Deseja excluir o amigo?" })
                       : std::vector<QString>(
                           { "Deseja excluir o amigo?", "Amigo com registros não pode ser excluído. Inative-o." }));
        EXPECT_EQ(j.lista.windowTitle(), c.excluido ? "Amigos = 1" : "Amigos = 2");
    }
}

// A new friend with a phone (by its digits) or a name (without accents, case
// and doubled blanks) of an active friend or member of the church is saved
// only after the question; "No" writes nothing and keeps the window.
// Another church's people are never found.
TEST_F(Amigos, RepeatedRegistrationAsksFirst)
{
    banco::insere(
        "membro", { { "codigo", "3" }, { "igreja", "1" }, { "nome", "ANA PAULA" }, { "celular", "44 99912 3456" } });
    banco::insere("amigo",
        { { "codigo", "5" }, { "igreja", "1" }, { "nome", "José da Silva" }, { "telefone", "(44)3030-1010" } });
    banco::insere("amigo",
        { { "codigo", "6" }, { "igreja", "2" }, { "nome", "MARIA DE OUTRA" }, { "celular", "(44)98888-7777" } });
    banco::insere("amigo", { { "codigo", "7" }, { "igreja", "1" }, { "nome", "INATIVO" }, { "ativo", "N" } });
    struct Caso {
        const char* nome;
        const char* celular;
        const char* telefone;
        const char* pergunta; // none: saved without asking
    } casos[] = {
        { "PEDRO", "(44)99912-3456", "",
            "Possível cadastro repetido: ANA PAULA (3), 44 99912 3456. Gravar assim mesmo?" },
        { "JOSE  DA SILVA", "", "",
            "Possível cadastro repetido: José da Silva (5), (44)3030-1010. Gravar assim mesmo?" },
        { "PEDRO", "", "(44)3030-1010",
            "Possível cadastro repetido: José da Silva (5), (44)3030-1010. Gravar assim mesmo?" },
        { "MARIA DE OUTRA", "(44)98888-7777", "", nullptr },
        { "INATIVO", "", "", nullptr },
        { "JOSÉ DA SILVA JR", "(44)99912-3457", "", nullptr },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const bool grava : { false, true }) {
            // Cases that ask nothing run only once, with the save answer, since there is no No
            // answer to try.
            if (!c.pergunta && !grava)
                continue;
            roteiro().limpa();
            const QString antes = banco::valor("select count(*) from amigo");
            apoio::ListaEdicao<Tfrmamigo, Tfrmcadamigo> j;
            tela::quandoAbrir<Tfrmcadamigo>("frmcadamigo", [&](Tfrmcadamigo* f) {
                tela::digita(f->Edit2, c.nome);
                // Phones are set through CampoTelefone so the mask is filled. The member's "44
                // 99912 3456" still matches "(44)99912-3456" by digits alone.
                if (*c.celular)
                    static_cast<CampoTelefone*>(f->MaskEdit3)->defineTelefone(c.celular);
                if (*c.telefone)
                    static_cast<CampoTelefone*>(f->MaskEdit2)->defineTelefone(c.telefone);
                // The answer is scripted before the click, because the question comes up while
                // saving.
                roteiro().responde(grava);
                f->BitBtn1->click();
                EXPECT_EQ(f->Edit2->text().isEmpty(), grava) << "No keeps the window as it was";
                // Mode 1 keeps the window open after saving, so the handler hides it to let
                // incluir's click return.
                f->hide();
            });
            j.lista.incluir->click();
            // "JOSE  DA SILVA" finds "José da Silva" despite the accent, case and doubled blank.
            // Church 2's MARIA and the inactive friend are never found. "JOSÉ DA SILVA JR" with a
            // phone one digit off asks nothing.
            EXPECT_EQ(roteiro().textos(), c.pergunta ? std::vector<QString>({ c.pergunta }) : std::vector<QString>());
            EXPECT_EQ(banco::valor("select count(*) from amigo").toInt(), antes.toInt() + (grava ? 1 : 0));
        }
    }
}

// Joining moves every record that names the friend (each kind the delete
// refuses for) to the other friend, passes on its flags and inactivates it,
// in one exchange after a question naming both; a member's rows under the
// same number stay.
TEST_F(Amigos, JoiningTwoFriendsLeavesNothingNamingTheInactivatedOne)
{
    banco::insere("amigo", { { "codigo", "5" }, { "igreja", "1" }, { "nome", "AAA JOAO" }, { "estudante", "S" } });
    banco::insere("amigo", { { "codigo", "6" }, { "igreja", "1" }, { "nome", "JOÃO" }, { "visitante", "S" } });
    for (const char* linha :
        { "visita (igreja, amigo) values (1, 5)", "visita_solicita (igreja, tipo, amigo) values (1, 'V', 5)",
            "visita_solicita (igreja, tipo, amigo) values (1, 'M', 5)",
            "visitacaomp (igreja, tipo, codtipo) values (1, 'V', 5)",
            "participa_pg (pequenogrupo, tipo, codtipo) values (1, 'V', 5), (2, 'A', 5), (1, 'A', 6)",
            "participa_cb (classebiblica, tipo, codtipo) values (1, 'A', 5), (1, 'A', 6)",
            "estudo (igreja, amigo) values (1, 5)" })
        banco::executa(QStringLiteral("insert into ") + linha);
    apoio::ListaEdicao<Tfrmamigo, Tfrmcadamigo> j;
    ASSERT_EQ(j.lista.consulta().texto("codigo"), "5");
    tela::quandoAbrir<JanelaProcura>("frmlocamigo", [](JanelaProcura* loc) {
        loc->done(0);
        loc->ocod->setText("6");
    });
    roteiro().responde(true);
    const auto idas = data10->mysqldata.idas();
    j.lista.unir->click();
    // Three exchanges: the lookup's list, reading both names for the question, then every move and
    // the inactivation sent together with the commit.
    EXPECT_EQ(data10->mysqldata.idas() - idas, 3u)
        << "the lookup's list, the two names, then every change with the commit";
    EXPECT_EQ(roteiro().textos(),
        std::vector<QString>({ "Unir o amigo AAA JOAO (5) ao amigo JOÃO (6)?\rAs visitas, solicitações, participações "
                               "e estudos de AAA JOAO passam para JOÃO, e AAA JOAO fica inativo." }));
    EXPECT_EQ(banco::valor("select concat_ws(',', (select count(*) from visita where amigo=5),"
                           " (select count(*) from visita_solicita where amigo=5 and tipo<>'M'),"
                           " (select count(*) from visitacaomp where codtipo=5 and tipo<>'M'),"
                           " (select count(*) from participa_pg where codtipo=5 and tipo<>'M'),"
                           " (select count(*) from participa_cb where codtipo=5 and tipo<>'M'),"
                           " (select count(*) from estudo where amigo=5))"),
        "0,0,0,0,0,0");
    EXPECT_EQ(banco::valor("select concat_ws(',', (select count(*) from visita where amigo=6),"
                           " (select count(*) from visita_solicita where amigo=6),"
                           " (select count(*) from visitacaomp where codtipo=6),"
                           " (select count(*) from participa_pg where codtipo=6),"
                           " (select count(*) from participa_cb where codtipo=6),"
                           " (select count(*) from estudo where amigo=6))"),
        "1,1,1,2,1,1")
        << "a group both were in lists the kept friend once";
    // Friend 6 takes friend 5's estudante flag and keeps its own visitante. Friend 5 is inactive,
    // and its note records whom it was joined to and when.
    EXPECT_EQ(banco::linhas("select codigo, ativo, visitante, estudante, observacoes from amigo order by codigo"),
        QStringList({ "5|N|N|S|[Unido ao amigo 6 em 01/04/2013.]", "6|S|S|S|" }));
    // Member 5's request uses the same number with tipo 'M' and is not moved.
    EXPECT_EQ(banco::valor("select count(*) from visita_solicita where amigo=5 and tipo='M'"), "1");
    EXPECT_EQ(j.lista.windowTitle(), "Amigos = 1") << "the list read again shows only the active friend";
}

TEST_F(Amigos, RequestKindInUseIsNotDeleted)
{
    banco::insere("solicitacao", { { "codigo", "1" }, { "igreja", "1" }, { "descricao", "ORAÇÃO" } });
    banco::insere("solicitacao", { { "codigo", "2" }, { "igreja", "1" }, { "descricao", "VISITA" } });
    // Kind 1 is named by a member's request, and that is enough to keep it.
    banco::insere("visita_solicita", { { "igreja", "1" }, { "tipo", "M" }, { "amigo", "3" }, { "solicitacao", "1" } });
    apoio::ListaEdicao<Tfrmsolicitacao, Tfrmcadsolicitacao> j;
    EXPECT_EQ(ultimo("mytudo"),
        "select Codigo,descricao from solicitacao  where ( (igreja='1') and  (ativo='S') and (descricao like '%%')) "
        "order by descricao ASC  limit 0,100");
    ASSERT_EQ(j.lista.consulta().texto("codigo"), "1");
    j.lista.excluir->click();
    EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Deseja excluir a Solicitação?", "Solicitação em uso" }));
    // After the refusal, the current row is still kind 1 rather than moving away.
    EXPECT_EQ(j.lista.consulta().texto("codigo"), "1") << "the kind kept stays the current row";
    roteiro().limpa();
    // Moves the current row to kind 2, which no request names, so its delete goes through.
    j.lista.consulta().locate("codigo", "2", false, true);
    j.lista.excluir->click();
    EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Deseja excluir a Solicitação?" }));
    EXPECT_EQ(banco::linhas("select codigo from solicitacao"), QStringList({ "1" }));
    EXPECT_EQ(j.lista.windowTitle(), "Solicitações = 1");
}

} // namespace
