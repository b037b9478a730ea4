// The members register: edit window in its three modes, positions tab,
// photo, attendance tab, and the browse window's inactivation and delete.
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <string>

#include "secretaria/cargo.h"
#include "secretaria/familia.h"
#include "secretaria/foto.h"
#include "secretaria/membro.h"
#include "secretaria/secretaria.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "widgets/campo_data.h"
#include "widgets/campos.h"
#include "widgets/dialogos.h"

using apoio::enviados;
using apoio::ultimo;
using namespace std::string_literals;

namespace {

// Drives the member edit window (Tfrmcadmembro) and the member list (Tfrmmembro) against the
// TesteBanco database fixture, and checks the results. Each modal window is scripted before it
// opens: tela::quandoAbrir registers a callback under the window's name, and executaModal or a
// button click then shows the window, so the callback runs while it is open. Afterwards the tests
// check three things: the message boxes recorded by roteiro(), the statements logged for each
// query object (read through enviados and ultimo), and the rows left in the tables. The Membros
// fixture seeds lookup rows for two churches. Percurso loads the demo data and runs one long path
// through the menu items.
const QString kPastaRetrato = QStringLiteral(REDILON_FONTE "/assets");

// Builds an in-memory JPEG of a single colour, to use as a stored photo. The bytes are later
// spliced into SQL as a 0x hex literal, as in jpeg(20, 30, Qt::blue) for a 20×30 blue picture. If
// QImage::save fails, the returned array is left empty.
QByteArray jpeg(int largura, int altura, const QColor& cor)
{
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(cor);
    QByteArray bytes;
    QBuffer destino(&bytes);
    destino.open(QIODevice::WriteOnly);
    imagem.save(&destino, "JPEG", 95);
    return bytes;
}

// JPEG is lossy, so colours are compared loosely: the absolute differences of the three channels
// are summed, and the colours match below 40. For example, (0,0,255) against (2,1,250) gives 2+1+5
// = 8, which matches.
bool parecida(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 40;
}

// condicao is appended to the WHERE clause as written. SQL hex() returns upper-case digits, which
// is why callers compare against toHex().toUpper().
QString hexFoto(const QString& condicao)
{
    return banco::valor("select hex(imagem) from fotos where " + condicao);
}

// tabela is appended raw, so it can carry its own filter, as in quantos("fotos where cod_tipo=5
// and tipo=1").
int quantos(const QString& tabela)
{
    return banco::valor("select count(*) from " + tabela).toInt();
}

// Fixture shared by the member tests: lookup rows, a member factory, and a way to open the edit
// window on an existing member.
class Membros : public TesteBanco {
protected:
    // Seeds two families on purpose. Family 1 belongs to church 1 and family 9 to church 2, so
    // tests can check that codes from another church are shown on load but refused on save.
    void SetUp() override
    {
        TesteBanco::SetUp();
        // The assets folder holds limpo.jpg, the blank portrait. Pointing the program folder at it
        // makes a new member start with that picture.
        definePastaPrograma(kPastaRetrato);
        banco::insere("familia", { { "codigo", "1" }, { "igreja", "1" }, { "descricao", "FAMÍLIA SOUZA" } });
        banco::insere("familia", { { "codigo", "9" }, { "igreja", "2" }, { "descricao", "FAMÍLIA ALVES" } });
        banco::insere("profissao", { { "codigo", "2" }, { "igreja", "1" }, { "descricao", "ENFERMEIRO" } });
        banco::insere("cargo", { { "codigo", "2" }, { "igreja", "1" }, { "descricao", "DIÁCONO" } });
        banco::insere("classe", { { "codigo", "3" }, { "igreja", "1" }, { "descricao", "CLASSE 02" } });
        // Clears the query log last, so that checks of logged statements see only what the test
        // itself causes.
        data10->mysqldata.registro().clear();
    }

    // Minimal member in church 1, family 1. It is active unless ativo says otherwise.
    static void membro(const QString& codigo, const QString& nome, const QString& ativo = "S")
    {
        banco::insere("membro",
            { { "codigo", codigo }, { "igreja", "1" }, { "nome", nome }, { "familia", "1" }, { "ativo", ativo } });
    }

    /// Shows the edit window in mode 2 on a member, running script while it is open.
    static void altera(const QString& codigo, const tela::Script& script)
    {
        // In mode 2 the window reads the member from mymostra, so the query is closed, re-pointed
        // at the chosen code and reopened before the window is built. Test ChangeLoads… confirms
        // this statement is the last one sent on mymostra.
        Consulta& mymostra = data10->mymostra;
        mymostra.close();
        mymostra.setSql("select * from membro where codigo='" + codigo + "'");
        mymostra.open();
        Tfrmcadmembro cad;
        cad.setTag(2);
        // The script must be registered before executaModal, because the modal call blocks until
        // the window closes.
        tela::quandoAbrir("frmcadmembro", script);
        executaModal(&cad);
    }

