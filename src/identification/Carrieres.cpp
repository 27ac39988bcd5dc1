/*
 * Builds, shows and prints the career record of one animal or one litter, or prints those of the
 * whole herd. Historiques streams the reproduction, health, growth and litter-event files once,
 * keeps their records and indexes them by animal number; a filter keeps one animal's records.
 * Redaction collects the lines, carriereAnimal or carrierePortee fill them section by section, and
 * compose chooses between them by the batch number. FenetreCarriere shows the lines of
 * Module1.NumFicheAnimal in a one-column grid, steps to the previous or next record of its kind,
 * and prints through ImpressionCarriere inside travailImpression, which opens and closes the print
 * job.
 */
#include "identification/Carrieres.h"

#include <QAction>
#include <QHash>
#include <QMenuBar>
#include <QPushButton>
#include <cstring>
#include <functional>
#include <optional>

#include "platform/Imprimante.h"
#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/DossierAnimal.h"
#include "store/FicheIdentite.h"
#include "store/FicheMedic.h"
#include "store/FichePortee.h"
#include "store/FicheRepro.h"
#include "store/FicheViande.h"
#include "store/FichierCompte.h"
#include "store/Flux.h"
#include "store/Module1.h"
#include "store/ReglesAnimaux.h"
#include "ui/Controles.h"
#include "ui/Grille.h"
#include "ui/ImpressionRegistre.h"
#include "ui/Navigation.h"

using Controles::indexe;

namespace {
const QColor Blanc(255, 255, 255);

// A member as stored, its whole width; a byte never written shows as a blank.
template <int N>
QString stocke(const Texte<N>& t) {
    QString s = t.texte();
    s.replace(QChar(0), u' ');
    return s;
}

// The age between two stored dates, whichever comes first; empty when either is no date.
QString ageEntre(const QString& a, const QString& b) {
    const QString r = RegleAge(a, b);
    // The dates are tried in both orders, so the age does not depend on which one is passed first.
    return r.isEmpty() ? RegleAge(b, a) : r;
}

// A weight, a deviation or a gain: its leading number, right-aligned in four characters.
template <int N>
QString quatre(const Texte<N>& t) {
    // Conversions::Val keeps the leading number. rightJustified only pads, so a result longer than
    // four characters is kept whole.
    return Conversions::Nombre(Conversions::Val(t.texte())).rightJustified(4, u' ');
}

// The records of the reproduction, health, growth and litter-event files that careers read, each
// file streamed once. With a filter, only the records of that animal are kept.
class Historiques {
public:
    // Animal n's records, as her identity record names her.
    struct Filtre {
        int numero;
        QString identification;
        int bande;
        // The identification is trimmed, and the batch tells DossierAnimal whether litter events
        // apply.
        static Filtre de(int n, const FicheIdentite& id) { return {n, id.NumIdentification.trimmed(), id.Bande}; }
    };

