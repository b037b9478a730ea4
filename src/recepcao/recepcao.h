#pragma once

#include <vector>

#include <QStringList>

#include "forms/registro.h"

class QWidget;

// What the main menu opens at the reception. Each window is created when its
// item is chosen, shown modally and destroyed when it closes.

/// The registers of the reception: visits, request kinds and friends, with
/// the menu items that open them.
const std::vector<Registro>& registrosRecepcao();

/// "Amigos" (under "Recepção" and under "Min.Pessoal").
void abreAmigos(QWidget* pai);
/// "Min.Pessoal" → "Solicitações Amigos - Membros".
void abreSolicitaJa(QWidget* pai);
/// "Pastoral" → "Registro de Visita" (tag 1) and "Min.Pessoal" → "Registro de Visitação" (tag 2).
void abreVisitacao(QWidget* pai, int tag);
/// The follow-up of requests, tag 0 (every kind) to 5: "Coordenação de
/// Interessados", "Oração Intercessora", "Solicitação de Visita", the two
/// Bible-study requests and "Solicitação de Atendimento".
/// The menu items that open the follow-up of requests (one per tag).
const QStringList& itensAcompanhamento();
void abreAcompanhamento(QWidget* pai, int tag);
/// "Recepção" → "Relatório": the visitors report of a period.
void abreRelatorioVisitantes(QWidget* pai);
