#include "store/EnregistrementSanitaire.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "store/Conversions.h"
#include "store/Ecritures.h"
#include "store/FicheAgenda.h"
#include "store/FicheEtat.h"
#include "store/FicheRepro.h"
#include "store/Fichiers.h"

namespace {
using Conversions::Val;

// The whole part of a number of days; beyond the most reminders a file may hold it counts no more.
int jours(const QString& texte) {
    const double v = std::floor(Val(texte));
    return v <= 0 ? 0 : int(std::min(v, double(MaxEnregistrements + 1)));
}

// The text whose number is the greatest, the first one among equals; blank when there is none.
template <int N>
QString plusGrand(const std::vector<FicheOrdonnance>& lignes, Texte<N> FicheOrdonnance::*membre) {
    QString r;
    double max = 0;
    bool premier = true;
    for (const FicheOrdonnance& l : lignes) {
        const double v = Val((l.*membre).texte());
        if (premier || v > max) {
            max = v;
            r = (l.*membre).texte();
            premier = false;
        }
    }
    return r;
}

// Days from `debut` on, `nombre` of them, without passing the limit of a file.
void ajouteJours(std::vector<QDate>& jours, const QDate& debut, qint64 nombre) {
    for (qint64 d = 0; d < nombre && jours.size() <= size_t(MaxEnregistrements); ++d) jours.push_back(debut.addDays(d));
}
}  // namespace

QDate EnregistrementSanitaire::date(const QString& texte) {
    if (Val(texte) <= 0) return {};
    return Conversions::LitDate(texte.trimmed());
}

bool EnregistrementSanitaire::exigeDate(const std::vector<FicheOrdonnance>& lignes) {
    for (const FicheOrdonnance& l : lignes) {
        if (date(l.DebutTraitement.texte()).isValid() || date(l.FinTraitement.texte()).isValid() ||
            date(l.DateRappel.texte()).isValid())
            return true;
        if (jours(l.RemanenceLait.texte()) > 0 || jours(l.RemanenceViande.texte()) > 0) return true;
    }
    return false;
}

EnregistrementSanitaire::Resume EnregistrementSanitaire::resume(const QString& dateActe, const std::vector<FicheOrdonnance>& lignes) {
    Resume r;
    r.debut = r.fin = dateActe;
    r.rappel = QStringLiteral("Non");
    const QDate jour = date(dateActe);
    QDate debut = jour, fin = jour;
    std::set<qint64> traites, rappels;
    for (const FicheOrdonnance& l : lignes) {
        const QDate d = date(l.DebutTraitement.texte()), f = date(l.FinTraitement.texte()), rp = date(l.DateRappel.texte());
        if (d.isValid() && (!debut.isValid() || d <= debut)) {
            debut = d;
            r.debut = l.DebutTraitement.texte();
        }
        if (f.isValid() && (!fin.isValid() || f > fin)) {
            fin = f;
            r.fin = l.FinTraitement.texte();
        }
        if (rp.isValid()) {
            r.rappel = QStringLiteral("Oui");
            if (rappels.insert(rp.toJulianDay()).second) r.rappels.push_back(rp);
        }
        if (d.isValid() && f.isValid() && f > d)
            for (qint64 j = d.toJulianDay(); j < f.toJulianDay() && traites.size() <= size_t(MaxEnregistrements); ++j) traites.insert(j);
        const int remanence = std::max(jours(l.RemanenceLait.texte()), jours(l.RemanenceViande.texte()));
        const QDate base = f.isValid() ? f : jour;
        if (remanence > 0 && base.isValid()) {
            const QDate finLigne = base.addDays(remanence);
            if (!r.finRemanence.isValid() || finLigne > r.finRemanence) r.finRemanence = finLigne;
        }
    }
    for (qint64 j : traites) r.traitements.push_back(QDate::fromJulianDay(j));
    if (r.finRemanence.isValid() && fin.isValid())
        ajouteJours(r.remanences, fin.addDays(1), fin.daysTo(r.finRemanence));
    r.lait = plusGrand(lignes, &FicheOrdonnance::RemanenceLait);
    r.viande = plusGrand(lignes, &FicheOrdonnance::RemanenceViande);
    r.traites = plusGrand(lignes, &FicheOrdonnance::TraitesEliminees);
    return r;
}