    explicit Historiques(const std::optional<Filtre>& filtre) {
        parcourt<FicheRepro>(Repros::Fichier, [&](const FicheRepro& f) {
            // Records with a deleted identification or no animal number are dropped, with or
            // without a filter.
            if (f.NumIdentification.supprime() || f.NumFicheAnimal == 0) return;
            if (filtre && f.NumFicheAnimal != filtre->numero) return;
            // The index is taken before the push, so it is the record's position in repros_.
            reproParAnimal_[f.NumFicheAnimal].push_back(int(repros_.size()));
            repros_.push_back(f);
        });
        parcourt<FicheMedic>(Medic::Actes, [&](const FicheMedic& f) {
            if (f.NumIdentification.supprime() || f.NumFicheAnimal == 0) return;
            if (filtre && f.NumFicheAnimal != filtre->numero) return;
            actesParAnimal_[f.NumFicheAnimal].push_back(int(actes_.size()));
            actes_.push_back(f);
        });
        // The growth records and litter events of each animal, as her correction and deletion tell them.
        if (filtre) {
            // With a filter, DossierAnimal decides which growth records are the animal's, from her
            // number, identification and batch.
            for (const auto& v : DossierAnimal::pesees(filtre->numero, filtre->identification, filtre->bande)) {
                viandeParAnimal_[filtre->numero].push_back(int(viandes_.size()));
                viandes_.push_back(v.fiche);
            }
            // Litter events are read only for a record with a nonzero batch, the kind that compose
            // sends to carrierePortee.
            if (filtre->bande != 0)
                for (const auto& e : DossierAnimal::portees(filtre->numero, filtre->identification, filtre->bande)) {
                    porteeParAnimal_[filtre->numero].push_back(int(portees_.size()));
                    portees_.push_back(e.fiche);
                }
        } else {
            // Without a filter, one Partage reads the herd and takes each candidate record with
            // its file number. Owners are assigned in one pass once both files are read.
            DossierAnimal::Partage partage;
            partage.litTroupeau();
            std::vector<int> viandes, portees;
            parcourtNumerote<FicheViande>(Viandes::Pesees, [&](int k, const FicheViande& f) {
                // Records that Partage refuses are not kept at all.
                if (!partage.pesee(k, f)) return;
                viandes.push_back(k);
                viandes_.push_back(f);
            });
            parcourtNumerote<FichePortee>(Portees::Fichier, [&](int k, const FichePortee& f) {
                if (!partage.portee(k, f)) return;
                portees.push_back(k);
                portees_.push_back(f);
            });
            // partage() must run after every pesee and portee call and before any proprietaire
            // call.
            partage.partage();
            for (size_t i = 0; i < viandes.size(); ++i)
                if (const int m = partage.proprietaire(DossierAnimal::Partage::Pesees, viandes[i])) viandeParAnimal_[m].push_back(int(i));
            for (size_t i = 0; i < portees.size(); ++i)
                if (const int m = partage.proprietaire(DossierAnimal::Partage::Portees, portees[i])) porteeParAnimal_[m].push_back(int(i));
        }
    }

    template <class T>
    struct Vue {
        const std::vector<T>& fiches;
        // The Vue refers to the Historiques vectors, so it must not outlive them. A null indices
        // means the animal has no record there, and pourChaque calls nothing.
        const std::vector<int>* indices;
        template <class F>
        void pourChaque(F f) const {
            if (indices)
                for (int i : *indices) f(fiches[size_t(i)]);
        }
    };
    // Records come out in file order.
    Vue<FicheRepro> repros(int n) const { return {repros_, trouve(reproParAnimal_, n)}; }
    Vue<FicheMedic> actes(int n) const { return {actes_, trouve(actesParAnimal_, n)}; }
    Vue<FicheViande> viandes(int n) const { return {viandes_, trouve(viandeParAnimal_, n)}; }
    Vue<FichePortee> portees(int n) const { return {portees_, trouve(porteeParAnimal_, n)}; }

private:
    template <class T, class F>
    static void parcourtNumerote(const FichierCompte& fichier, F f) {
        const int n = FichierCompteOps::lisibles<T>(fichier);
        FluxEnregistrements flux(fichier.fichier, T::Longueur);
        T fiche;
        // i is the 1-based record number, the one the unfiltered branch hands to Partage.
        for (int i = 1; i <= n; ++i) {
            const char* o = flux.suivant();
            if (!o) break;
            // Each record is copied into one reused buffer, so f must copy anything it keeps, as
            // the callers do with push_back.
            std::memcpy(&fiche, o, sizeof fiche);
            f(i, fiche);
        }
    }
    template <class T, class F>
    static void parcourt(const FichierCompte& fichier, F f) {
        parcourtNumerote<T>(fichier, [&](int, const T& fiche) { f(fiche); });
    }
    template <class K>
    static const std::vector<int>* trouve(const QHash<K, std::vector<int>>& h, const K& k) {
        const auto it = h.constFind(k);
        // The pointer refers into the hash and is valid only while the hash is unchanged.
        return it == h.cend() ? nullptr : &*it;
    }

