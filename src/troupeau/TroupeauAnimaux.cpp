#include "troupeau/TroupeauAnimaux.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "store/FicheIdentite.h"
#include "store/Fichiers.h"
#include "store/ReglesAnimaux.h"
#include "troupeau/LigneTroupeau.h"
#include "ui/Grille.h"

namespace {
using R = GenreRecherche;
using C = GenreCle;

const SourceListe Races{QStringLiteral("\\Propos\\Animaux\\Races.fic"), {}};
const SourceListe Categories{QStringLiteral("\\Propos\\Animaux\\Catégories.fic"), {}};
const SourceListe Entrees{QStringLiteral("\\Propos\\Animaux\\Entrées.fic"), {}};
const SourceListe Sorties{QStringLiteral("\\Propos\\Animaux\\Sorties.fic"), {}};
const SourceListe Fournisseurs{QStringLiteral("\\Propos\\Admin\\PropFournAnim.fic"), QStringLiteral("\\Propos\\Admin\\PropTiersFournAnim.fic")};
const SourceListe Clients{QStringLiteral("\\Propos\\Admin\\PropCliAnim.fic"), QStringLiteral("\\Propos\\Admin\\PropTiersCliAnim.fic")};

ColonneTroupeau colonne(const char16_t* titre, int largeur, int ensemble, int reglage, R recherche, C cle, SourceListe liste = {},
                        const char16_t* titreRecherche = nullptr, const char16_t* titreTri = nullptr) {
    const QString t = QString::fromUtf16(titre);
    return {t,       titreRecherche ? QString::fromUtf16(titreRecherche) : t, titreTri ? QString::fromUtf16(titreTri) : t,
            largeur, ensemble, reglage, recherche, liste, cle};
}

// The 35 columns of the herd grid: heading, widths of the reload, of "Ensemble du Troupeau" and of
// the column settings, the search frame and the sort key.
}  // namespace

std::vector<ColonneTroupeau> ColonnesTroupeau() {
    return {
        colonne(u"", 0, 0, 0, R::Aucune, C::Aucune),
        colonne(u"N° Identification", 2000, 2000, 2000, R::Identification, C::Texte),
        colonne(u"Bande", 600, 600, 0, R::Bande, C::Nombre),
        colonne(u"", 0, 0, 0, R::Texte, C::Texte, {}, u"Ordre", u"Ordre"),
        colonne(u"Sexe", 450, 450, 450, R::Sexe, C::Texte),
        colonne(u"Race", 2600, 2600, 2600, R::Liste, C::Texte, Races),
        colonne(u"Catégorie", 1600, 1600, 1600, R::Liste, C::Texte, Categories),
        colonne(u"N° Mère", 2000, 2000, 2000, R::Identification, C::Texte),
        colonne(u"Nom Mère", 0, 0, 0, R::Texte, C::Texte),
        colonne(u"Race Mère", 2600, 2600, 2600, R::Liste, C::Texte, Races),
        colonne(u"N°Père", 2000, 2000, 2000, R::Identification, C::Texte),
        colonne(u"Nom Père", 0, 0, 0, R::Texte, C::Texte),
        colonne(u"Race Père", 2600, 2600, 2600, R::Liste, C::Texte, Races),
        colonne(u"Destination", 1300, 1300, 1300, R::Destination, C::Nombre),
        colonne(u"Repro/Engr", 0, 0, 0, R::DestinationBis, C::Nombre),
        colonne(u"Nb", 500, 600, 500, R::Aucune, C::Nombre),
        colonne(u"Lot", 1300, 1300, 1300, R::Lot, C::Texte),
        colonne(u"Localisation 1", 0, 0, 0, R::Lot, C::Texte),
        colonne(u"Site - Bâtiment", 3000, 2600, 2600, R::Lot, C::Texte),
        colonne(u"Entrée", 0, 1300, 0, R::Liste, C::Texte, Entrees),
        colonne(u"Date Entrée", 1000, 1000, 1000, R::Date, C::Date, {}, u"Date"),
        colonne(u"Origine", 1300, 1300, 1300, R::Liste, C::Texte, Fournisseurs),
        colonne(u"Observation", 1300, 1300, 1300, R::Aucune, C::Texte),
        colonne(u"Naissance", 1000, 1000, 1000, R::Date, C::Date),
        colonne(u"Notification", 0, 1000, 0, R::Date, C::Date),
        colonne(u"Intervention", 0, 1300, 0, R::Aucune, C::Texte),
        colonne(u"Observation", 0, 1300, 0, R::Aucune, C::Texte),
        colonne(u"Age", 700, 700, 700, R::Age, C::Age),
        colonne(u"Sortie", 0, 0, 0, R::Liste, C::Texte, Sorties),
        colonne(u"Date Sortie", 1300, 1300, 1300, R::Date, C::Date, {}, u"Date"),
        colonne(u"Destination", 1300, 1300, 1300, R::Liste, C::Texte, Clients),
        colonne(u"Notification", 0, 1000, 0, R::Date, C::Date),
        colonne(u"Passeport", 0, 1000, 0, R::Date, C::Date),
        colonne(u"Observation", 1300, 1300, 1300, R::Aucune, C::Texte),
        colonne(u"*", 200, 200, 200, R::Aucune, C::Texte),
    };
}