    using Telas = apoio::ListaEdicao<Tfrmmembro, Tfrmcadmembro>;
};

// The cast is unchecked. It relies on the callback having been registered under "frmcadmembro", so
// the dialog it receives is the member window.
Tfrmcadmembro* janela(QDialog* d)
{
    return static_cast<Tfrmcadmembro*>(d);
}

// ---------------------------------------------------------------------------
// Saving

TEST_F(Membros, NameAndFamilyAreRequiredInThatOrder)
{
    // No setTag here, so the window opens in its default mode. The assertions check the order in
    // which the required fields are tested: name first, then family.
    Tfrmcadmembro cad;
    tela::quandoAbrir<Tfrmcadmembro>("frmcadmembro", [](Tfrmcadmembro* m) {
        apoio::ativa(m);
        // Starts on tab 4, to prove that a refused save switches back to tab 0, where the empty
        // field is.
        m->PageControl1->setCurrentIndex(4);
        m->BitBtn1->click();
        // A fatal assertion inside the lambda only leaves the lambda. The window then stays open
        // until the test's own checks fail.
        ASSERT_EQ(roteiro().caixas.size(), 1u);
        EXPECT_EQ(roteiro().caixas[0].titulo, "Atenção");
        EXPECT_EQ(roteiro().caixas[0].texto, "Campo Obrigatório!");
        EXPECT_EQ(m->PageControl1->currentIndex(), 0);
        EXPECT_EQ(m->focusWidget(), m->Edit4);
        EXPECT_TRUE(m->BitBtn1->isEnabled());

        // With the name filled, the second click must move past it and stop on the family code,
        // Edit5. A second identical message is then appended.
        tela::digita(m->Edit4, "ANA");
        m->PageControl1->setCurrentIndex(3);
        m->BitBtn1->click();
        EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Campo Obrigatório!", "Campo Obrigatório!" }));
        EXPECT_EQ(m->PageControl1->currentIndex(), 0);
        EXPECT_EQ(m->focusWidget(), m->Edit5);
        EXPECT_TRUE(m->BitBtn1->isEnabled());
    });
    executaModal(&cad);
    // Nothing may be written when a required field is missing.
    EXPECT_TRUE(enviados("exemysql").isEmpty());
    EXPECT_EQ(quantos("membro"), 0);
}

TEST_F(Membros, InsertInModeOneWritesEveryFieldStoresTheBlankPortraitAndClears)
{
    // Telas builds the list and edit pair. Clicking incluir opens the edit window in mode 1, which
    // stays open after each save.
    Telas t;
    tela::quandoAbrir<Tfrmcadmembro>("frmcadmembro", [](Tfrmcadmembro* m) {
        EXPECT_EQ(m->windowTitle(), "Inclusão de Membro");
        EXPECT_EQ(m->PageControl1->currentIndex(), 0);
        EXPECT_FALSE(m->Image1->vazia()) << "the blank portrait";
        tela::digita(m->Edit3, "100231");
        tela::digita(m->Edit4, "joão da silva");
        // The digits are typed into the date mask as dd/mm/yyyy and stored as 1980-05-20 in the
        // INSERT.
        tela::digita(m->dtnasc, "20051980");
        // Item 1 of the marital-status combo is CASADO in the statement. The reset after saving
        // shows SOLTEIRO.
        m->ComboBox3->setCurrentIndex(1);
        m->Edit5->setText("1");
        // Leaving the family code field looks up its name. Code 1 is FAMÍLIA SOUZA from SetUp.
        apoio::sai(m->Edit5, m->MaskEdit1);
        EXPECT_EQ(m->Edit6->text(), "FAMÍLIA SOUZA");
        // The phone mask is filled from its first position. "4499123401" becomes (44)9912-3401.
        m->MaskEdit1->setCursorPosition(0);
        tela::digita(m->MaskEdit1, "4499123401");
        tela::digita(m->Edit9, "Joao@Igreja.ORG");
        m->Edit8->setText("2");
        apoio::sai(m->Edit8, m->Edit2);
        EXPECT_EQ(m->Edit7->text(), "ENFERMEIRO");
        tela::digita(m->Edit2, "RECEBIDO POR BATISMO");
        // Leading and trailing blanks and the final newline are dropped from the notes as a whole.
        // The inner line break survives: 'primeira linha\nsegunda'.
        m->Memo1->setPlainText("  primeira linha\nsegunda  \n");
        m->BitBtn1->click();

        EXPECT_TRUE(m->isVisible()) << "mode 1 stays open for the next member";
        // After a mode 1 save the form is reset for the next member. The code goes back to 0, the
        // date mask shows "//", and the portrait is reloaded.
        EXPECT_EQ(m->Edit1->text(), "0");
        EXPECT_EQ(m->Edit4->text(), "");
        EXPECT_EQ(m->Edit6->text(), "");
        EXPECT_EQ(m->dtnasc->text(), "//");
        EXPECT_EQ(m->ComboBox3->currentText(), "SOLTEIRO");
        EXPECT_EQ(textoMascara(m->MaskEdit1), "(  )    -    ");
        EXPECT_EQ(m->Memo1->toPlainText(), "");
        EXPECT_TRUE(m->BitBtn1->isEnabled());
        EXPECT_FALSE(m->Image1->vazia());
    });
    t.lista.incluir->click();
    const QStringList escritos = enviados("exemysql");
    ASSERT_EQ(escritos.size(), 1);
    // codigo is NULL, so the connection assigns it. The name is upper-cased and the e-mail
    // lower-cased. The untouched commercial phone is stored as the empty mask text.
    EXPECT_EQ(escritos[0].toStdString(),
        "INSERT INTO membro (codigo, ativo, instrutor, igreja ,nome, nascimento, familia, estadocivil, celular, "
        "comercial, email, profissao, batizado, databatismo, carta, observacoes, sexo, genitor, anp, classe, "
        "dataid, horaid, id) VALUES (NULL,'S','NÃO','1','JOÃO DA SILVA','1980-05-20','1','CASADO',"
        "'(44)9912-3401','(  )    -    ','joao@igreja.org','2','SIM','0000-00-00','RECEBIDO POR BATISMO',"
        "'primeira linha\nsegunda','MASCULINO','SIM','100231','','2013-04-01','14:05:09','3')"s);
    EXPECT_EQ(banco::linhas("select codigo, celular, comercial, email, observacoes from membro"),
        QStringList({ "1|(44)9912-3401|(  )    -    |joao@igreja.org|primeira linha\nsegunda" }));
    // The blank portrait is stored byte for byte, under cod_tipo equal to the new member's code
    // (1) and tipo 1.
    QFile retrato(kPastaRetrato + "/limpo.jpg");
    ASSERT_TRUE(retrato.open(QIODevice::ReadOnly));
    EXPECT_EQ(hexFoto("cod_tipo=1 and tipo=1"), retrato.readAll().toHex().toUpper());
    EXPECT_EQ(quantos("fotos"), 1);
    // The list is read again after the save, so its title counts the new row.
    EXPECT_EQ(t.lista.windowTitle(), "Membros = 1");
}

TEST_F(Membros, ImpossibleDatesAndOverlongNotesAreRefusedWithTheFocusOnTheField)
{
    // Each case fills one field and names the message, the widget to focus and the tab to show. An
    // empty message means the save must succeed.
    struct Caso {
        const char* nome;
        std::function<void(Tfrmcadmembro*)> preenche;
        QString mensagem; // empty: saved
        QString foco;
        int aba;
    };
    auto nascimento = [](const QString& texto) { return [texto](Tfrmcadmembro* m) { m->dtnasc->setText(texto); }; };
    auto batismo = [](const QString& texto) { return [texto](Tfrmcadmembro* m) { m->dtbat->setText(texto); }; };
    // February 29 is refused in 2023 and accepted in the leap year 2024. Years below 1000 are
    // refused. An empty date is accepted.
    const std::vector<Caso> casos = {
        { "31/02/2020", nascimento("31/02/2020"), "Data Inválida", "dtnasc", 0 },
        { "29/02/2023", nascimento("29/02/2023"), "Data Inválida", "dtnasc", 0 },
        { "15/13/2015", batismo("15/13/2015"), "Data Inválida", "dtbat", 0 },
        { "year below 1000", nascimento("01/01/0999"), "Data Inválida", "dtnasc", 0 },
        { "29/02/2024 is a date", nascimento("29/02/2024"), "", "", 0 },
        { "empty date", nascimento(""), "", "", 0 },
        { "note of 70,000 characters",
            [](Tfrmcadmembro* m) { m->Memo1->setPlainText(QString(70000, QLatin1Char('A'))); },
            "Texto maior do que o campo comporta.", "Memo1", 3 },
        { "accented note over the column's bytes",
            [](Tfrmcadmembro* m) { m->Memo1->setPlainText(QString(40000, QChar(0x00C7))); },
            "Texto maior do que o campo comporta.", "Memo1", 3 },
    };
    // Every case starts from an empty member table, no recorded messages and an empty log. A fresh
    // mode 3 window is used, which closes on success.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        roteiro().limpa();
        banco::executa("delete from membro");
        data10->mysqldata.registro().clear();
        Tfrmcadmembro cad;
        cad.setTag(3);
        tela::quandoAbrir<Tfrmcadmembro>("frmcadmembro", [&c](Tfrmcadmembro* m) {
            tela::digita(m->Edit4, "PEDRO");
            m->Edit5->setText("1");
            c.preenche(m);
            // Tab 2 is shown before saving, so the test can see the window jump to the tab of the
            // refused field: 0 for dates, 3 for notes.
            m->PageControl1->setCurrentIndex(2);
            m->BitBtn1->click();
            EXPECT_EQ(m->isVisible(), !c.mensagem.isEmpty());
            if (c.mensagem.isEmpty())
                return;
            ASSERT_EQ(roteiro().textos().size(), 1u);
            // Only the start of the message is compared, so any text after it is allowed.
            EXPECT_TRUE(roteiro().textos()[0].startsWith(c.mensagem)) << roteiro().textos()[0].toStdString();
            EXPECT_EQ(m->focusWidget()->objectName(), c.foco);
            EXPECT_EQ(m->PageControl1->currentIndex(), c.aba);
        });
        executaModal(&cad);
        EXPECT_EQ(quantos("membro"), c.mensagem.isEmpty() ? 1 : 0);
        // An emptied birth date is written as the zero date 0000-00-00.
        if (QString(c.nome) == "empty date") {
            EXPECT_EQ(banco::valor("select nascimento from membro"), "0000-00-00");
        }
    }
}

