#pragma once
// One-line value files: settings, counters, the farm sheet, the first-run flag, the hand-over file.
// Values separated by commas, texts between double quotes, the line ended by CR LF.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace FichierLigne {
struct Valeur {
    enum Genre { Nombre, Texte, Vide };
    Genre genre = Vide;
    double nombre = 0;
    QString texte;

    static Valeur N(double v) { return {Nombre, v, {}}; }
    static Valeur T(const QString& t) { return {Texte, 0, t}; }
    static Valeur V() { return {}; }
};

// The line as written: numbers in plain decimal, texts between double quotes (a double quote inside
// a text becomes an apostrophe, so that the line always reads back whole), empty values as nothing.
QByteArray ligne(const std::vector<Valeur>& valeurs);
// Replaces the file whole with that one line (through a temporary file).
bool ecrit(const QString& relatif, const std::vector<Valeur>& valeurs);

// Reads `nombre` values in order, each as its text (a quoted value without its quotes); the caller
// takes numbers with Conversions::Val. Fails when the file is missing or ends before them.
std::optional<QStringList> lit(const QString& relatif, int nombre);
// The values that the file holds, up to `nombre` (fewer, or none, when it is short or missing).
QStringList litCeQuiExiste(const QString& relatif, int nombre);
// The same rule over a content already in memory.
std::optional<QStringList> litContenu(const QByteArray& contenu, int nombre);
}  // namespace FichierLigne

// Counter files: one whole number, the last record used in the companion record file.
namespace Compteur {
// The number held, or nothing when the file is missing or holds no value or a text that does not
// begin with a number. A number past an int's range reads as the nearest int.
std::optional<int> lit(const QString& relatif);
// The number held, 0 when the file is missing or unreadable. Readers of a record file take their
// count from FichierCompteOps::lisibles, appends check FichierCompteOps::prepareAjout.
int litOuZero(const QString& relatif);
bool ecrit(const QString& relatif, int valeur);
}  // namespace Compteur
