#pragma once
// A duration, a withdrawal, a head count or a weight below zero, whatever way it reached its box (a
// value loaded from a file, a box set by another window): never saved. A withdrawal of -28 days
// would end before its treatment, a gestation of -14 days put the farrowing before the service.
#include <QString>
#include <initializer_list>

class QLineEdit;

namespace NombreNegatif {
inline const QString Refus =
    QStringLiteral("Une durée, une rémanence, un effectif ou un poids ne peut pas être négatif\rEnregistrement impossible");

// Whether the number a text reads as is below zero.
bool porte(const QString& texte);

// The first box of `boites` (null ones passed over) whose number is below zero: a beep, the message
// `Refus` (critical, OK), the focus in that box; true then, and the save stops.
bool refuse(std::initializer_list<QLineEdit*> boites);
}  // namespace NombreNegatif