std::vector<FicheOrdonnance> EnregistrementSanitaire::lignesProvisoires(const std::vector<int>& numeros) {
    std::vector<FicheOrdonnance> r;
    const QByteArray contenu = Fichiers::litTout(Ordonnances::Provisoires.fichier);
    const int n = Enregistrements::nombre<FicheOrdonnance>(contenu.size());
    for (int k : numeros)
        if (k >= 1 && k <= n) r.push_back(Enregistrements::depuis<FicheOrdonnance>(contenu, k));
    return r;
}

EnregistrementSanitaire::Resultat EnregistrementSanitaire::enregistre(const Acte& acte, const std::vector<Animal>& animaux,
                                                                      const std::vector<FicheOrdonnance>& lignes, const Options& options) {
    Resultat resultat;
    const Resume r = resume(acte.date, lignes);
    Ecritures e;

    std::vector<FicheOrdonnance> copies;
    copies.reserve(lignes.size() * animaux.size());
    for (size_t a = 0; a < animaux.size(); ++a)
        for (FicheOrdonnance l : lignes) {
            l.NumOrdonnance = acte.numOrdonnance;
            copies.push_back(l);
        }
    const int premiereLigne = copies.empty() ? 0 : e.ajoute(Ordonnances::Stockees, copies);

    std::vector<FicheMedic> actes;
    actes.reserve(animaux.size());
    for (const Animal& a : animaux) {
        FicheMedic m{};
        m.NumFicheAnimal = Conversions::Sature<int16_t>(a.numero);
        m.NumIdentification = a.identification;
        m.Bande = Conversions::Sature<int16_t>(a.bande);
        m.Nom = a.nom;
        m.Lot = a.lot;
        m.DateIntervention = acte.date;
        m.TypeIntervention = int16_t(acte.type);
        m.Intervenant = acte.intervenant;
        m.Objet = acte.objet;
        m.NumOrdonnance = acte.numOrdonnance;
        m.Cout = acte.cout;
        m.Analyses = acte.analyses;
        m.Observation = acte.observation;
        m.DebutTraitement = r.debut;
        m.FinTraitement = r.fin;
        m.Rappel = r.rappel;
        m.RemanenceLait = r.lait;
        m.RemanenceViande = r.viande;
        m.TraitesEliminees = r.traites;
        m.ReserveTexte1 = QString();
        m.ReserveTexte2 = QString();
        m.ReserveDate1 = QString();
        m.ReserveDate2 = QString();
        actes.push_back(m);
    }
    const int premierActe = e.ajoute(Medic::Actes, actes);

    std::vector<FicheAgenda> rappels;
    for (size_t k = 0; k < animaux.size() && premierActe > 0; ++k) {
        const Animal& a = animaux[k];
        const QString animal = a.bande > 0 ? a.identification.trimmed() + u' ' + QString::number(a.bande) : a.identification.trimmed();
        auto rappel = [&](const QDate& jour, const QString& objet) {
            FicheAgenda f{};
            f.DateAgenda = Conversions::TexteDate(jour);
            f.Domaine = QStringLiteral("Sanitaire");
            f.NumFicheSource = int16_t(premierActe + int(k));
            f.Objet = objet;
            f.Animal = animal;
            f.LotAgenda = a.lot;
            f.Note = acte.observation.left(120);
            rappels.push_back(f);
        };
        if (options.rappelsSoins) {
            for (const QDate& j : r.rappels) rappel(j, QStringLiteral("Rappel"));
            for (const QDate& j : r.traitements) rappel(j, QStringLiteral("Traitement"));
        }
        for (const QDate& j : r.remanences) rappel(j, QStringLiteral("Rémanence"));
        if (rappels.size() > size_t(MaxEnregistrements)) break;
    }
    if (!rappels.empty()) e.ajoute(Agendas::Rappels, rappels);

    // The state keeps the later of its own end of withdrawal and this act's.
    if (r.finRemanence.isValid()) {
        for (const Animal& a : animaux) {
            FicheEtat etat{};
            if (a.numero < 1 || !Enregistrements::lit(Etats::Fichier, a.numero, etat)) continue;
            const QDate tenue = date(etat.DateFinRemanence.texte());
            if (tenue.isValid() && tenue > r.finRemanence) continue;
            etat.Affection = acte.objet;
            etat.DateAffection = acte.date;
            etat.DateFinRemanence = Conversions::TexteDate(r.finRemanence);
            e.enregistrement(Etats::Fichier, a.numero, etat);
        }
    }
    const int derniereLigne = copies.empty() ? 0 : premiereLigne + int(copies.size()) - 1;
    FicheRepro evenement{};
    const int n = options.evenement;
    if (premierActe > 0 && n >= 1 && n <= FichierCompteOps::lisibles<FicheRepro>(Repros::Fichier) &&
        Enregistrements::lit(Repros::Fichier.fichier, n, evenement) && !evenement.NumIdentification.supprime() &&
        evenement.NumFicheAnimal != 0) {
        evenement.NumFicheMedic = int16_t(premierActe);
        evenement.NumFicheOrdo = int16_t(derniereLigne);
        e.valideParEnregistrement(Repros::Fichier.fichier, n, evenement);
    }
    resultat.ajout = e.execute();
    if (resultat.ajout.ok()) {
        resultat.premierActe = premierActe;
        resultat.derniereLigne = derniereLigne;
    }
    return resultat;
}