TEST_F(Membros, AFailedSaveLeavesMemberAndPhotoAsTheyWere)
{
    membro("5", "MARIA");
    // Photo 4 is member 5's picture of kind 1. Its bytes are kept to compare after the failed
    // save.
    banco::executa("INSERT INTO fotos (codigo, cod_tipo, tipo, imagem) VALUES (4, 5, 1, 0x"
        + jpeg(20, 30, Qt::blue).toHex() + ")");
    const QString antes = hexFoto("codigo=4");
    // The server refuses the member's row after the photo went in.
    banco::executa("CREATE TRIGGER recusa BEFORE UPDATE ON membro FOR EACH ROW "
                   "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='recusado pelo servidor'");
    // The trigger makes the member UPDATE fail after the photo has been written. The photo change
    // must therefore be undone together with the member change.
    altera("5", [](QDialog* d) {
        auto* m = janela(d);
        QImage nova(30, 40, QImage::Format_RGB32);
        nova.fill(Qt::red);
        m->Image1->defineImagem(nova);
        m->Edit4->setText("MARIA DA SILVA");
        m->BitBtn1->click();
        // On failure the window stays open and the save button is enabled again, so the user can
        // retry.
        EXPECT_TRUE(m->isVisible()) << "no success without the commit";
        EXPECT_TRUE(m->BitBtn1->isEnabled());
    });
    // Dropped straight away, so later statements of this test are not refused.
    banco::executa("DROP TRIGGER recusa");
    ASSERT_EQ(roteiro().erros().size(), 1u);
    EXPECT_TRUE(roteiro().erros()[0].contains("recusado pelo servidor"));
    EXPECT_EQ(hexFoto("codigo=4"), antes) << "the photo of the failed save was rolled back";
    EXPECT_EQ(banco::valor("select nome from membro where codigo=5"), "MARIA");
}

TEST_F(Membros, APositionOfAnotherChurchIsNotLinked)
{
    membro("5", "MARIA");
    // Position 8 exists, but in church 2, so the member of church 1 must not get it.
    banco::insere("cargo", { { "codigo", "8" }, { "igreja", "2" }, { "descricao", "ANCIÃO" } });
    Tfrmligacargo liga;
    liga.cdmembro->setText("5");
    tela::quandoAbrir("frmligacargo", [](QDialog* l) {
        auto* j = static_cast<Tfrmligacargo*>(l);
        j->Edit10->setText("8");
        j->BitBtn1->click();
        // The link window stays open with the focus back on the position code, and no link row is
        // created.
        EXPECT_TRUE(j->isVisible());
        EXPECT_EQ(j->focusWidget(), j->Edit10);
    });
    executaModal(&liga);
    EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Código não encontrado" });
    EXPECT_EQ(quantos("membro_funcao"), 0);
}

TEST_F(Membros, EscInTheCalendarClosesOnlyTheCalendar)
{
    Tfrmcadmembro cad;
    cad.setTag(1);
    tela::quandoAbrir<Tfrmcadmembro>("frmcadmembro", [](Tfrmcadmembro* m) {
        apoio::ativa(m);
        tela::digita(m->Edit4, "ANA");
        m->dtnasc->setFocus();
        // F2 on the date field opens its calendar popup, found as a child of the field.
        QTest::keyClick(m->dtnasc, Qt::Key_F2);
        auto* calendario = m->dtnasc->findChild<QCalendarWidget*>();
        ASSERT_NE(calendario, nullptr);
        ASSERT_TRUE(calendario->isVisible());
        // Esc goes to whichever widget has the focus, or to the calendar if none has. Either way
        // it must hide the calendar and not close the edit window.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : calendario, Qt::Key_Escape);
        // Lets the queued events run before the visibility is checked.
        tela::processa();
        EXPECT_FALSE(calendario->isVisible());
        EXPECT_TRUE(m->isVisible());
    });
    executaModal(&cad);
    EXPECT_TRUE(roteiro().textos().empty());
}

