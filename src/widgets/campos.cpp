/*
 * Helpers that attach behaviour to Qt widgets, mostly through small QObject helpers parented to
 * the widget or to the application so that they live as long as it. They include a case converter
 * hooked to textChanged, one application-wide filter that turns Enter into a focus move or a
 * button press, and a per-field filter that passes the focus on. The rest are small setters and
 * readers for masked edits, nested tabs and SIM/NÃO combo boxes; masked text is routed through
 * CampoTelefone when the edit is one.
 */
#include "widgets/campos.h"

#include "widgets/campo_telefone.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Owned by the edit it watches, so it is deleted along with it.
class Caixa : public QObject {
public:
    Caixa(QLineEdit* edit, bool maiusculo)
        : QObject(edit)
        , m_maiusculo(maiusculo)
    {
        QObject::connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString& t) {
            const QString convertido = m_maiusculo ? t.toUpper() : t.toLower();
            if (convertido != t) {
                // The cursor is put back after setText, clamped to the new length because a case
                // change can alter the length of the text.
                const int pos = edit->cursorPosition();
                const QSignalBlocker bloqueio(edit);
                edit->setText(convertido);
                edit->setCursorPosition(std::min(pos, static_cast<int>(convertido.size())));
                // Listeners of textChanged see the converted text.
                emit edit->textChanged(convertido);
            }
        });
    }

private:
    bool m_maiusculo;
};

class EnterAvanca : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // Only Return or Enter with no modifier, or with just the keypad modifier, is handled; any
        // other combination passes through.
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || (k->modifiers() & ~Qt::KeypadModifier))
            return false;
        QWidget* w = qobject_cast<QWidget*>(alvo);
        if (!w)
            return false;
        // A button reached with Tab takes Enter. Windows turn "autoDefault" off so
        // that Enter in a list or tree does not press a button nobody chose; such a
        // button ignores Enter itself, and the window would press its default
        // button (or nothing) instead of the one holding the focus.
        if (auto* botao = qobject_cast<QAbstractButton*>(w)) {
            auto* comum = qobject_cast<QPushButton*>(botao);
            const bool pressionaSozinho = comum && (comum->autoDefault() || comum->isDefault());
            const bool botaoDeComando = comum || qobject_cast<QToolButton*>(botao);
            // Buttons that handle Enter themselves, buttons that are not push or tool buttons
            // (check boxes, radio buttons) and disabled buttons are left to Qt.
            if (!botaoDeComando || pressionaSozinho || !botao->isEnabled())
                return false;
            botao->click();
            return true;
        }
        // The inner line edit of a spin box has the spin box as its parent, so Enter typed there
        // counts as being in a field.
        const bool campo = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)
            || qobject_cast<QAbstractSpinBox*>(w)
            || (w->parentWidget() && qobject_cast<QAbstractSpinBox*>(w->parentWidget()));
        if (!campo)
            return false;
        QWidget* janela = w->window();
        QWidget* atual = w;
        // Move to the next control that can take the focus.
        for (int i = 0; i < 200; ++i) {
            atual = atual->nextInFocusChain();
            if (!atual || atual == w)
                break;
            if (atual->window() == janela && atual->isVisibleTo(janela) && atual->isEnabled()
                && (atual->focusPolicy() & Qt::TabFocus)) {
                // Reached from the keyboard, the control shows its focus as after Tab
                // (Qt marks the window only for the Tab key itself).
                janela->setAttribute(Qt::WA_KeyboardFocusChange);
                atual->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        return true;
    }
};

class SemFoco : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn) {
            auto* w = static_cast<QWidget*>(alvo);
            // The move is queued so that it runs after Qt finishes delivering the focus-in. The
            // event is not consumed, so the field holds the focus briefly first.
            QMetaObject::invokeMethod(
                w, [w] { w->nextInFocusChain()->setFocus(Qt::TabFocusReason); }, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void forcaMaiusculo(QLineEdit* edit)
{
    new Caixa(edit, true);
}
void forcaMinusculo(QLineEdit* edit)
{
    new Caixa(edit, false);
}

void enterAvanca(QWidget*)
{
    // One filter for the whole program: the rule holds in every window.
    static EnterAvanca* filtro = nullptr;
    // Without a running application nothing is installed, and a later call can still install the
    // filter.
    if (!filtro && qApp) {
        filtro = new EnterAvanca(qApp);
        qApp->installEventFilter(filtro);
    }
}

void copiatexto(const QString& texto)
{
    // Does nothing when the running application is not a GUI one.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        app->clipboard()->setText(texto);
}

void focaCampo(QWidget* campo)
{
    if (!campo)
        return;
    // Walks from the field up to its window. Each ancestor whose parent is the inner
    // QStackedWidget of a QTabWidget is a tab page and is made current, so every level of nested
    // tabs is brought forward.
    for (QWidget* w = campo; w && !w->isWindow(); w = w->parentWidget()) {
        auto* pilha = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (auto* abas = pilha ? qobject_cast<QTabWidget*>(pilha->parentWidget()) : nullptr)
            abas->setCurrentWidget(w);
    }
    campo->setFocus();
}

void campoDeCodigo(QLineEdit* edit)
{
    static const QColor amareloClaro(255, 255, 223);
    edit->setReadOnly(true);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, amareloClaro);
    edit->setPalette(p);
    naoRecebeFoco(edit);
}

void naoRecebeFoco(QLineEdit* edit)
{
    edit->installEventFilter(new SemFoco(edit));
}

QString textoMascara(const QLineEdit* edit)
{
    if (edit->inputMask().isEmpty())
        return edit->text();
    // displayText() shows the blank character where nothing was typed.
    return edit->displayText();
}

void defineTextoMascara(QLineEdit* edit, const QString& texto)
{
    if (auto* telefone = qobject_cast<CampoTelefone*>(edit))
        telefone->defineTelefone(texto);
    else
        edit->setText(texto);
}

void preencheSimNao(QComboBox* combo)
{
    combo->clear();
    combo->addItems({ QStringLiteral("SIM"), QStringLiteral("NÃO") });
    combo->setCurrentIndex(0);
}

QString letraSimNao(const QComboBox* combo)
{
    // With no item selected the result is empty; otherwise it is the first letter of the item, "S"
    // or "N" for the list above.
    const QString t = combo->currentIndex() >= 0 ? combo->currentText() : QString();
    return t.left(1);
}

void carregaPorLetra(QComboBox* combo, const QString& valor)
{
    // Cleared first so that an empty or unmatched value leaves no selection; the first item whose
    // first letter matches is chosen.
    combo->setCurrentIndex(-1);
    const QString letra = valor.left(1);
    if (letra.isEmpty())
        return;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).left(1) == letra) {
            combo->setCurrentIndex(i);
            return;
        }
}

void carregaPorTexto(QComboBox* combo, const QString& valor)
{
    // findText gives -1 when the text is absent, which clears the selection.
    combo->setCurrentIndex(combo->findText(valor, Qt::MatchExactly));
}