    std::vector<FicheRepro> repros_;
    std::vector<FicheMedic> actes_;
    std::vector<FicheViande> viandes_;
    std::vector<FichePortee> portees_;
    QHash<int, std::vector<int>> reproParAnimal_, actesParAnimal_, viandeParAnimal_, porteeParAnimal_;
};

// Builds the lines of one career: the identity row alone, then lines with two blanks before them,
// and the section titles in their colours.
class Redaction {
public:
    // Every career opens with the IDENTITE title and the identity line. Both skip the two-space
    // indent that ligne adds, and the identity text brings its own.
    explicit Redaction(const QString& premiere) {
        d_.push_back({QStringLiteral("  IDENTITE")});
        d_.push_back({premiere});
    }
    void ligne(const QString& t) { d_.push_back({QStringLiteral("  ") + t}); }
    void titre(const char16_t* t, const QColor& fond, const QColor& encre) { d_.push_back({QString::fromUtf16(t), fond, encre}); }
    // The lines are moved out, so a Redaction yields its career once.
    DossierCarriere fin() { return std::move(d_); }

private:
    DossierCarriere d_;
};

// The pieces joined when their text is not empty.
QString siNonVide(const QString& avant, const QString& texte) { return texte.isEmpty() ? QString() : avant + texte; }

// The growth section's lines after its title: aptitudes, then weighings with their observations.
// Nothing, not even the title, when no record has an aptitude or a gain.
void croissance(Redaction& r, const Historiques::Vue<FicheViande>& v, const QString& naissance, const char16_t* titre) {
    bool present = false;
    v.pourChaque([&](const FicheViande& f) {
        // A first pass only checks whether any record has an aptitude or a gain. Records holding
        // only weighings do not bring out the title.
        present = present || !f.Aptitude.trimmed().isEmpty() || Conversions::Val(f.Gmq.texte()) != 0;
    });
    if (!present) return;
    r.ligne(QString());
    r.titre(titre, QColor(255, 0, 0), Blanc);
    // All aptitudes come first, then a second pass writes the weighings, so the two kinds are not
    // interleaved.
    v.pourChaque([&](const FicheViande& f) {
        if (!f.Aptitude.trimmed().isEmpty())
            r.ligne(QStringLiteral("Aptitudes : ") + stocke(f.Aptitude) + QStringLiteral("    ") + QString::number(f.NiveauAptitude));
    });
    v.pourChaque([&](const FicheViande& f) {
        // A record with no weight writes no weighing line, and its observation is skipped too.
        if (f.Poids.trimmed().isEmpty()) return;
        r.ligne(QStringLiteral("Pesée le ") + stocke(f.DatePesee) +
                siNonVide(QStringLiteral("    Age : "), ageEntre(naissance, f.DatePesee.texte())) + QStringLiteral("    ") +
                quatre(f.Poids) + QStringLiteral(" kg    (Ecart/Type : ") + quatre(f.EcartPoids) + QStringLiteral(" kg)    GMQ : ") +
                quatre(f.Gmq));
        const QString obs = f.Observation.trimmed();
        if (!obs.isEmpty()) r.ligne(obs);
    });
}

QString ascendant(const QString& libelle, const Ancetre& a) {
    return libelle + stocke(a.NumIdentification) + QStringLiteral("    ") + stocke(a.Nom) + QStringLiteral("    ") + stocke(a.Race);
}

QString lieu(const FicheIdentite& id) {
    return id.Lot.trimmed() + QStringLiteral("    ") + id.Localisation.trimmed() + QStringLiteral("    ") + id.SiteBatiment.trimmed();
}

DossierCarriere carriereAnimal(int n, const FicheIdentite& id, const FicheGenea& g, const FicheSortie& s, const Historiques& h,
                               const QString& dateJour) {
    // Only the first character of the sex decides: "F" or "M", and nothing is written otherwise.
    const QString sexe = id.Sexe.texte().left(1);
    const QString mot = sexe == u"F" ? QStringLiteral("Femelle") : sexe == u"M" ? QStringLiteral("Mâle") : QString();
    const QString sep = QStringLiteral("    ");
    Redaction r(QStringLiteral("  ") + id.NumIdentification.trimmed() + sep + Conversions::Format(id.Bande, QStringLiteral("000")) + sep +
                id.Nom.trimmed() + sep + mot + sep + id.Race.trimmed() + sep + id.Categorie.trimmed() + sep +
                (g.Inscription == 1 ? QStringLiteral("(Inscription)") : QString()));
    // Destination 0 shows "Repro"; any other value shows "Engraissement".
    r.ligne((id.Destination == 0 ? QStringLiteral("  Repro") : QStringLiteral("  Engraissement")) + sep);
    r.ligne(ascendant(QStringLiteral("Mère : "), g.Mere));
    r.ligne(ascendant(QStringLiteral("Père : "), g.Pere));
    r.ligne(QStringLiteral("Origine : ") + QStringLiteral("    le ") + id.DateEntree.trimmed() + sep + id.Origine.trimmed());
    r.ligne(QStringLiteral("Naissance le ") + stocke(id.DateNaissance) +
            (id.PoidsNaissance.trimmed().isEmpty() ? QString() : QStringLiteral("    (Poids : ") + id.PoidsNaissance.trimmed() + QStringLiteral(" Kg)")) +
            siNonVide(sep, id.InterventionNaissance.trimmed()) + siNonVide(QStringLiteral("    Age : "), ageEntre(id.DateNaissance.texte(), dateJour)));
    // The exit line appears only when an exit type is stored.
    if (!s.TypeSortie.trimmed().isEmpty())
        r.ligne(s.TypeSortie.trimmed() + QStringLiteral("    le ") + s.DateSortie.trimmed() + sep + s.DestinationSortie.trimmed());
    r.ligne(QString());

    r.titre(u"  LOCALISATION", QColor(0, 160, 160), Blanc);
    // The separators alone trim to empty, so an animal with no lot, location or site gets no
    // location line.
    if (!lieu(id).trimmed().isEmpty()) r.ligne(lieu(id));
    r.ligne(QString());

    r.titre(u"  REPRODUCTION", QColor(255, 0, 255), Blanc);
    h.repros(n).pourChaque([&](const FicheRepro& e) {
        QString t = stocke(e.LibelleEvenement) + QStringLiteral("    le ") + stocke(e.DateEvenement);
        // TypeEvenement 9 adds the litter rank, and types 2 to 4 add the sire's identification,
        // complement and breed.
        if (e.TypeEvenement == 9) t += QStringLiteral("  (Rang : ") + QString::number(e.RangPortee) + QStringLiteral(")    ");
        if (e.TypeEvenement >= 2 && e.TypeEvenement <= 4)
            t += QStringLiteral("    Père : ") + e.Male.trimmed() + sep + e.ComplementMale.trimmed() + sep + e.RaceMale.trimmed();
        r.ligne(t);
        QString suite = e.Intervenant.trimmed().isEmpty() ? QString() : stocke(e.Intervenant);
        // A positive NumFicheMedic or NumFicheOrdo adds a mention of the linked act or
        // prescription. The line is written only when something is in it.
        if (e.NumFicheMedic > 0) suite += QStringLiteral("    Intervention");
        if (e.NumFicheOrdo > 0) suite += QStringLiteral("    Ordonnance : ") + QString::number(e.NumFicheOrdo);
        if (!suite.trimmed().isEmpty()) r.ligne(suite);
        if (!e.Observation.trimmed().isEmpty()) r.ligne(e.Observation.trimmed());
    });
    r.ligne(QString());

    r.titre(u"  SANITAIRE", QColor(160, 160, 160), Blanc);
    h.actes(n).pourChaque([&](const FicheMedic& a) {
        r.ligne(stocke(a.Objet) + QStringLiteral("    le ") + stocke(a.DateIntervention));
        // Each part appears only with its text, so an act with neither number nor analyses writes
        // no second line.
        const QString ordonnance = siNonVide(QStringLiteral("Ordonnance : "), a.NumOrdonnance.trimmed()) +
                                   siNonVide(QStringLiteral("    Analyses : "), a.Analyses.trimmed());
        if (!ordonnance.trimmed().isEmpty()) r.ligne(ordonnance);
        if (!a.Observation.trimmed().isEmpty()) r.ligne(a.Observation.trimmed());
        if (!a.Intervenant.trimmed().isEmpty()) r.ligne(QStringLiteral("Intervenant : ") + a.Intervenant.trimmed());
    });

    croissance(r, h.viandes(n), id.DateNaissance.texte(), u"  PRODUCTION VIANDE");
    return r.fin();
}

DossierCarriere carrierePortee(int n, const FicheIdentite& id, const FicheGenea& g, const Historiques& h, const QString& dateJour) {
    const QString sep = QStringLiteral("    ");
    Redaction r(QStringLiteral("  ") + id.NumIdentification.trimmed() + sep + Conversions::Format(id.Bande, QStringLiteral("000")) + sep +
                id.Race.trimmed() + sep + id.Categorie.trimmed());
    // Effectifs is read as 3-character counts, count i starting at 3 * (i - 1). For example, count
    // 4 is characters 9 to 11.
    const QString e = stocke(id.Effectifs);
    auto E = [&](int i) { return e.mid(3 * (i - 1), 3); };
    const QString nom = stocke(id.Nom);
    // The litter's Nom holds 3-character counts every 4 characters and the total weight in the 9
    // characters from position 20. For example, B(3) is characters 8 to 10.
    auto B = [&](int i) { return nom.mid(4 * (i - 1), 3); };
    const QString w = nom.mid(20, 9);
    r.ligne(QString());
    r.ligne(QStringLiteral("Etat au ") + dateJour);
    r.ligne(QStringLiteral("Vivants : ") + E(1) + QStringLiteral("    Mâles    : ") + E(2) + QStringLiteral("    Femelles : ") + E(3) +
            QStringLiteral("    Morts  : ") + E(4) + QStringLiteral("    dont < 48 h : ") + E(5) + QStringLiteral("    Retirés   : ") + E(6));
    r.ligne(QStringLiteral("Sevrés  : ") + E(7) + QStringLiteral("    A sevrer : ") + E(8) + QStringLiteral("    Adoptés  : ") + E(9) +
            QStringLiteral("    Sortis : ") + E(10) + QStringLiteral("    Reste (M)   : ") + E(11) + QStringLiteral("    Reste (F) : ") + E(12));
    r.ligne(QString());
    r.ligne(QStringLiteral("Naissance le ") + stocke(id.DateNaissance) + QStringLiteral("    Lieu : ") + id.Origine.trimmed() +
            (id.PoidsNaissance.trimmed().isEmpty() ? QString() : QStringLiteral("    (Poids : ") + id.PoidsNaissance.trimmed() + QStringLiteral(" Kg)")) +
            siNonVide(sep, id.InterventionNaissance.trimmed()) + siNonVide(QStringLiteral("    Age : "), ageEntre(id.DateNaissance.texte(), dateJour)));
    r.ligne(QStringLiteral("Nés vivants : ") + B(1) + QStringLiteral("    Mâles : ") + B(2) + QStringLiteral("    Femelles : ") + B(3) +
            QStringLiteral("    Momifiés : ") + B(4) + QStringLiteral("    Morts nés : ") + B(5));
    // With no born-alive count the unit weight has no value: it shows 0.
    const double vivants = Conversions::Val(B(1));
    // With 15 significant digits, a total of 30 over 12 born alive gives 2.5.
    const QString unitaire = vivants == 0 ? QStringLiteral("0") : QString::number(Conversions::Val(w) / vivants, 'g', 15);
    r.ligne(QStringLiteral("Poids total : ") + w + QStringLiteral(" kg    Poids unitaire : ") + unitaire + QStringLiteral(" kg"));
    r.ligne(ascendant(QStringLiteral("Mère : "), g.Mere));
    r.ligne(ascendant(QStringLiteral("Père : "), g.Pere));
    r.ligne(QStringLiteral("Entrée le ") + id.DateEntree.trimmed() + QStringLiteral("    Origine : ") + id.OrigineAchat.trimmed());
    r.ligne(QString());

    r.titre(u"  LOCALISATION", QColor(0, 160, 160), Blanc);
    if (!lieu(id).trimmed().isEmpty()) r.ligne(lieu(id));
    r.ligne(QString());
    r.titre(u"  EVENEMENTS", QColor(0, 255, 0), QColor(100, 100, 100));
    h.portees(n).pourChaque([&](const FichePortee& v) {
        // Counts print with at most 7 significant digits, so a count of 3 shows as 3.
        r.ligne(stocke(v.DateEvenement) + sep + v.Evenement.trimmed() + QStringLiteral("    Mâles : ") + QString::number(double(v.NbMales), 'g', 7) +
                QStringLiteral("    Femelles : ") + QString::number(double(v.NbFemelles), 'g', 7));
        QString lieux;
        // Only non-empty parts are joined, each behind four spaces. The line is written even when
        // all four are empty.
        for (const QString& t : {v.Lot.trimmed(), v.SiteBatiment.trimmed(), v.Type.trimmed(), v.Categorie.trimmed()})
            lieux += siNonVide(sep, t);
        r.ligne(lieux);
        if (!v.Observation.trimmed().isEmpty()) r.ligne(stocke(v.Observation));
        r.ligne(QString());
    });
    r.titre(u"  SANITAIRE", QColor(160, 160, 160), Blanc);
    h.actes(n).pourChaque([&](const FicheMedic& a) {
        const QString t = stocke(a.DateIntervention) + sep + a.Objet.trimmed() +
                          siNonVide(QStringLiteral("    Ordonnance : "), a.NumOrdonnance.trimmed()) +
                          siNonVide(QStringLiteral("    Analyses : "), a.Analyses.trimmed()) +
                          siNonVide(QStringLiteral("    Intervenant : "), a.Intervenant.trimmed());
        // A line made only of separators is left out.
        if (!t.trimmed().isEmpty()) r.ligne(t);
        if (!a.Observation.trimmed().isEmpty()) r.ligne(a.Observation.trimmed());
    });
    croissance(r, h.viandes(n), id.DateNaissance.texte(), u"  CROISSANCE - ENGRAISSEMENT");
    return r.fin();
}

DossierCarriere compose(int n, const FicheIdentite& id, const FicheGenea& g, const FicheSortie& s, const Historiques& h,
                        const QString& dateJour) {
    // A nonzero batch marks a litter, whose career takes no exit record.
    return id.Bande != 0 ? carrierePortee(n, id, g, h, dateJour) : carriereAnimal(n, id, g, s, h, dateJour);
}

struct FichesAnimal {
    FicheIdentite identite{};
    FicheGenea genea{};
    FicheSortie sortie{};
};

// Animal n's records; a record missing reads as an empty one.
FichesAnimal litAnimal(int n) {
    FichesAnimal a;
    Enregistrements::lit(Animaux::Identites.fichier, n, a.identite);
    Enregistrements::lit(Animaux::Genea, n, a.genea);
    Enregistrements::lit(Animaux::Sorties, n, a.sortie);
    return a;
}

// ---- Printing ----

// One career on the printer: the header block, then the rows in bold, a new page every 80 rows
// and wherever the next line would pass the bottom; a line wider than the page goes on below.
class ImpressionCarriere {
public:
    ImpressionCarriere(const QString& exploitation, const QString& titre) : exploitation_(exploitation), titre_(titre) {}