TEST_F(Membros, InsertInModeThreeHandsBackTheCodeAndWithoutAPictureStoresNoPhoto)
{
    // An empty program folder has no blank portrait, so the picture starts empty.
    QTemporaryDir vazia;
    definePastaPrograma(vazia.path());
    Tfrmcadmembro cad;
    cad.setTag(3);
    tela::quandoAbrir<Tfrmcadmembro>("frmcadmembro", [](Tfrmcadmembro* m) {
        EXPECT_TRUE(m->Image1->vazia());
        tela::digita(m->Edit4, "PEDRO");
        m->Edit5->setText("1");
        m->BitBtn1->click();
        EXPECT_FALSE(m->isVisible());
    });
    executaModal(&cad);
    // In mode 3 the new code is handed back through codcad for the caller. It comes from the
    // insert, not from a code query.
    EXPECT_EQ(cad.codcad->text(), "1");
    EXPECT_TRUE(enviados("myucodigo").isEmpty()) << "the new code comes from the connection";
    EXPECT_EQ(quantos("membro"), 1);
    // With no picture, no photo row is written.
    EXPECT_EQ(quantos("fotos"), 0);
}

TEST_F(Membros, ChangeLoadsListsByExactTextAndWritesTheFullColumnList)
{
    // The stored sex matches no combo item. The notes carry surrounding blanks. Family 9 belongs
    // to church 2. dataid, horaid and id are set so the test can show the UPDATE leaves them
    // alone.
    banco::insere("membro",
        { { "codigo", "5" }, { "igreja", "1" }, { "ativo", "S" }, { "instrutor", "SIM" }, { "nome", "MARIA" },
            { "nascimento", "1962-11-05" }, { "familia", "9" }, { "estadocivil", "VIUVO" },
            { "celular", "(44)9923-4504" }, { "comercial", "(  )    -    " }, { "email", "maria@x.org" },
            { "profissao", "2" }, { "batizado", "SIM" }, { "databatismo", "1980-02-23" }, { "carta", "CARTA" },
            { "observacoes", "  nota  " }, { "sexo", "OUTRO" }, { "genitor", "SIM" }, { "anp", "100240" },
            { "classe", "3" }, { "dataid", "2012-01-01" }, { "horaid", "10:00:00" }, { "id", "7" } });
    Telas t;
    tela::quandoAbrir<Tfrmcadmembro>("frmcadmembro", [](Tfrmcadmembro* m) {
        EXPECT_EQ(m->windowTitle(), "Alteração de Membro");
        EXPECT_EQ(m->Edit1->text(), "5");
        EXPECT_EQ(m->eativo->currentText(), "SIM");
        EXPECT_EQ(m->ComboBox1->currentIndex(), -1) << "a stored sex matching no item";
        EXPECT_EQ(m->ComboBox3->currentText(), "VIUVO");
        EXPECT_EQ(m->ComboBox4->currentText(), "SIM");
        EXPECT_EQ(m->dtnasc->text(), "05/11/1962");
        EXPECT_EQ(m->dtbat->text(), "23/02/1980");
        // The family name is found even though the family belongs to another church.
        EXPECT_EQ(m->Edit6->text(), "FAMÍLIA ALVES") << "names beside the codes ignore the church";
        EXPECT_EQ(m->Edit7->text(), "ENFERMEIRO");
        EXPECT_EQ(m->Edit11->text(), "CLASSE 02");
        EXPECT_EQ(textoMascara(m->MaskEdit1), "(44)9923-4504");
        EXPECT_EQ(textoMascara(m->MaskEdit2), "(  )    -    ");
        EXPECT_EQ(m->Memo1->toPlainText(), "nota");
        // Family 9 belongs to another church: shown, but never saved again.
        m->PageControl1->setCurrentIndex(3);
        // Saving re-checks the family code against the church, refuses it, and moves to tab 0 with
        // the focus on Edit5.
        m->BitBtn1->click();
        EXPECT_TRUE(m->isVisible());
        EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Código não encontrado" });
        EXPECT_EQ(m->PageControl1->currentIndex(), 0);
        EXPECT_EQ(m->focusWidget(), m->Edit5);
        m->Edit5->setText("1");
        // idas counts exchanges with the server. At most two are allowed for the second save,
        // because the opening already found that no photo is stored.
        const auto idas = data10->mysqldata.idas();
        m->BitBtn1->click();
        EXPECT_FALSE(m->isVisible());
        EXPECT_LE(data10->mysqldata.idas() - idas, 2u) << "the open already read that no photo is stored";
    });
    t.lista.editar->click();
    EXPECT_EQ(ultimo("mymostra"), "select * from membro where codigo='5'");
    // The UPDATE lists every edited column. Sex is written as empty because no combo item was
    // selected. The audit columns are not touched, which the next check confirms.
    EXPECT_EQ(ultimo("exemysql"),
        "UPDATE membro SET ativo='S',instrutor='SIM',nome='MARIA',nascimento='1962-11-05',familia='1',"
        "estadocivil='VIUVO',celular='(44)9923-4504',comercial='(  )    -    ',email='maria@x.org',"
        "profissao='2',batizado='SIM',databatismo='1980-02-23',carta='CARTA',observacoes='nota',sexo='',"
        "genitor='SIM',classe='3',anp='100240' where codigo='5'");
    EXPECT_EQ(banco::linhas("select sexo, observacoes, dataid, horaid, id from membro"),
        QStringList({ "|nota|2012-01-01|10:00:00|7" }));
    // Saving a member who had no photo stores the blank portrait.
    EXPECT_EQ(quantos("fotos where cod_tipo=5 and tipo=1"), 1) << "a member without a photo gets the blank portrait";
}

