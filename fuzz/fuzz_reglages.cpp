// The one-line settings files: the display settings, the plan switches, the reproduction values,
// the registers' column switches, the farm sheet and the hand-over file. The input's first byte
// chooses the file, the rest is its content. What a reader takes, written back, reads back the same.
#include <cmath>

#include "Commun.h"
#include "store/Conversions.h"
#include "store/FicheCourAnimal.h"
#include "store/FicheExploitation.h"
#include "store/FichierLigne.h"
#include "store/ParametresLogiciel.h"

namespace {
// A text as a one-line file writes it: double quotes become apostrophes.
QString ecrite(QString t) { return t.replace(u'"', u'\''); }

QStringList ecrites(const QStringList& textes) {
    QStringList r;
    for (const QString& t : textes) r << ecrite(t);
    return r;
}

// The display settings: nine items whatever the file holds; once written, written again the same.
void affichages(const QByteArray& contenu) {
    Fuzz::ecrit(ParametresAffichage::Fichier, contenu);
    const ParametresAffichage lus = ParametresAffichage::lit();
    Fuzz::verifie(lus.valeurs.size() == ParametresAffichage::NombreValeurs, "nine display items");
    (void)lus.LongueurNumNational();
    (void)lus.DestinationDefaut();
    (void)lus.RaceDefaut();
    for (const QString& v : lus.valeurs)
        if (!std::isfinite(Conversions::Val(v))) return;
    Fuzz::verifie(enregistreParametres(lus, ParametresPlans::lit()).ok(), "the display settings are written");
    const QByteArray premiere = Fichiers::litTout(ParametresAffichage::Fichier);
    Fuzz::verifie(enregistreParametres(ParametresAffichage::lit(), ParametresPlans::lit()).ok() &&
                      Fichiers::litTout(ParametresAffichage::Fichier) == premiere,
                  "the display settings read back as written");
}

void plans(const QByteArray& contenu) {
    Fuzz::ecrit(ParametresPlans::Fichier, contenu);
    Fuzz::ecrit(ParametresReproduction::Fichier, contenu);
    const ParametresPlans p = ParametresPlans::lit();
    (void)ParametresReproduction::lit();
    if (!std::isfinite(p.PlanGestationActif) || !std::isfinite(p.PlanSanitaireActif) || !std::isfinite(p.PlanProductionActif)) return;
    Fuzz::verifie(enregistreParametres(ParametresAffichage::lit(), p).ok(), "the plan switches are written");
    const ParametresPlans relus = ParametresPlans::lit();
    Fuzz::verifie(Conversions::Nombre(relus.PlanGestationActif) == Conversions::Nombre(p.PlanGestationActif) &&
                      Conversions::Nombre(relus.PlanSanitaireActif) == Conversions::Nombre(p.PlanSanitaireActif) &&
                      Conversions::Nombre(relus.PlanProductionActif) == Conversions::Nombre(p.PlanProductionActif),
                  "the plan switches read back as written");
}

// A register's column switches, as its grid takes them: whole numbers, as many as the file holds up
// to the register's count, a switch the file lacks showing its column. Written back whole, they
// read back the same.
void colonnes(const QByteArray& contenu, uint8_t choix) {
    static constexpr int Nombres[] = {35, 34, 16, 18, 18};
    const int nombre = Nombres[choix % std::size(Nombres)];
    const QString fichier = QStringLiteral("\\Propos\\Paramètres\\Colonnes.fic");
    Fuzz::ecrit(fichier, contenu);
    const QStringList lues = FichierLigne::litCeQuiExiste(fichier, nombre);
    Fuzz::verifie(lues.size() <= nombre, "no more switches than the register has");
    std::vector<FichierLigne::Valeur> ligne(size_t(nombre), FichierLigne::Valeur::N(1));
    for (qsizetype i = 0; i < lues.size(); ++i)
        ligne[size_t(i)] = FichierLigne::Valeur::N(Conversions::Sature<int>(Conversions::Arrondi(Conversions::Val(lues[i]))));
    Fuzz::verifie(FichierLigne::ecrit(fichier, ligne), "the switches are written");
    const QStringList relues = FichierLigne::litCeQuiExiste(fichier, nombre);
    Fuzz::verifie(relues.size() == nombre, "every switch reads back");
    for (int i = 0; i < nombre; ++i) Fuzz::verifie(Conversions::Val(relues[i]) == ligne[size_t(i)].nombre, "each switch reads back");
}

// The farm sheet: nineteen items; saved, it reads back the same.
void exploitation(const QByteArray& contenu) {
    Fuzz::ecrit(Exploitation::Fichier, contenu);
    const QStringList items = Exploitation::lit();
    Fuzz::verifie(items.size() == Exploitation::NombreItems, "nineteen farm items");
    (void)Exploitation::suffixeTitre(items);
    (void)Exploitation::enteteImpression(items);
    Fuzz::verifie(Exploitation::ecrit(items), "the farm sheet is written");
    Fuzz::verifie(Exploitation::lit() == ecrites(items), "the farm sheet reads back as saved");
}

// The hand-over file: five values or nothing; written, they read back the same.
void courAnimal(const QByteArray& contenu) {
    Fuzz::ecrit(FicheCourAnimal::Fichier, contenu);
    const auto lu = FicheCourAnimal::lit();
    if (!lu) return;
    Fuzz::verifie(lu->ecrit(), "the hand-over file is written");
    const auto relu = FicheCourAnimal::lit();
    Fuzz::verifie(relu.has_value(), "the hand-over file reads back");
    const QStringList avant{lu->NumFiche, lu->NumIdentification, lu->Bande, lu->Nom, lu->Complement};
    const QStringList apres{relu->NumFiche, relu->NumIdentification, relu->Bande, relu->Nom, relu->Complement};
    Fuzz::verifie(apres == ecrites(avant), "the hand-over values read back as written");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::dossierTravail();
    for (const char* d : {"\\Propos\\Paramètres", "\\Propos\\Sanitaire", "\\Propos\\Animaux"}) Fichiers::creeDossier(QString::fromUtf8(d));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n) {
    if (n == 0) return 0;
    const QByteArray contenu = Fuzz::octets(d + 1, n - 1);
    switch (d[0] % 5) {
        case 0: affichages(contenu); break;
        case 1: plans(contenu); break;
        case 2: colonnes(contenu, uint8_t(d[0] / 5)); break;
        case 3: exploitation(contenu); break;
        default: courAnimal(contenu); break;
    }
    return 0;
}