    // The header takes seven lines before the career. The page break every 80 lines counts career
    // lines only and comes on top of ligne's own break at the page bottom.
    void imprime(const QStringList& lignes) {
        Imprimante& p = Printer();
        p.FontBold(true);
        ligne(QStringLiteral(" "));
        p.FontBold(false);
        ligne(QStringLiteral("Tramivo - KESTRANE "));
        p.FontBold(true);
        ligne(QStringLiteral(" "));
        ligne(exploitation_);
        ligne(titre_);
        ligne(QString());
        ligne(QString());
        for (qsizetype i = 0; i < lignes.size(); ++i) {
            if (i >= 80 && i % 80 == 0) p.NewPage();
            ligne(lignes[i]);
        }
    }

private:
    // The text is taken by value because the loop consumes it piece by piece.
    void ligne(QString texte) {
        Imprimante& p = Printer();
        const double largeur = p.ScaleWidth();
        do {
            // The longest head that fits the width (at least one character).
            qsizetype tient = texte.size();
            if (p.TextWidth(texte) > largeur) {
                // Binary search for the longest head that fits, from 1 to size - 1 characters,
                // since the whole text is known not to fit. At least one character is printed each
                // round, so the loop ends.
                qsizetype bas = 1, haut = texte.size() - 1;
                while (bas < haut) {
                    const qsizetype milieu = (bas + haut + 1) / 2;
                    if (p.TextWidth(texte.left(milieu)) <= largeur)
                        bas = milieu;
                    else
                        haut = milieu - 1;
                }
                tient = bas;
            }
            // A page breaks only when something is already printed on it, so a line taller than
            // the page is still printed.
            if (p.CurrentY() > 0 && p.CurrentY() + p.TextHeight() > p.ScaleHeight()) p.NewPage();
            p.CurrentX(0);
            p.Print({texte.left(tient)});
            texte = texte.mid(tient);
        } while (!texte.isEmpty());
    }

