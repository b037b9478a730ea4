#pragma once

#include <QString>

#include "forms/janela_lista.h"
#include "forms/registro.h"

/// The Bible instructors: active members of the church marked as
/// instructors (membro.instrutor = "SIM"). There is no edit window: a
/// member's data belong to the member register.
const Cadastro& cadastroInstrutor();

/// The statement that marks ("SIM") or unmarks ("NÃO") a member of the church as an instructor.
QString sqlMarcaInstrutor(const QString& codigo, const QString& igreja, bool instrutor);

/// "Ministério Visitação - Instrutor Bíblico": the list with "&Incluir" (a
/// member picked in the member lookup) and "&Retirar".
class Tfrminstrutor : public JanelaLista {
    Q_OBJECT
public:
    explicit Tfrminstrutor(QWidget* parent = nullptr);

    void incluirClick() override;
    void editarClick() override { }
    /// "&Retirar".
    void excluirClick() override;

    QPushButton* retirar = nullptr;
};

/// Picks an instructor for the pair window's instructor code fields.
class Tfrmlocinstrutor : public ProcuraDe<cadastroInstrutor> {
    using ProcuraDe::ProcuraDe;
};

/// An instructor code field of the pair window: the name read only for an
/// active instructor of the church ("Código não Encontrado" otherwise), the
/// instructor lookup on F2, and the pair check once a code is found.
ConfigCampoCodigo campoInstrutor();
