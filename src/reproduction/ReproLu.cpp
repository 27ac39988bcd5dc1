#include "reproduction/ReproLu.h"

#include "store/Conversions.h"
#include "store/ReglesAnimaux.h"

namespace {
using namespace Repros;

QString ouiNon(int v) { return v >= 1 ? QStringLiteral("Oui") : QStringLiteral("Non"); }

bool entre(int type, int de, int a) { return type >= de && type <= a; }

// The trimmed event date when the event's type shows it in that date column.
QString dateDeColonne(const FicheRepro& e, int colonne) {
    const int t = e.TypeEvenement;
    bool montre = false;
    switch (colonne) {
    case 7: montre = t == Chaleurs || t == Retour; break;
    case 9: montre = entre(t, Insemination, Transplantation); break;
    case 11: montre = t == Gestation; break;
    case 12: montre = t == Avortement; break;
    case 13: montre = t == Sevrage; break;
    case 14: montre = t == MiseBas; break;
    case 15: montre = t == Autre; break;
    default: break;
    }
    return montre ? e.DateEvenement.trimmed() : QString();
}

bool femelle(const FicheIdentite& a) { return a.Sexe.trimmed().startsWith(u'F'); }
}  // namespace

QString RegistreRepro::ClePeriode(const QString& date) { return date.mid(6, 4) + date.mid(3, 2) + date.left(2); }

bool RegistreRepro::DansPeriode(const FicheRepro& e, const QString& cleDebut, const QString& cleFin) {
    const QString evt = ClePeriode(e.DateEvenement.texte());
    const QString voir = ClePeriode(e.DateVoir.texte());
    const QString terme = ClePeriode(e.DateTerme.texte());
    QString reference = voir > evt ? voir : evt;
    if (DateRemplie(e.DateTerme.texte()) && reference > terme) reference = terme;
    return !(reference < cleDebut) && !(evt > cleFin);
}

QString RegistreRepro::TexteEvenement(const FicheRepro& e, const FicheIdentite& a, int colonne, ModeEvenement mode) {
    const int t = e.TypeEvenement;
    switch (colonne) {
    case 0: return QString::number(e.NumFiche);
    case 1: return QString::number(e.NumFicheAnimal);
    case 2: return a.NumIdentification.trimmed();
    case 3: return Conversions::Format(a.Bande, QStringLiteral("000"));
    case 4: return a.Nom.trimmed();
    case 5: return e.Lot.trimmed();
    case 6: return e.Categorie.trimmed();
    case 8: return entre(t, Chaleurs, Retour) ? e.DateVoir.trimmed() : QString();
    case 14:
        if (t == MiseBas) return e.DateEvenement.trimmed();
        if (entre(t, Chaleurs, Retour) && DateRemplie(e.DateTerme.texte())) return e.DateTerme.trimmed();
        if (t == Gestation && mode == ModeEvenement::Recharge) return e.DateTerme.trimmed();
        return {};
    case 16: return e.Observation.trimmed();
    case 17: return ouiNon(e.NumFicheMedic);
    case 18: return ouiNon(e.NumFicheOrdo);
    default: return dateDeColonne(e, colonne);
    }
}

bool RegistreRepro::RougeEvenement(const FicheRepro& e, int colonne, ModeEvenement mode) {
    const int t = e.TypeEvenement;
    if (colonne == 8) return entre(t, Chaleurs, Retour);
    if (colonne != 14) return false;
    if (entre(t, Chaleurs, Retour)) return DateRemplie(e.DateTerme.texte());
    return t == Gestation && mode == ModeEvenement::Recharge;
}

QString RegistreRepro::TexteFemelle(const FicheIdentite& a, const FicheRepro* dernier, int colonne, const QString& dateJour) {
    switch (colonne) {
    case 0: return QString::number(a.NumFiche);
    case 2: return a.NumIdentification.trimmed();
    case 3: return Conversions::Format(a.Bande, QStringLiteral("000"));
    case 4: return a.Nom.trimmed();
    case 5: return a.Lot.trimmed();
    case 6: return a.Categorie.trimmed();
    case 7: return RegleAge(a.DateNaissance.texte(), dateJour);
    case 16: return a.Race.trimmed();
    default: break;
    }
    if (!dernier) return {};
    switch (colonne) {
    case 8: return QString::number(dernier->RangPortee);
    case 9: return dernier->DateEvenement.trimmed();
    case 10: return dernier->LibelleEvenement.trimmed();
    case 11: return dernier->Observation.trimmed();
    case 12: return ouiNon(dernier->NumFicheMedic);
    case 13: return ouiNon(dernier->NumFicheOrdo);
    default: return {};
    }
}

QStringList RegistreRepro::ValeursEvenement(const FicheRepro& e, const FicheIdentite& a, int colonne) {
    switch (colonne) {
    case 2: return {a.NumIdentification.trimmed()};
    case 3: return {QString::number(a.Bande)};
    case 4: return {a.Nom.trimmed()};
    case 5: return {e.Lot.trimmed()};
    case 6: return {e.Categorie.trimmed()};
    case 8: return {e.DateVoir.trimmed()};
    case 14:
        if (e.TypeEvenement != MiseBas) return {};
        return {DateRemplie(e.DateTerme.texte()) ? e.DateTerme.trimmed() : e.DateEvenement.trimmed()};
    case 7:
    case 9:
    case 11:
    case 12:
    case 13:
    case 15: {
        const QString d = dateDeColonne(e, colonne);
        if (d.isEmpty()) return {};
        return {d};
    }
    default: return {};
    }
}

QStringList RegistreRepro::ValeursFemelle(const FicheIdentite& a, const FicheRepro* dernier, int colonne) {
    switch (colonne) {
    case 2: return {a.NumIdentification.trimmed()};
    case 3: return {QString::number(a.Bande)};
    case 4: return {a.Nom.trimmed()};
    case 5: return {a.Lot.trimmed()};
    case 6: return {a.Categorie.trimmed()};
    case 9:
        if (!dernier) return {};
        return {dernier->DateEvenement.trimmed()};
    default: return {};
    }
}

ReproLu ReproLu::lit(bool avecDerniers) {
    ReproLu l;
    l.evenements_ = EvenementsLus::lit();
    l.animaux_ = AnimauxLus::lit(false, false);
    if (avecDerniers) l.derniers_ = l.evenements_.derniers(l.animaux_.nombre());
    return l;
}

bool ReproLu::femelleListee(int n, int optionTroupeau, int optionSortis) const {
    if (!animaux_.existe(n)) return false;
    const FicheIdentite a = animaux_.identite(n);
    if (a.NumIdentification.supprime()) return false;
    if (optionTroupeau > 0 && optionTroupeau != a.Destination + 1) return false;
    return femelle(a) && TestPresence(a, optionSortis);
}

bool ReproLu::evenementListe(int n, const QString& cleDebut, const QString& cleFin, int optionTroupeau,
                             int optionSortis) const {
    if (!evenements_.vivant(n)) return false;
    const FicheRepro e = evenements_.fiche(n);
    if (!RegistreRepro::DansPeriode(e, cleDebut, cleFin)) return false;
    return femelleListee(e.NumFicheAnimal, optionTroupeau, optionSortis);
}