    QString exploitation_;
    QString titre_;
};

// Only the texts are kept; the fill and ink colours are not printed.
QStringList textes(const DossierCarriere& d) {
    QStringList l;
    l.reserve(qsizetype(d.size()));
    for (const LigneCarriere& x : d) l << x.texte;
    return l;
}

// A print job: the dialog, the settings, the careers that `corps` prints, the end of the job. A
// cancel stays silent; any other failure beeps and shows "Erreur d'impression".
void travailImpression(const std::function<void()>& corps) {
    Imprimante& p = Printer();
    const Imprimante::Choix choix = p.ShowPrinter();
    // A cancel returns at once, with no message and no job to end.
    if (choix == Imprimante::Choix::Annulee) return;
    // Any choice other than Choisie counts as a failure and goes to the error path.
    bool ok = choix == Imprimante::Choix::Choisie;
    if (ok) {
        Grille::Sablier sablier;
        p.FontBold(false);
        p.FontItalic(false);
        p.FontUnderline(false);
        p.Orientation(Imprimante::Portrait);
        p.FontName(QStringLiteral("Courier New"));
        p.FontSize(8);
        corps();
        // EndDoc's result decides success, so a job that fails at its end is also killed and
        // reported.
        ok = p.EndDoc();
    }
    if (!ok) {
        p.KillDoc();
        Messages::bip();
        Messages::boite(QStringLiteral("Erreur d'impression"), Messages::BoutonOK | Messages::IconeCritique,
                        QStringLiteral("Dossiers de Carrières"));
        return;
    }
    // After a successful job the printer's font goes back to Times New Roman 12. A failed job
    // returns before this and leaves the job's font in place.
    p.FontName(QStringLiteral("Times New Roman"));
    p.FontSize(12);
}
}  // namespace