std::vector<FichierCompteOps::Numerote<FicheOrdonnance>> EnregistrementSanitaire::lignesStockees(const QString& numOrdonnance) {
    std::vector<FichierCompteOps::Numerote<FicheOrdonnance>> r;
    const QString cle = numOrdonnance.trimmed();
    if (cle.isEmpty()) return r;
    for (auto& l : FichierCompteOps::litVivants(Ordonnances::Stockees, &FicheOrdonnance::NumOrdonnance))
        if (l.fiche.NumOrdonnance.trimmed() == cle) r.push_back(l);
    return r;
}

ResultatAjout EnregistrementSanitaire::supprimeActe(int n) {
    FicheMedic acte{};
    if (n < 1 || n > FichierCompteOps::lisibles<FicheMedic>(Medic::Actes) || !Enregistrements::lit(Medic::Actes.fichier, n, acte)) {
        ResultatAjout r;
        r.etat = ResultatAjout::Erreur;
        r.fichier = Medic::Actes.fichier;
        return r;
    }
    Ecritures e;
    FicheMedic vide;
    std::memset(&vide, 0, sizeof vide);
    vide.NumIdentification.marqueSupprime();
    e.enregistrement(Medic::Actes.fichier, n, vide);

    Texte<20> marque;
    marque.marqueSupprime();
    const QByteArray agenda = Fichiers::litTout(Agendas::Rappels.fichier);
    const int rappels = FichierCompteOps::lisibles(Agendas::Rappels, agenda.size(), FicheAgenda::Longueur);
    for (int k = 1; k <= rappels; ++k) {
        const FicheAgenda a = Enregistrements::depuis<FicheAgenda>(agenda, k);
        if (a.NumFicheSource != n || a.Domaine.trimmed() != u"Sanitaire") continue;
        e.octets(Agendas::Rappels.fichier, qint64(k - 1) * FicheAgenda::Longueur + offsetof(FicheAgenda, Domaine),
                 QByteArray(marque.octets, sizeof marque.octets));
    }

    FicheEtat etat{};
    if (acte.NumFicheAnimal > 0 && Enregistrements::lit(Etats::Fichier, acte.NumFicheAnimal, etat)) {
        std::vector<FicheOrdonnance> lignes;
        for (const auto& l : lignesStockees(acte.NumOrdonnance.texte())) lignes.push_back(l.fiche);
        const Resume r = resume(acte.DateIntervention.texte(), lignes);
        const QString fin = etat.DateFinRemanence.texte();
        const bool sienne = etat.Affection.trimmed() == acte.Objet.trimmed() &&
                            etat.DateAffection.texte() == acte.DateIntervention.texte() &&
                            (fin == u"00/00/0000" || (r.finRemanence.isValid() && fin == Conversions::TexteDate(r.finRemanence)));
        if (sienne) {
            etat.Affection = QString();
            etat.DateAffection = QString();
            etat.DateFinRemanence = QString();
            e.enregistrement(Etats::Fichier, acte.NumFicheAnimal, etat);
        }
    }
    return e.execute();
}