namespace {

// The three animal files read whole once (as AnimauxLus reads them). A record is copied straight
// from them into the one kept for the last animal asked for, and only as far as the register reads
// it: the presence rule needs the identity record up to its number of animals, a row the identity
// record up to its photo, the mother and father of the pedigree and the exit record up to its
// remarks. The members beyond stay zero.
class TroupeauAnimaux : public FichesLues {
public:
    TroupeauAnimaux()
        : nombre_(std::max(0, Compteur::litOuZero(Animaux::Identites.compteur))),
          identites_(nombre_ ? Fichiers::litTout(Animaux::Identites.fichier) : QByteArray()),
          geneas_(nombre_ ? Fichiers::litTout(Animaux::Genea) : QByteArray()),
          sorties_(nombre_ ? Fichiers::litTout(Animaux::Sorties) : QByteArray()) {}

    int nombre() const override { return nombre_; }
    bool supprime(int n) const override {
        return n < 1 || n > nombre_ || qint64(n - 1) * FicheIdentite::Longueur >= identites_.size() ||
               identite(n, PresenceIdentite).NumIdentification.supprime();
    }
    bool present(int n, int optionSortis) const override { return TestPresence(identite(n, PresenceIdentite), optionSortis); }
    int destination(int n) const override { return identite(n, PresenceIdentite).Destination; }

    void ecritLigne(Grille& grille, int ligne, int n, ModeLigne mode) const override {
        OptionsLigneTroupeau options;
        options.ensemble = mode != ModeLigne::Filtre;
        options.zebre = false;
        options.destinationBis = mode == ModeLigne::Recherche;
        LigneTroupeau(&grille, ligne, identite(n), genea(n), sortie(n), options);
    }