// The filter keeps only this animal's records. The career's kind follows the batch, as in compose.
DossierCarriere ComposeCarriere(int n, const QString& dateJour) {
    const FichesAnimal a = litAnimal(n);
    const Historiques h(Historiques::Filtre::de(n, a.identite));
    return compose(n, a.identite, a.genea, a.sortie, h, dateJour);
}

// ---- The window ----

FenetreCarriere::FenetreCarriere(Modele modele) : Fenetre(modele.nom), modele_(std::move(modele)) {}

Grille* FenetreCarriere::Grid1() { return controle<Grille>(QStringLiteral("Grid1")); }
QPushButton* FenetreCarriere::Command1(int i) { return controle<QPushButton>(indexe(QStringLiteral("Command1"), i)); }

void FenetreCarriere::construire() {
    setCaption(QStringLiteral("Tramivo - KESTRANE - Dossiers de Carrières"));
    QWidget* s = surface();
    // A white background only for the litter window.
    if (modele_.portee) Controles::fond(s, Qt::white);
    const struct {
        const char16_t* texte;
        int gauche;
    } boutons[] = {{u"<<  Animal précédent", 2040}, {u"Animal suivant  >>", 12240}};
    for (int i = 0; i < 2; ++i) {
        QPushButton* b = Controles::bouton(s, indexe(QStringLiteral("Command1"), i), QString::fromUtf16(boutons[i].texte),
                                           {boutons[i].gauche, 240, 1695, 375});
        connect(b, &QPushButton::clicked, this, [this, i] { NavigueCarriere(i); });
    }
    auto* g = Controles::place(new Grille(s), QStringLiteral("Grid1"), {2000, 735, 11910, 10000});
    g->setFont(modele_.police);
    // One column with a fixed header row. AfficheCarriere sizes the rows to the career.
    g->setCols(1);
    g->setFixedCols(0);
    g->setRows(2);
    g->setFixedRows(1);

    menuFermer();
    connect(elementMenu(QStringLiteral("MenuImprIndiv"), QStringLiteral("Impression Dossier individuel")), &QAction::triggered, this,
            [this] { MenuImprIndiv_Click(); });
    connect(elementMenu(QStringLiteral("MenuImprTout"), QStringLiteral("Impression Tous Dossiers")), &QAction::triggered, this,
            [this] { MenuImprTout_Click(); });
    tailleClient(15900, 10900);
}