// Opened from the list and saved, a member sends the statements it always
// sent, in order, in two exchanges each way; only a photo whose bytes are
// those stored is not written again.
TEST_F(Membros, OpenedAndSavedSendsTheSameStatementsInFewerExchanges)
{
    // Member 5 has family, profession and class codes. The three names are read by separate
    // lookups when the window opens.
    banco::insere("membro",
        { { "codigo", "5" }, { "igreja", "1" }, { "nome", "MARIA" }, { "familia", "1" }, { "profissao", "2" },
            { "classe", "3" }, { "ativo", "S" } });
    banco::executa("INSERT INTO fotos (codigo, cod_tipo, tipo, imagem) VALUES (4, 5, 1, 0x"
        + jpeg(20, 30, Qt::blue).toHex() + ")");
    // Expected reads of the opening, in order: the row, the photo, and the three names. Connection
    // probes are left out of this list.
    const QStringList abrir = { "select * from membro where codigo='5'",
        "select codigo,imagem from fotos where ((cod_tipo='5') and (tipo='1')) limit 0,1",
        "select descricao from familia where (codigo='1') limit 0,1",
        "select descricao from profissao where (codigo='2') limit 0,1",
        "select descricao from classe where (codigo='3') limit 0,1" };
    struct Caso {
        const char* nome;
        bool mudaFoto;
        QStringList gravar; // queries of the save, in order
        unsigned idasGravar;
    };
    // The two cases differ only in myimgfoto, which rewrites the photo, and in the one extra
    // exchange that it costs.
    const Caso casos[] = {
        { "photo unchanged", false, { "myaxconecta", "myinfo", "myinfo", "myinfo", "myfoto", "exemysql", "mytudo" },
            2 },
        { "photo changed", true,
            { "myaxconecta", "myinfo", "myinfo", "myinfo", "myfoto", "myimgfoto", "exemysql", "mytudo" }, 3 },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString fotoAntes = hexFoto("codigo=4");
        Telas t;
        // The log is cleared before the list opens, so it holds only what the edit window does.
        auto& log = data10->mysqldata.registro();
        log.clear();
        const auto idas = data10->mysqldata.idas();
        unsigned long long idasAbrir = 0;
        QStringList lidos;
        // Runs once the window is open. It keeps the opening's statements, except probes, and then
        // clears the log so that what remains is the save.
        tela::quandoAbrir("frmcadmembro", [&](QDialog* d) {
            idasAbrir = data10->mysqldata.idas() - idas;
            for (const auto& e : log)
                if (e.consulta != "myaxconecta")
                    lidos << e.sql;
            log.clear();
            auto* m = janela(d);
            EXPECT_EQ(m->Edit6->text(), "FAMÍLIA SOUZA");
            if (caso.mudaFoto) {
                QImage nova(30, 40, QImage::Format_RGB32);
                nova.fill(Qt::red);
                m->Image1->defineImagem(nova);
            }
            m->Edit2->setText("TRANSFERÊNCIA");
            const auto antesGravar = data10->mysqldata.idas();
            m->BitBtn1->click();
            EXPECT_FALSE(m->isVisible());
            // Compares the exchange count of the save itself, measured around the click.
            EXPECT_EQ(data10->mysqldata.idas() - antesGravar, caso.idasGravar);
        });
        t.lista.editar->click();
        EXPECT_EQ(lidos, abrir);
        EXPECT_EQ(idasAbrir, 2u) << "the row with the photo, then the three names";
        QStringList consultas;
        for (const auto& e : log)
            consultas << e.consulta;
        EXPECT_EQ(consultas, caso.gravar);
        // The first logged statement of the save is the connection probe on nupass.
        EXPECT_EQ(log.front().sql, "select nupass.codigo from nupass limit 0,1") << "the probe leads the save";
        EXPECT_EQ(banco::valor("select carta from membro where codigo=5"), "TRANSFERÊNCIA");
        // The stored photo changes exactly when a new picture was set.
        EXPECT_EQ(hexFoto("codigo=4") == fotoAntes, !caso.mudaFoto);
        EXPECT_EQ(quantos("fotos"), 1);
        // Column 1 of the list shows the name again after the save, because the list was read
        // again.
        EXPECT_EQ(apoio::colunaGrade(t.lista.DBGrid1, 1), "MARIA") << "the list read again with the save";
        t.lista.hide();
    }
}

TEST_F(Membros, ProfessionAndClassLeftEmptyReopenEmptyAndLeaveWithoutComplaint)
{
    // What the window itself stores when both codes are left empty.
    banco::insere("membro",
        { { "codigo", "6" }, { "igreja", "1" }, { "nome", "JOSÉ" }, { "familia", "1" }, { "ativo", "S" },
            { "profissao", "0" }, { "classe", "0" } });
    altera("6", [](QDialog* d) {
        auto* m = janela(d);
        // A stored 0 is shown as an empty field.
        EXPECT_EQ(m->Edit8->text(), "");
        EXPECT_EQ(m->Edit10->text(), "");
        // Leaving the empty profession and class fields must not raise a "not found" message.
        apoio::sai(m->Edit8, m->Edit2);
        m->PageControl1->setCurrentIndex(2);
        apoio::sai(m->Edit10, m->Memo1);
        EXPECT_TRUE(roteiro().caixas.empty()) << roteiro().textos().size();
        // A real code that is not found is still reported.
        m->Edit8->setText("77");
        apoio::sai(m->Edit8, m->Edit2);
        EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Código não encontrado" }));
        m->Edit8->clear();
        m->BitBtn1->click();
        EXPECT_FALSE(m->isVisible());
    });
    EXPECT_EQ(banco::linhas("select profissao, classe from membro"), QStringList({ "0|0" }));
}