    QStringList valeurs(int n, int c) const override {
        switch (c) {
        case 0: return {QString::number(identite(n).NumFiche)};
        case 1: return {identite(n).NumIdentification.trimmed()};
        case 2: return {QString::number(identite(n).Bande)};
        case 3: return {identite(n).Nom.trimmed()};
        case 4: return {identite(n).Sexe.trimmed()};
        case 5: return {identite(n).Race.trimmed()};
        case 6: return {identite(n).Categorie.trimmed()};
        case 7: return {genea(n).Mere.NumIdentification.trimmed()};
        case 8: return {genea(n).Mere.Nom.trimmed()};
        case 9: return {genea(n).Mere.Race.trimmed()};
        case 10: return {genea(n).Pere.NumIdentification.trimmed()};
        case 11: return {genea(n).Pere.Nom.trimmed()};
        case 12: return {genea(n).Pere.Race.trimmed()};
        case 13: return {QString::number(identite(n).Destination)};
        case 14: return {QString::number(identite(n).DestinationBis)};
        case 15: return {identite(n).NbAnimaux.texte()};
        // The three lot columns search the lot the animal is in.
        case 16:
        case 17:
        case 18: return {identite(n).Lot.trimmed()};
        case 19: return {identite(n).TypeEntree.trimmed()};
        case 20: return {identite(n).DateEntree.trimmed()};
        case 21: return {identite(n).Origine.trimmed(), identite(n).OrigineAchat.trimmed()};
        case 22: return {identite(n).ObservationEntree.trimmed()};
        case 23: return {identite(n).DateNaissance.trimmed()};
        case 24: return {identite(n).DateNotification.trimmed()};
        case 25: return {identite(n).InterventionNaissance.trimmed()};
        case 26: return {identite(n).ObservationNaissance.trimmed()};
        case 27: return {identite(n).DateNaissance.trimmed()};
        case 28: return {sortie(n).TypeSortie.trimmed()};
        case 29: return {sortie(n).DateSortie.trimmed()};
        case 30: return {sortie(n).DestinationSortie.trimmed()};
        case 31: return {sortie(n).DateNotification.trimmed()};
        case 32: return {sortie(n).DatePasseport.trimmed()};
        case 33: return {sortie(n).Observation.trimmed()};
        case 34: return {identite(n).Photo.trimmed()};
        default: return {};
        }
    }

    QString cle(int n, int c) const override {
        switch (c) {
        case 17: return identite(n).Localisation.trimmed();
        case 18: return identite(n).SiteBatiment.trimmed();
        default: {
            const QStringList v = valeurs(n, c);
            return v.isEmpty() ? QString() : v.first();
        }
        }
    }

private:
    static constexpr size_t PresenceIdentite = offsetof(FicheIdentite, NbAnimaux) + sizeof(FicheIdentite::NbAnimaux);
    static constexpr size_t LigneIdentite = offsetof(FicheIdentite, Photo) + sizeof(FicheIdentite::Photo);
    static constexpr size_t LigneGenea = offsetof(FicheGenea, Pere) + sizeof(Ancetre);
    static constexpr size_t LigneSortie = offsetof(FicheSortie, Observation) + sizeof(FicheSortie::Observation);

    // The first `octets` bytes of record n of a file read whole; past its end, zeros.
    template <class T>
    static void charge(const QByteArray& contenu, int n, T& fiche, size_t octets) {
        const qint64 debut = qint64(n - 1) * T::Longueur;
        const qint64 lus = debut < 0 || debut >= contenu.size() ? 0 : std::min<qint64>(qint64(octets), contenu.size() - debut);
        char* o = reinterpret_cast<char*>(&fiche);
        if (lus > 0) std::memcpy(o, contenu.constData() + debut, size_t(lus));
        std::memset(o + lus, 0, octets - size_t(lus));
    }
    const FicheIdentite& identite(int n, size_t octets = LigneIdentite) const {
        if (n != numIdentite_ || octets > chargesIdentite_) {
            charge(identites_, n, identite_, octets);
            numIdentite_ = n;
            chargesIdentite_ = octets;
        }
        return identite_;
    }
    const FicheGenea& genea(int n) const {
        if (n != numGenea_) {
            charge(geneas_, n, genea_, LigneGenea);
            numGenea_ = n;
        }
        return genea_;
    }
    const FicheSortie& sortie(int n) const {
        if (n != numSortie_) {
            charge(sorties_, n, sortie_, LigneSortie);
            numSortie_ = n;
        }
        return sortie_;
    }

    int nombre_;
    QByteArray identites_, geneas_, sorties_;
    mutable int numIdentite_ = 0, numGenea_ = 0, numSortie_ = 0;
    mutable size_t chargesIdentite_ = 0;
    mutable FicheIdentite identite_{};
    mutable FicheGenea genea_{};
    mutable FicheSortie sortie_{};
};

}  // namespace

std::unique_ptr<FichesLues> LitTroupeau(const Lecture&) {
    return std::make_unique<TroupeauAnimaux>();
}
