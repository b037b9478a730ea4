// The keyboard in every window: Enter in a field moves on to the next control,
// a button reached from the keyboard shows its focus and takes Enter.
#include <functional>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include "app/menu.h"
#include "app/mudasenha.h"
#include "app/nivel.h"
#include "reports/visualiza.h"
#include "secretaria/cargo.h"
#include "support/fixture.h"
#include "widgets/dialogos.h"

namespace {

/// Whether the button is painted as holding the keyboard focus.
bool mostraFoco(QPushButton* botao)
{
    QStyleOptionButton opcao;
    opcao.initFrom(botao);
    return (opcao.state & QStyle::State_HasFocus) && (opcao.state & QStyle::State_KeyboardFocusChange);
}

/// Presses Tab in the window until alvo has the focus; false when it never does.
bool tabAte(QWidget* janela, QWidget* alvo)
{
    for (int i = 0; i < 40 && !alvo->hasFocus(); ++i) {
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco ? foco : janela, Qt::Key_Tab);
        tela::processa();
    }
    return alvo->hasFocus();
}

class Teclado : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        banco::executa("INSERT INTO nivel (codigo, igreja, descricao, nivel) VALUES (1, 1, 'SUPERVISOR', '')");
        montaMenu(&m_menu);
    }
    void mostra(QDialog* janela)
    {
        janela->show();
        QApplication::setActiveWindow(janela);
        tela::processa();
    }
    QMenuBar m_menu;
};

// Windows that keep Enter away from their buttons while a list or a tree has it.
TEST_F(Teclado, ButtonReachedWithTabShowsFocusAndTakesEnter)
{
    struct Caso {
        const char* janela;
        std::function<std::unique_ptr<QDialog>()> cria;
        const char* botao;
    };
    rel::Paginas paginas;
    paginas.paginas.resize(2);
    Tfrmcadnivel cadNivel(&m_menu);
    const std::vector<Caso> casos = {
        { "Mudar Senha", [] { return std::make_unique<Tfrmmudasenha>(); }, "BitBtn2" },
        { "cargo do membro", [] { return std::make_unique<Tfrmligacargo>(); }, "BitBtn2" },
        { "níveis", [&] { return std::make_unique<Tfrmnivel>(&cadNivel); }, "sair" },
        { "nível", [&] { return std::make_unique<Tfrmcadnivel>(&m_menu); }, "BitBtn2" },
        { "visualização", [&] { return std::make_unique<rel::VisualizaRelatorio>(paginas); }, "btnFechar" },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.janela);
        std::unique_ptr<QDialog> janela = caso.cria();
        mostra(janela.get());
        auto* botao = tela::acha<QPushButton>(janela.get(), caso.botao);
        ASSERT_NE(botao, nullptr);
        const QImage semFoco = botao->grab().toImage();
        ASSERT_TRUE(tabAte(janela.get(), botao));
        EXPECT_TRUE(mostraFoco(botao));
        EXPECT_NE(botao->grab().toImage(), semFoco) << "the focus is drawn";
        QSignalSpy cliques(botao, &QPushButton::clicked);
        QTest::keyClick(botao, Qt::Key_Return);
        EXPECT_EQ(cliques.count(), 1);
        EXPECT_FALSE(janela->isVisible()) << "the button's own action ran";
    }
}

TEST_F(Teclado, EnterInAFieldStillMovesOnAndTheButtonReachedShowsItsFocus)
{
    Tfrmmudasenha janela;
    mostra(&janela);
    ASSERT_TRUE(janela.Edit2->hasFocus());
    for (QLineEdit* proximo : { janela.Edit3, janela.Edit4 }) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(proximo->hasFocus());
    }
    EXPECT_TRUE(janela.isVisible());
    QTest::keyClick(janela.Edit4, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(janela.BitBtn1->hasFocus());
    EXPECT_TRUE(mostraFoco(janela.BitBtn1));
    // Enter on "&Gravar" saves: the empty fields are refused.
    QTest::keyClick(janela.BitBtn1, Qt::Key_Return);
    EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Campo Obrigatório" });
}

/// Runs faz on the next box of type Caixa that a modal loop shows.
template <class Caixa> void naProxima(std::function<void(Caixa*)> faz)
{
    auto* espera = new QTimer;
    espera->setInterval(10);
    QObject::connect(espera, &QTimer::timeout, [espera, faz] {
        auto* caixa = qobject_cast<Caixa*>(QApplication::activeModalWidget());
        if (!caixa || !caixa->isVisible())
            return;
        espera->stop();
        espera->deleteLater();
        faz(caixa);
    });
    espera->start();
}

// The real boxes: Enter on a question that discards answers "Não"; an answer
// begun by a digit goes on from it, and a refused one keeps its box open.
TEST_F(Teclado, EnterOnTheBoxesOfTheRollCall)
{
    InteracaoJanelas caixas;
    for (const auto padrao : { Interacao::Padrao::Sim, Interacao::Padrao::Nao }) {
        naProxima<QMessageBox>([](QMessageBox* m) { QTest::keyClick(m, Qt::Key_Return); });
        EXPECT_EQ(
            caixas.perguntaSimNao("Atenção", "Deseja SAIR sem Gravar?", padrao), padrao == Interacao::Padrao::Sim);
    }

    Interacao::OpcoesEntrada opcoes;
    opcoes.continua = true;
    opcoes.confere = [](const QString& t) { return t == "75x" ? QStringLiteral("Valor inválido") : QString(); };
    QStringList avisos;
    bool abertaDepoisDoAviso = false;
    naProxima<QInputDialog>([&](QInputDialog* d) {
        auto* campo = d->findChild<QLineEdit*>();
        QTest::keyClicks(campo, "5x");
        naProxima<QMessageBox>([&](QMessageBox* m) {
            avisos << m->text();
            QTest::keyClick(m, Qt::Key_Return);
        });
        QTest::keyClick(d, Qt::Key_Return);
        abertaDepoisDoAviso = d->isVisible();
        QTest::keyClick(campo, Qt::Key_Backspace);
        QTest::keyClick(d, Qt::Key_Return);
    });
    QString valor = "7";
    EXPECT_TRUE(caixas.entrada("Apontamento 04/04/15", "Estudou a lição?", valor, opcoes));
    EXPECT_EQ(valor, "75");
    EXPECT_EQ(avisos, QStringList { "Valor inválido" });
    EXPECT_TRUE(abertaDepoisDoAviso);
}

} // namespace