TEST_F(Membros, PhotoIsShownOnLoadAndReplacedOnSave)
{
    membro("5", "MARIA");
    const QByteArray azul = jpeg(20, 30, Qt::blue);
    // Member 5 has two photos. Photo 3 is of kind 2 (green, 8×8) and photo 4 is of kind 1 (blue,
    // 20×30). Only kind 1 belongs in the window.
    banco::executa("INSERT INTO fotos (codigo, cod_tipo, tipo, imagem) VALUES (3, 5, 2, 0x"
        + jpeg(8, 8, Qt::green).toHex() + "), (4, 5, 1, 0x" + azul.toHex() + ")");
    QByteArray vermelha;
    altera("5", [&vermelha, &azul](QDialog* d) {
        auto* m = janela(d);
        // The size tells the photos apart: 20×30 is photo 4. Pixel (10,15) is its middle.
        ASSERT_EQ(m->Image1->imagem().size(), QSize(20, 30)) << "the member's photo, not another kind's";
        EXPECT_TRUE(parecida(m->Image1->imagem().pixelColor(10, 15), Qt::blue));
        // The loaded bytes equal the stored ones, so the picture was not re-encoded on load.
        EXPECT_EQ(m->Image1->bytes(), azul);
        QImage nova(30, 40, QImage::Format_RGB32);
        nova.fill(Qt::red);
        m->Image1->defineImagem(nova);
        // Keeps the bytes the window will send, to compare with the stored row.
        vermelha = m->Image1->bytes();
        m->BitBtn1->click();
    });
    // The save looks up the existing row of kind 1 and updates it by code, rather than inserting a
    // second row.
    EXPECT_EQ(ultimo("myfoto"), "select codigo from fotos where ((cod_tipo='5') and (tipo='1')) limit 0,1");
    EXPECT_TRUE(ultimo("myimgfoto").startsWith("UPDATE fotos SET imagem=0x"));
    EXPECT_TRUE(ultimo("myimgfoto").endsWith(" where codigo='4'"));
    // The kind 2 photo is left untouched.
    EXPECT_EQ(banco::linhas("select codigo, tipo from fotos order by codigo"), QStringList({ "3|2", "4|1" }));
    EXPECT_EQ(hexFoto("codigo=4"), vermelha.toHex().toUpper());

    // Reopening shows the replaced 30×40 red picture.
    altera("5", [](QDialog* d) {
        auto* m = janela(d);
        ASSERT_EQ(m->Image1->imagem().size(), QSize(30, 40));
        EXPECT_TRUE(parecida(m->Image1->imagem().pixelColor(15, 20), Qt::red));
    });
}

// ---------------------------------------------------------------------------
// Positions and attendance tabs

TEST_F(Membros, IncludingAPositionSavesANewMemberOnceAndLaterChangesAreNotLost)
{
    Telas t;
    tela::quandoAbrir<Tfrmcadmembro>("frmcadmembro", [](Tfrmcadmembro* m) {
        tela::digita(m->Edit4, "ANA");
        m->Edit5->setText("1");
        m->PageControl1->setCurrentIndex(4);
        // Before saving, the member code is 0, so the positions tab queries links for member 0.
        EXPECT_EQ(ultimo("myfuncao"),
            "select a.codigo, b.descricao from membro_funcao a left join cargo b on "
            "a.cargo=b.codigo where ( (a.membro='0')) order by b.descricao");

        // The first answer is No. The member is not saved and no link window opens.
        roteiro().responde(false);
        m->BitBtn5->click();
        ASSERT_EQ(roteiro().caixas.size(), 1u);
        EXPECT_EQ(roteiro().caixas[0].texto, "O Cadastro deve ser Gravado antes da inclusão\rDeseja Gravar Agora?");
        EXPECT_EQ(quantos("membro"), 0);
        EXPECT_EQ(tela::janelasAbertas(), QStringList({ "frmcadmembro" }));

        // Two link-window scripts are queued under the same name, one for each of the next two
        // openings. Both link position 2 to member 1.
        for (int vez = 0; vez < 2; ++vez)
            tela::quandoAbrir("frmligacargo", [](QDialog* l) {
                auto* liga = static_cast<Tfrmligacargo*>(l);
                EXPECT_EQ(liga->cdmembro->text(), "1");
                liga->Edit10->setText("2");
                liga->BitBtn1->click();
            });
        // This time the question is answered with the default, which saves the member once and
        // then opens the link window with the new code.
        m->BitBtn5->click();
        EXPECT_EQ(quantos("membro"), 1);
        // The window stays open in mode 1, showing the member's code and keeping the save button
        // enabled.
        EXPECT_TRUE(m->isVisible());
        EXPECT_EQ(m->Edit1->text(), "1");
        EXPECT_EQ(m->codcad->text(), "1");
        EXPECT_TRUE(m->BitBtn1->isEnabled());
        EXPECT_EQ(apoio::colunaGrade(m->DBGrid2, 1), "DIÁCONO");

        // A member with a code links at once; the same position twice is allowed.
        m->BitBtn5->click();
        EXPECT_EQ(roteiro().caixas.size(), 2u);
        EXPECT_EQ(apoio::colunaGrade(m->DBGrid2, 1), "DIÁCONO|DIÁCONO");

        m->PageControl1->setCurrentIndex(0);
        tela::digita(m->Edit9, "ana@x.org");
        // Saving after the links must update the existing member, not insert it again. The form is
        // then reset, so the code shows 0.
        m->BitBtn1->click();
        EXPECT_TRUE(m->isVisible());
        EXPECT_EQ(m->Edit1->text(), "0");
    });
    t.lista.incluir->click();
    // The member window opened once, and the link window twice.
    EXPECT_EQ(tela::janelasAbertas(), QStringList({ "frmcadmembro", "frmligacargo", "frmligacargo" }));
    int insercoes = 0;
    for (const QString& sql : enviados("exemysql"))
        insercoes += sql.startsWith("INSERT INTO membro ") ? 1 : 0;
    EXPECT_EQ(insercoes, 1);
    EXPECT_EQ(banco::linhas("select codigo, nome, email from membro"), QStringList({ "1|ANA|ana@x.org" }));
    EXPECT_EQ(banco::linhas("select membro, cargo from membro_funcao"), QStringList({ "1|2", "1|2" }));
    EXPECT_EQ(quantos("fotos"), 1);
    EXPECT_EQ(t.lista.windowTitle(), "Membros = 1");
}

