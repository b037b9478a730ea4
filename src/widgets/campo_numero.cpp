/*
 * Number fields that filter typed characters with a validator, show values in a display form with
 * thousands dots and a decimal comma, and write them for SQL with a dot and fixed decimals. Text
 * is parsed by valornumero and shown by formataNumero. When parsing throws EntradaInvalida,
 * formaNumero keeps the text as it was, formatado and defineValor fall back to 0, and valorSql
 * lets the exception escape. Leaving an editable field reformats it.
 */
#include "widgets/campo_numero.h"

#include <cmath>

#include <QKeyEvent>
#include <QValidator>

#include "data/erro.h"
#include "data/texto.h"

namespace {

/// Integer digits a number field takes: every value fits the database's
/// whole-number and money columns.
constexpr int kMaxDigitos = 9;

/// Digits, dots before the comma, one comma with up to `decimais` digits after
/// it (three in a whole-number field, shown rounded), a leading minus.
class ValidaNumero : public QValidator {
public:
    ValidaNumero(int decimais, QObject* pai)
        : QValidator(pai)
        , m_decimais(decimais == 0 ? 3 : decimais)
    {
    }
    State validate(QString& texto, int& /*posicao*/) const override
    {
        int inteiros = 0, decimais = 0;
        bool virgula = false;
        // Dots before the comma are skipped without checking where they fall, and only digits are
        // counted, so "1.2.3" has three integer digits. A minus anywhere but first, a dot after
        // the comma or a second comma makes the text Invalid.
        for (qsizetype i = 0; i < texto.size(); ++i) {
            const QChar c = texto.at(i);
            if (c == QLatin1Char('-') && i == 0)
                continue;
            if (c.unicode() >= '0' && c.unicode() <= '9')
                ++(virgula ? decimais : inteiros);
            else if (c == QLatin1Char('.') && !virgula)
                continue;
            else if (c == QLatin1Char(',') && !virgula)
                virgula = true;
            else
                return Invalid;
        }
        // Intermediate is never returned: an empty text or a lone "-" counts no digits and is
        // Acceptable.
        return inteiros > kMaxDigitos || decimais > m_decimais ? Invalid : Acceptable;
    }

private:
    int m_decimais;
};

} // namespace

QString formaNumero(const QString& lido, const QString& mascara)
{
    if (apara(lido).isEmpty())
        return lido;
    try {
        return formataNumero(valornumero(lido), mascara);
    } catch (const EntradaInvalida&) {
        return lido;
    }
}

CampoNumero::CampoNumero(int decimais, QWidget* parent)
    : QLineEdit(parent)
    , m_decimais(decimais)
{
    setValidator(new ValidaNumero(decimais, this));
}

QString CampoNumero::formatado() const
{
    const QString& mascara = m_decimais == 0 ? kFormatoInteiro : kFormatoDinheiro;
    try {
        return formataNumero(valornumero(text()), mascara);
    } catch (const EntradaInvalida&) {
        return formataNumero(0, mascara);
    }
}

QString CampoNumero::valorSql() const
{
    const double v = valornumero(text());
    const double escala = std::pow(10.0, m_decimais);
    const double arredondado = std::round(v * escala) / escala;
    // With 2 decimals, -0.004 scales to -0.4 and rounds to -0.0, which compares equal to 0.0 and
    // is written as "0.00" rather than "-0.00".
    return QString::number(arredondado == 0.0 ? 0.0 : arredondado, 'f', m_decimais);
}

void CampoNumero::defineValor(const QString& lido)
{
    double v = 0;
    try {
        v = valornumero(lido);
    } catch (const EntradaInvalida&) {
        // Nothing readable shows 0.
    }
    setText(formataNumero(v, m_decimais == 0 ? kFormatoInteiro : kFormatoDinheiro));
}

void CampoNumero::formata()
{
    const QString t = formatado();
    if (t != text())
        setText(t);
}

void CampoNumero::keyPressEvent(QKeyEvent* evento)
{
    if (!isReadOnly() && (evento->key() == Qt::Key_Comma || evento->key() == Qt::Key_Period)) {
        // Whatever the keyboard's separator, the decimal comma (the validator refuses a second one).
        insert(QStringLiteral(","));
        evento->accept();
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

void CampoNumero::focusOutEvent(QFocusEvent* evento)
{
    // A read-only field is left as code set it.
    if (!isReadOnly())
        formata();
    QLineEdit::focusOutEvent(evento);
}