void FenetreCarriere::Form_Load() {
    if (modele_.premierPlan) {
        MetPremierPlan(this);
        pleinEcran();
    }
    AfficheCarriere();
}

void FenetreCarriere::AfficheCarriere() {
    const int n = Module1.NumFicheAnimal;
    const FichesAnimal a = litAnimal(n);
    // Module1.NumIdentCourant follows the shown animal's trimmed identification.
    Module1.NumIdentCourant = a.identite.NumIdentification.trimmed();
    const Historiques h(Historiques::Filtre::de(n, a.identite));
    // The window's model chooses the career, not the batch number as compose does.
    const DossierCarriere d = modele_.portee ? carrierePortee(n, a.identite, a.genea, h, Module1.DateJour)
                                             : carriereAnimal(n, a.identite, a.genea, a.sortie, h, Module1.DateJour);
    Grille* g = Grid1();
    g->commenceRemplissage();
    g->Clear();
    // The rows are reset before being sized to the career's line count.
    g->setRows(1);
    // A career always has at least the two lines Redaction starts with, so the fixed header row
    // holds the IDENTITE title.
    g->setRows(int(d.size()));
    g->setColWidth(0, 11900);
    // Every line from the left, a line of figures as well.
    g->setColAlignment(0, Grille::GaucheCentre);
    for (int r = 0; r < int(d.size()); ++r) {
        const LigneCarriere& l = d[size_t(r)];
        g->setCellBackColor(r, 0, l.fond);
        g->setCellForeColor(r, 0, l.encre);
        g->setTextMatrix(r, 0, l.texte);
    }
    g->termineRemplissage();
    // The cursor ends on the last line.
    g->setRow(int(d.size()) - 1);
}