TEST_F(Membros, PositionRemovedFromTheTabAndFromTheRegisterKeepsTheOther)
{
    membro("5", "MARIA");
    banco::insere("cargo", { { "codigo", "6" }, { "igreja", "1" }, { "descricao", "ANCIÃO" } });
    // Member 5 has links 1 (position 2) and 2 (position 6). Link 3 belongs to member 8. Deleting
    // position 6 leaves link 2 pointing at nothing.
    banco::executa("INSERT INTO membro_funcao (codigo, membro, cargo) VALUES (1, 5, 2), (2, 5, 6), (3, 8, 2)");
    banco::executa("DELETE FROM cargo WHERE codigo=6");
    altera("5", [](QDialog* d) {
        auto* m = janela(d);
        m->PageControl1->setCurrentIndex(4);
        // The grid is ordered by position name, so the nameless link comes first.
        EXPECT_EQ(apoio::colunaGrade(m->DBGrid2, 1), "|DIÁCONO") << "a deleted position is listed without a name";
        // The selected row is link 1, DIÁCONO, as the delete statement that follows shows.
        data10->myfuncao.setRecNo(1);
        roteiro().responde(false);
        // First answered No, so nothing is deleted. The second click takes the default answer and
        // deletes only the selected link.
        m->BitBtn6->click();
        EXPECT_EQ(quantos("membro_funcao"), 3);
        m->BitBtn6->click();
        EXPECT_EQ(roteiro().textos(), std::vector<QString>(2, "Deseja Cargo-Função do Membro?"));
        EXPECT_EQ(ultimo("exemysql"), "delete from membro_funcao where codigo='1'");
        EXPECT_EQ(apoio::colunaGrade(m->DBGrid2, 0), "2");
        // The window is closed without saving, and the remaining links stay as they are.
        m->BitBtn2->click();
    });
    EXPECT_EQ(banco::linhas("select codigo from membro_funcao order by codigo"), QStringList({ "2", "3" }));
}

TEST_F(Membros, AttendanceTabListsTheLastTenRollCallsNewestFirst)
{
    membro("5", "MARIA");
    // Eleven weekly roll calls starting on 2013-01-05. Odd-numbered weeks are marked F, even ones
    // P.
    for (int i = 0; i < 11; ++i) {
        const QString data = QDate(2013, 1, 5).addDays(7 * i).toString("yyyy-MM-dd");
        banco::insere("chamada_es", { { "codigo", QString::number(i + 1) }, { "datamov", data }, { "igreja", "1" } });
        banco::insere(
            "lista_es", { { "aluno", "5" }, { "chamada", QString::number(i + 1) }, { "presenca", i % 2 ? "F" : "P" } });
    }
    // Another student's presence on the latest roll call must not appear in member 5's list.
    banco::insere("lista_es", { { "aluno", "6" }, { "chamada", "11" }, { "presenca", "P" } });
    altera("5", [](QDialog* d) {
        auto* m = janela(d);
        m->PageControl1->setCurrentIndex(2);
        EXPECT_EQ(ultimo("mypresente"),
            "select a.presenca, b.datamov from lista_es a left join chamada_es b on "
            "a.chamada=b.codigo where ( (a.aluno='5')) order by b.datamov desc limit 0,10");
        // Only the newest ten are listed, newest first. i=10 is 2013-01-05 plus 70 days, which is
        // 16/03/2013. i=1 is 12/01/2013. Their marks start with i=10, 9, 8, which gives P|F|P.
        const QStringList datas = apoio::colunaGrade(m->DBGrid1, 0).split('|');
        ASSERT_EQ(datas.size(), 10);
        EXPECT_EQ(datas.first(), "16/03/2013");
        EXPECT_EQ(datas.last(), "12/01/2013");
        EXPECT_TRUE(apoio::colunaGrade(m->DBGrid1, 1).startsWith("P|F|P"));
    });
}

// ---------------------------------------------------------------------------
// Browse window

TEST_F(Membros, InactivationAsksWithTheNameAndTodosListsBoth)
{
    membro("1", "ANA");
    membro("2", "BRUNO");
    Telas t;
    ASSERT_EQ(apoio::colunaGrade(t.lista.DBGrid1, 1), "ANA|BRUNO");
    auto* menu = t.lista.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QStringList itens;
    // Each menu entry is read as its text followed by its shortcut, so "Inativar MembroF4" carries
    // F4.
    for (const QAction* a : menu->actions())
        itens << a->text() + a->shortcut().toString();
    EXPECT_EQ(itens, QStringList({ "Inativar MembroF4", "Exportar Fotos", "Sair" }));
    // Selects the second row, BRUNO. The question quotes the name after a \r.
    data10->mytudo.setRecNo(1);
    apoio::ativa(&t.lista);
    t.lista.DBGrid1->setFocus();
    roteiro().responde(false);
    tela::tecla(t.lista.DBGrid1, Qt::Key_F4);
    ASSERT_EQ(roteiro().caixas.size(), 1u);
    EXPECT_EQ(roteiro().caixas[0].titulo, "Atenção");
    EXPECT_EQ(roteiro().caixas[0].texto, "Deseja Inativar o Membro?\rBRUNO");
    EXPECT_TRUE(enviados("exemysql").isEmpty());

    // The second F4 takes the default answer. The member is marked inactive and drops out of the
    // list of active members.
    tela::tecla(t.lista.DBGrid1, Qt::Key_F4);
    EXPECT_EQ(enviados("exemysql"), QStringList({ "UPDATE membro SET ativo='N' where codigo='2'" }));
    EXPECT_EQ(apoio::colunaGrade(t.lista.DBGrid1, 1), "ANA");
    EXPECT_EQ(t.lista.windowTitle(), "Membros = 1");

    // Option a3 lists active and inactive members together. Option a2 lists only the inactive
    // ones.
    t.lista.a3->click();
    t.lista.BitBtn1->click();
    EXPECT_EQ(apoio::colunaGrade(t.lista.DBGrid1, 1), "ANA|BRUNO");
    t.lista.a2->click();
    t.lista.BitBtn1->click();
    EXPECT_EQ(apoio::colunaGrade(t.lista.DBGrid1, 1), "BRUNO");

    // Nothing listed: the question is still asked and nothing changes.
    tela::digita(t.lista.Edit2, "NINGUÉM");
    t.lista.BitBtn1->click();
    data10->mysqldata.registro().clear();
    apoio::ativa(&t.lista);
    tela::tecla(t.lista.DBGrid1, Qt::Key_F4);
    EXPECT_EQ(roteiro().textos().back(), "Deseja Inativar o Membro?\r");
    EXPECT_TRUE(enviados("exemysql").isEmpty());
}

TEST_F(Membros, DeletingAMemberLeavesItsPositionsAndPhoto)
{
    membro("1", "ANA");
    // A position link and a photo for member 1. The delete leaves both in place.
    banco::executa("INSERT INTO membro_funcao (membro, cargo) VALUES (1, 2)");
    banco::executa("INSERT INTO fotos (cod_tipo, tipo, imagem) VALUES (1, 1, 0x" + jpeg(4, 4, Qt::gray).toHex() + ")");
    Telas t;
    t.lista.excluir->click();
    // Deleting asks once and then removes only the member row.
    EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Deseja excluir o Membro?" }));
    EXPECT_EQ(enviados("exemysql"), QStringList({ "delete from membro where codigo='1'" }));
    EXPECT_EQ(quantos("membro"), 0);
    EXPECT_EQ(quantos("membro_funcao"), 1);
    EXPECT_EQ(quantos("fotos"), 1);
    EXPECT_EQ(t.lista.windowTitle(), "Membros = 0");
}

