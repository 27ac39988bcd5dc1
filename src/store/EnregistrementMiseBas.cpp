#include "store/EnregistrementMiseBas.h"

#include <cstring>
#include <vector>

#include "store/Conversions.h"
#include "store/Ecritures.h"
#include "store/FicheAgenda.h"
#include "store/FicheEtat.h"
#include "store/FicheIdentite.h"
#include "store/FicheLacta.h"
#include "store/FicheProposition.h"
#include "store/FicheRepro.h"
#include "store/FicheReproducteur.h"
#include "store/FichiersListes.h"
#include "store/Flux.h"
#include "store/ReglesAnimaux.h"

namespace EnregistrementMiseBas {

namespace {
template <class T>
T blanc() {
    T f;
    std::memset(static_cast<void*>(&f), ' ', sizeof f);
    return f;
}

// Item 4 of "\Propos\Animaux\PropViande.fic", the days to the return on heat; the first-run value
// when the file lacks it.
int retourChaleurs() {
    const QStringList v = FichierLigne::litCeQuiExiste(QStringLiteral("\\Propos\\Animaux\\PropViande.fic"), 4);
    return v.size() >= 4 ? Conversions::Sature<int>(Conversions::Arrondi(Conversions::Val(v[3]))) : 30;
}

QString plusJours(const QString& date, int jours) {
    const auto d = LitDateStockee(date);
    return d ? Conversions::TexteDate(d->addDays(jours)) : QString();
}

// The female's reproduction reminders (but her weanings) and her gestation-plan reminders are
// cancelled: "@@@" in their kind, the rest kept.
void annuleRappels(Ecritures& e, const QString& identification) {
    QStringList plan;
    for (const ElementListe& el : Listes::lit(FichiersListes::PlanGestation)) plan << el.libelle.trimmed();
    const int n = FichierCompteOps::lisibles<FicheAgenda>(Agendas::Rappels);
    FluxEnregistrements flux(Agendas::Rappels.fichier, FicheAgenda::Longueur);
    const QByteArray marque = QByteArray("@@@").leftJustified(20, ' ');
    int i = 0;
    for (const char* p; i < n && (p = flux.suivant());) {
        ++i;
        FicheAgenda f;
        std::memcpy(static_cast<void*>(&f), p, sizeof f);
        if (f.Domaine.supprime() || f.Animal.trimmed() != identification) continue;
        const QString domaine = f.Domaine.trimmed();
        const bool annule = (domaine == QStringLiteral("Repro") && f.Objet.trimmed() != QStringLiteral("Sevrage")) ||
                            (domaine == QStringLiteral("PSG") && plan.contains(f.Objet.trimmed()));
        if (annule) e.octets(Agendas::Rappels.fichier, qint64(i - 1) * FicheAgenda::Longueur + offsetof(FicheAgenda, Domaine), marque);
    }
}

// Her state, lactation and category; her card when she has none; the planned weaning reminder.
void etapesTruie(Ecritures& e, const Evenement& ev, int source) {
    const QString ident = ev.identification.trimmed();
    const int r = retourChaleurs();
    annuleRappels(e, ident);

    const int n = ev.numFicheAnimal;
    FicheIdentite id{};
    FicheEtat etat{};
    const bool aEtat = n >= 1 && Enregistrements::lit(Animaux::Identites.fichier, n, id) && !id.NumIdentification.supprime() &&
                       Enregistrements::lit(Etats::Fichier, n, etat);
    if (aEtat) {
        id.Categorie = id.DestinationBis == 0 ? QStringLiteral("Reproduction") : QStringLiteral("Engraissement");
        e.enregistrement(Animaux::Identites.fichier, n, id);
        etat.Lactation = 1;
        etat.Rang = static_cast<int16_t>(ev.rang);
        etat.DateMiseBas = ev.dateEvenement;
        e.enregistrement(Etats::Fichier, n, etat);
        FicheLacta l = blanc<FicheLacta>();
        l.NumIdentification = etat.NumIdentification.texte();
        l.RangPortee = static_cast<int16_t>(ev.rang);
        l.Reserve1 = 0;
        l.DateDebut = ev.dateEvenement;
        l.DateSevrage = QString();
        l.DateSevragePrevue = plusJours(ev.dateEvenement, r - 2);
        e.ajoute(Lactations::Fichier, l);
    }

    if (const QString date = plusJours(ev.dateEvenement, r - 2); !date.isEmpty()) {
        FicheAgenda a = blanc<FicheAgenda>();
        a.DateAgenda = date;
        a.Domaine = QStringLiteral("Repro");
        a.NumFicheSource = static_cast<int16_t>(source);
        a.Objet = QStringLiteral("Sevrage");
        a.Animal = ev.identification;
        a.LotAgenda = ev.lot;
        a.Note = ev.observation.left(120);
        e.ajoute(Agendas::Rappels, a);
    }

    if (carteTruie(ident) != 0 || !aEtat) return;
    FicheGenea g{};
    Enregistrements::lit(Animaux::Genea, n, g);
    FicheReproducteur c{};
    c.NumIdentification = id.Nom.texte();
    c.CodePays = id.CodePays.texte();
    c.NumeroNational = id.NumIdentification.texte().left(15);
    c.Race = id.Race.texte();
    c.Inscription = g.Reserve1;
    c.Origine = id.Origine.texte();
    c.Reserve1 = c.Reserve2 = 0;
    c.ReserveTexte1 = QString();
    c.ReserveTexte2 = QString();
    c.Mere = g.Mere;
    c.RangPortee = static_cast<int16_t>(ev.rang);
    c.Pere = g.Pere;
    for (int k = 0; k < 12; ++k) c.Ancetres[k] = g.Ancetres[k];
    c.Observation = g.Observation.texte();
    c.Reserve3 = c.Reserve4 = 0;
    c.ReserveDate1 = QString();
    c.ReserveDate2 = QString();
    c.ReserveTexte3 = QString();
    c.ReserveTexte4 = QString();
    e.ajoute(Reproducteurs::Femelles, c);
}
}  // namespace

int carteTruie(const QString& identification) {
    const QString ident = identification.trimmed();
    for (const auto& [numero, c] : FichierCompteOps::litVivants(Reproducteurs::Femelles, &FicheReproducteur::NumIdentification))
        if (c.NumeroNational.trimmed() == ident.left(15).trimmed() || c.NumIdentification.trimmed() == ident) return numero;
    return 0;
}

int prepare(Ecritures& e, const Evenement& ev, int portee) {
    FicheRepro f = Repros::vierge();
    f.NumFicheAnimal = static_cast<int16_t>(ev.numFicheAnimal);
    f.NumIdentification = ev.identification;
    f.Bande = static_cast<int16_t>(ev.bande);
    f.Nom = ev.nom;
    f.Lot = ev.lot;
    f.Categorie = ev.categorie;
    f.TypeEvenement = static_cast<int16_t>(ev.type);
    f.LibelleEvenement = ev.libelle;
    f.RangPortee = static_cast<int16_t>(ev.rang);
    f.DateEvenement = ev.dateEvenement;
    f.DateVoir = ev.dateVoir;
    f.DateTerme = ev.dateTerme;
    f.Male = ev.male;
    f.ComplementMale = ev.complementMale;
    f.RaceMale = ev.raceMale;
    f.Intervenant = ev.intervenant;
    f.Observation = ev.observation;
    f.NumFicheAnimalPortee = static_cast<int16_t>(portee);
    f.TypeEvenementCopie = static_cast<int16_t>(ev.type);
    f.NumFicheMedic = f.NumFicheOrdo = f.Reserve1 = f.Reserve2 = 0;
    const int r = e.ajoute(Repros::Fichier, f);
    if (r == 0) return 0;
    etapesTruie(e, ev, r);
    return r;
}
}  // namespace EnregistrementMiseBas