void FenetreCarriere::NavigueCarriere(int index) {
    // The search runs from the current record in the chosen direction and stops at record 1 or at
    // the last readable record.
    const int dernier = FichierCompteOps::lisibles<FicheIdentite>(Animaux::Identites);
    const int pas = index == 0 ? -1 : 1;
    for (int k = Module1.NumFicheAnimal + pas; k >= 1 && k <= dernier; k += pas) {
        FicheIdentite id{};
        // Unreadable and deleted records are passed over.
        if (!Enregistrements::lit(Animaux::Identites.fichier, k, id) || id.NumIdentification.supprime()) continue;
        // Only records of the window's kind are shown: nonzero batches for the litter window, zero
        // batches otherwise.
        if ((id.Bande != 0) != modele_.portee) continue;
        Module1.NumFicheAnimal = static_cast<int16_t>(k);
        AfficheCarriere();
        return;
    }
    // With no such record that way, a beep sounds and the current career stays shown.
    Messages::bip();
}

void FenetreCarriere::MenuImprIndiv_Click() {
    Grille* g = Grid1();
    QStringList lignes;
    // The lines are printed as the grid shows them.
    for (int r = 0; r < g->Rows(); ++r) lignes << g->TextMatrix(r, 0);
    // The print title ends with the day's date.
    const QString titre = modele_.titreImpression + Module1.DateJour.texte();
    travailImpression([&] { ImpressionCarriere(LigneExploitation(), titre).imprime(lignes); });
}

void FenetreCarriere::MenuImprTout_Click() {
    // The date is read once, so every career of the job carries the same date.
    const QString dateJour = Module1.DateJour;
    travailImpression([&] {
        ImpressionCarriere page(LigneExploitation(), QStringLiteral("Registre Identification     - ") + dateJour);
        // One unfiltered Historiques serves the whole herd, with each file streamed once.
        const Historiques h(std::nullopt);
        AnimauxLus::parcourt(true, true, [&](int n, const FicheIdentite* id, const FicheGenea* g, const FicheSortie* s) {
            if (!id || id->NumIdentification.supprime()) return;
            // Each career prints its own header block, and a new page follows it.
            page.imprime(textes(compose(n, *id, *g, *s, h, dateJour)));
            Printer().NewPage();
        });
    });
}

// Both flags are false here and true for CarrieresPortee. The string is the print title, to which
// the day's date is appended.
Carrieres::Carrieres()
    : FenetreCarriere({nom(), false, QStringLiteral("Registre Identification     - "), Controles::police(8.25, false, false, QStringLiteral("Courier New")),
                       false}) {}

CarrieresPortee::CarrieresPortee()
    : FenetreCarriere({nom(), true, QStringLiteral("Fiche de carrière     - "), Controles::police(9.75), true}) {}

DECLARE_FENETRE(Carrieres)
DECLARE_FENETRE(CarrieresPortee)