// ---------------------------------------------------------------------------
// A secretary's road through the menu items, on the demo congregation

class Percurso : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // Loads the demo congregation and points the program folder at the assets, as the member
        // tests do.
        banco::carregaDemo();
        definePastaPrograma(kPastaRetrato);
    }
};

TEST_F(Percurso, FamilyThenMemberWithProfessionAndPositionFoundChangedInactivatedAndPrinted)
{
    // The family list script runs when abreFamilias opens it. It adds a family through the edit
    // window and then finds it by searching.
    tela::quandoAbrir<JanelaLista>("frmfamilia", [](JanelaLista* lista) {
        tela::quandoAbrir("frmcadfamilia", [](QDialog* c) {
            auto* f = static_cast<Tfrmcadfamilia*>(c);
            tela::digita(f->Edit4, "família teste nova");
            tela::digita(f->Edit2, "rua nova, 10");
            // Save first, then close, since the family edit window stays open after saving.
            f->BitBtn1->click();
            f->BitBtn2->click();
        });
        lista->incluir->click();
        tela::digita(lista->Edit2, "TESTE");
        lista->BitBtn1->click();
        EXPECT_EQ(lista->windowTitle(), "Famílias = 1");
    });
    abreFamilias(nullptr);
    const QString familia = banco::valor("select codigo from familia where descricao='FAMÍLIA TESTE NOVA'");
    ASSERT_FALSE(familia.isEmpty());
    // The new family takes its district and city from the signed-in church.
    EXPECT_EQ(banco::valor("select concat(bairro,'/',cidade) from familia where codigo=" + familia), "CENTRO/CAMPINAS")
        << "the signed-in church's district and city";

    tela::quandoAbrir<Tfrmmembro>("frmmembro", [&familia](Tfrmmembro* lista) {
        tela::quandoAbrir("frmcadmembro", [&familia](QDialog* c) {
            auto* m = janela(c);
            tela::digita(m->Edit4, "novo membro");
            // Letters in the code fields open the lookups filtered by them.
            tela::quandoAbrir("frmlocfamilia", [](QDialog* l) {
                EXPECT_EQ(apoio::colunaGrade(static_cast<JanelaFiltro*>(l)->DBGrid1, 1), "FAMÍLIA TESTE NOVA");
            });
            tela::digita(m->Edit5, "TESTE");
            // The first exit swaps the letters for the family's code. The second exit fills in the
            // name beside it.
            apoio::sai(m->Edit5, m->MaskEdit1);
            EXPECT_EQ(m->Edit5->text(), familia);
            apoio::sai(m->Edit5, m->MaskEdit1);
            EXPECT_EQ(m->Edit6->text(), "FAMÍLIA TESTE NOVA");
            tela::digita(m->Edit8, "PEDR");
            // "PEDR" is resolved the same way, in two exits, to PEDREIRO. It is stored as
            // profession 4.
            apoio::sai(m->Edit8, m->Edit2);
            apoio::sai(m->Edit8, m->Edit2);
            EXPECT_EQ(m->Edit7->text(), "PEDREIRO");

            m->PageControl1->setCurrentIndex(4);
            tela::quandoAbrir("frmligacargo", [](QDialog* l) {
                auto* liga = static_cast<Tfrmligacargo*>(l);
                liga->Edit10->setText("2");
                apoio::sai(liga->Edit10, liga->BitBtn1);
                EXPECT_EQ(liga->Edit11->text(), "DIÁCONO");
                liga->BitBtn1->click();
            });
            // A member with no code is saved first on the default answer, and then position 2 is
            // linked.
            m->BitBtn5->click();
            EXPECT_EQ(apoio::colunaGrade(m->DBGrid2, 1), "DIÁCONO");
            // Closes the edit window. The member was already saved by the position step.
            m->BitBtn2->click();
        });
        lista->incluir->click();

        tela::digita(lista->Edit2, "NOVO MEMBRO");
        lista->BitBtn1->click();
        ASSERT_EQ(lista->windowTitle(), "Membros = 1");
        tela::quandoAbrir("frmcadmembro", [](QDialog* c) {
            auto* m = janela(c);
            EXPECT_EQ(m->Edit7->text(), "PEDREIRO");
            // The phone mask is cleared and filled from its first position before typing.
            m->MaskEdit1->clear();
            m->MaskEdit1->setCursorPosition(0);
            tela::digita(m->MaskEdit1, "4499001122");
            m->BitBtn1->click();
        });
        lista->editar->click();
        // Column 4 of the list shows the new phone after the save.
        EXPECT_EQ(apoio::colunaGrade(lista->DBGrid1, 4), "(44)9900-1122");
        // Called directly, to inactivate the selected member.
        lista->InativarMembroClick();
        EXPECT_EQ(lista->windowTitle(), "Membros = 0");
    });
    abreMembros(nullptr);

    // The report lists the inactive member with the new family's name.
    abreRelatorioMembros(nullptr);
    EXPECT_EQ(tela::janelasAbertas().last(), "VisualizaRelatorio");
    ASSERT_TRUE(data10->myimp.locate("nome", "NOVO MEMBRO", false, false));
    EXPECT_EQ(data10->myimp.texto("ativo"), "N");
    EXPECT_EQ(data10->myimp.texto("nfamilia"), "FAMÍLIA TESTE NOVA");

    // Checks the stored family, profession 4, the new phone and the inactive flag together.
    EXPECT_EQ(banco::linhas("select familia, profissao, celular, ativo from membro where nome='NOVO MEMBRO'"),
        QStringList({ familia + "|4|(44)9900-1122|N" }));
    EXPECT_EQ(banco::valor("select count(*) from membro_funcao f join membro m on f.membro=m.codigo where "
                           "m.nome='NOVO MEMBRO' and f.cargo=2"),
        "1");
    EXPECT_EQ(quantos("fotos"), 1);
    EXPECT_TRUE(roteiro().erros().empty());
}

} // namespace
