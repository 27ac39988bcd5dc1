/*
 * Reads the weighings and the animal identities once into compact arrays for the herd picker, and
 * sets up the picker window on top of them. TroupeauViande reads the weighings before the animals,
 * handing both to one DossierAnimal::Partage, and only after partage() asks it which animal owns
 * each weighing, so each animal keeps the index of its latest one. Every text of both files goes
 * into one Textes buffer, each entry holding only an offset and its lengths; ecritLigne builds a
 * row's cells from them, while valeurs and cle serve the searches and sorts of five identity
 * columns. construitConfig decides which columns search and sort, and the right button hands the
 * selected row to the register's strip.
 */
#include "growth/Viande_ListeTroupeau.h"

#include <QByteArray>
#include <QHash>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "growth/BandePesee.h"
#include "growth/LigneCroissance.h"
#include "growth/Viande.h"
#include "store/CodePage.h"
#include "store/Conversions.h"
#include "store/DossierAnimal.h"
#include "store/FicheIdentite.h"
#include "store/FicheViande.h"
#include "store/FichierLigne.h"
#include "store/Flux.h"
#include "store/Memoire.h"
#include "store/Module1.h"
#include "store/ReglesAnimaux.h"
#include "troupeau/LigneTroupeau.h"
#include "troupeau/PresenceAnimaux.h"
#include "ui/Grille.h"
#include "ui/ModeleGrille.h"
#include "ui/Navigation.h"

namespace {
// Texts kept end to end in one buffer, written in place; an entry keeps their lengths. Reserved
// at the texts' full widths, the buffer is never outgrown.
class Textes {
public:
    // Called before any garde, with the full widths of every record, so the buffer grows only
    // once.
    void reserve(size_t n) { octets_.reserve(n); }
    // The room left once every text is kept, given back.
    void ajuste() { Memoire::rendFin(octets_); }
    // The K texts are appended in one resize and their lengths stored one byte each; the return is
    // an offset, not a pointer, so entries stay valid if the buffer moves. Example: texts of 8, 0
    // and 5 bytes kept when the buffer holds 100 bytes give lengths {8, 0, 5}, return 100 and
    // leave 113 bytes. A length is kept in one byte, so each text is at most 255 bytes.
    template <size_t K>
    quint32 garde(const QByteArrayView (&textes)[K], quint8 (&longueurs)[K]) {
        const quint32 debut = quint32(octets_.size());
        size_t taille = 0;
        for (const QByteArrayView& t : textes) taille += size_t(t.size());
        octets_.resize(octets_.size() + taille);
        char* o = octets_.data() + debut;
        for (size_t k = 0; k < K; ++k) {
            longueurs[k] = quint8(textes[k].size());
            std::memcpy(o, textes[k].data(), size_t(textes[k].size()));
            o += textes[k].size();
        }
        return debut;
    }
    // Text k starts after the lengths before it: with start 100 and lengths {8, 0, 5}, k = 2 gives
    // the 5 bytes at offset 108.
    template <size_t K>
    QByteArrayView texte(quint32 debut, const quint8 (&longueurs)[K], size_t k) const {
        for (size_t j = 0; j < k; ++j) debut += longueurs[j];
        return QByteArrayView(octets_.data() + debut, longueurs[k]);
    }

private:
    Memoire::Vecteur<char> octets_;
};

// Row n of the picker is animal n, counted from 1 in the order the animals were read.
class TroupeauViande : public PresenceAnimaux<TroupeauViande> {
    friend class PresenceAnimaux<TroupeauViande>;

public:
    TroupeauViande() {
        // A negative count is taken as no records, so nothing is reserved or read.
        const int pesees = std::max(0, FichierCompteOps::lisibles<FicheViande>(Viandes::Pesees));
        const int animaux = std::max(0, FichierCompteOps::lisibles<FicheIdentite>(Animaux::Identites));
        textes_.reserve(size_t(pesees) * LargeurPesee + size_t(animaux) * LargeurAnimal);
        // One partage serves both reads; owners can be asked only after litAnimaux has called
        // partage(), so the weighings must be read first.
        DossierAnimal::Partage partage;
        litPesees(partage, pesees);
        litAnimaux(partage, animaux);
        // After both reads, since each garde adds to the buffer.
        textes_.ajuste();
    }

    int nombre() const override { return int(animaux_.size()); }

    // With no animal n the row is left untouched; with no weighing every weighing cell is empty.
    // Each number is written into its own local buffer because the cells only point at those bytes
    // until setOctetsLigne copies them; the rank is padded to three digits, 7 giving "007", and
    // the age is worked out from the birth date.
    void ecritLigne(Grille& grille, int ligne, int n, ModeLigne) const override {
        const Animal* a = animal(n);
        if (!a) return;
        const Pesee* p = a->pesee >= 0 ? &pesees_[size_t(a->pesee)] : nullptr;
        auto nombre = [](char* b, int v) { return QByteArrayView(b, std::to_chars(b, b + 8, v).ptr - b); };
        char numero[8], bande[8], nb[8], niveau[8], fiche[8];
        const int l = std::snprintf(bande, sizeof bande, "%03d", int(a->bande));
        auto tp = [&](int k) { return p ? textes_.texte(p->debut, p->longueurs, size_t(k)) : QByteArrayView(); };
        const QByteArrayView cellules[Croissance::NombreColonnes] = {
            nombre(numero, n),
            texteA(*a, Identification),
            QByteArrayView(bande, l),
            texteA(*a, Nom),
            texteA(*a, Categorie),
            tp(DatePesee),
            p ? nombre(nb, p->nb) : QByteArrayView(),
            texteA(*a, Lot),
            texteA(*a, PoidsNaissance),
            ages_.age(texteA(*a, DateNaissance)),
            tp(Poids),
            tp(EcartPoids),
            tp(Gmq),
            tp(EcartGmq),
            tp(Aptitude),
            p ? nombre(niveau, p->niveau) : QByteArrayView(),
            tp(Observation),
            tp(DateEstimee),
            tp(PoidsObjectif),
            p ? nombre(fiche, p->numero) : QByteArrayView()};
        // The cells point into local buffers and textes_, so they are handed over within this
        // call.
        grille.modele()->setOctetsLigne(ligne, cellules, Croissance::NombreColonnes);
    }

    // Only the columns that search or sort give a value; any other column and an unknown animal
    // give one empty string. The rank comes unpadded here, 7 giving "7" where the row shows "007".
    QStringList valeurs(int n, int c) const override {
        const Animal* a = animal(n);
        if (!a) return {QString()};
        switch (c) {
        case 1: return {decode(texteA(*a, Identification))};
        case 2: return {QString::number(a->bande)};
        case 3: return {decode(texteA(*a, Nom))};
        case 4: return {decode(texteA(*a, Categorie))};
        case 7: return {decode(texteA(*a, Lot))};
        default: return {QString()};
        }
    }
    // The key is the first value, so it is empty wherever valeurs gives nothing.
    QString cle(int n, int c) const override { return valeurs(n, c).value(0); }

private:
    enum TexteAnimal { Identification, Nom, Categorie, Lot, PoidsNaissance, DateNaissance, NombreTextesA };
    enum TextePesee { DatePesee, Poids, EcartPoids, Gmq, EcartGmq, Aptitude, Observation, DateEstimee, PoidsObjectif, NombreTextesP };

    // pesee is the index into pesees_ of the animal's latest weighing, -1 while it has none.
    struct Animal : PresenceAnimal {
        int pesee = -1;
        quint32 debut = 0;
        quint8 longueurs[NombreTextesA] = {};
    };
    // numero is the weighing's record number in the growth file, counted from 1.
    struct Pesee {
        int16_t numero = 0, nb = 0, niveau = 0;
        quint32 debut = 0;
        quint8 longueurs[NombreTextesP] = {};
    };

    // One reading of the growth file (n records), each weighing given to the partage.
    void litPesees(DossierAnimal::Partage& partage, int n) {
        // Deleted records are skipped, so fewer weighings than n may be kept.
        pesees_.reserve(size_t(n));
        FluxEnregistrements flux(Viandes::Pesees.fichier, FicheViande::Longueur);
        // k counts every record, deleted or not, so numero is the record's place in the file.
        for (int k = 1; k <= n; ++k) {
            const char* o = flux.suivant();
            // A file shorter than its count ends the reading early.
            if (!o) break;
            // The records are packed: read in place from the buffer.
            const FicheViande& f = *reinterpret_cast<const FicheViande*>(o);
            // A deleted weighing is neither given to the partage nor kept.
            if (f.NumIdentification.supprime()) continue;
            partage.pesee(k, f);
            Pesee p;
            p.numero = int16_t(k);
            p.nb = f.NbAnimaux;
            p.niveau = f.NiveauAptitude;
            const QByteArrayView t[NombreTextesP] = {OctetsNets(f.DatePesee), OctetsNets(f.Poids),    OctetsNets(f.EcartPoids),
                                                     OctetsNets(f.Gmq),       OctetsNets(f.EcartGmq), OctetsNets(f.Aptitude),
                                                     OctetsNets(f.Observation), OctetsNets(f.DateEstimee), OctetsNets(f.PoidsObjectif)};
            p.debut = textes_.garde(t, p.longueurs);
            pesees_.push_back(p);
        }
    }

    // The n animal records, then each with the weighing of hers of the highest number.
    void litAnimaux(DossierAnimal::Partage& partage, int n) {
        animaux_.reserve(size_t(n));
        AnimauxLus::parcourt(false, false, [&](int m, const FicheIdentite* f, const FicheGenea*, const FicheSortie*) {
            // A record the counter names but the file lacks counts as deleted.
            if (!f) return;
            partage.animal(m, *f);
            Animal& a = animaux_.emplace_back();
            // An animal whose record lit refuses stays in the list with no texts (offset 0, all
            // lengths zero), so its identity cells show empty.
            if (!a.lit(*f)) return;
            const QByteArrayView t[NombreTextesA] = {OctetsNets(f->NumIdentification), OctetsNets(f->Nom),           OctetsNets(f->Categorie),
                                                     OctetsNets(f->Lot),               OctetsNets(f->PoidsNaissance), OctetsNets(f->DateNaissance)};
            a.debut = textes_.garde(t, a.longueurs);
        });
        partage.partage();
        // Weighings are visited in file order, so when two belong to the same animal the later
        // record overwrites the earlier and the highest record number is the one kept.
        for (size_t i = 0; i < pesees_.size(); ++i)
            if (Animal* a = animal(partage.proprietaire(DossierAnimal::Partage::Pesees, pesees_[i].numero))) a->pesee = int(i);
    }

    // Numbers start at 1; zero, negative or past the end give null.
    const Animal* animal(int n) const { return n >= 1 && n <= int(animaux_.size()) ? &animaux_[size_t(n - 1)] : nullptr; }
    Animal* animal(int n) { return n >= 1 && n <= int(animaux_.size()) ? &animaux_[size_t(n - 1)] : nullptr; }
    QByteArrayView texteA(const Animal& a, int k) const { return textes_.texte(a.debut, a.longueurs, size_t(k)); }
    // The files' bytes are turned into text through the code page, which is why the cells keep raw
    // bytes and only searches decode.
    static QString decode(QByteArrayView v) { return CodePage::decode(v.data(), v.size()); }

    // The widths of the texts a weighing and an animal keep, the most each adds to textes_.
    static constexpr size_t LargeurPesee = sizeof FicheViande::DatePesee + sizeof FicheViande::Poids +
                                           sizeof FicheViande::EcartPoids + sizeof FicheViande::Gmq +
                                           sizeof FicheViande::EcartGmq + sizeof FicheViande::Aptitude +
                                           sizeof FicheViande::Observation + sizeof FicheViande::DateEstimee +
                                           sizeof FicheViande::PoidsObjectif;
    static constexpr size_t LargeurAnimal = sizeof FicheIdentite::NumIdentification + sizeof FicheIdentite::Nom +
                                            sizeof FicheIdentite::Categorie + sizeof FicheIdentite::Lot +
                                            sizeof FicheIdentite::PoidsNaissance + sizeof FicheIdentite::DateNaissance;

    Textes textes_;
    Memoire::Vecteur<Pesee> pesees_;
    Memoire::Vecteur<Animal> animaux_;
    // Mutable because the age is worked out inside the const ecritLigne.
    mutable AgesTroupeau ages_;
};

ConfigTroupeau construitConfig() {
    ConfigTroupeau t;
    t.colonnes = Croissance::Colonnes();
    for (size_t c = 0; c < t.colonnes.size(); ++c) {
        ColonneTroupeau& col = t.colonnes[c];
        col.largeurRecherche = col.largeur;
        col.largeurEnsemble = col.largeur;
        // Only the identity columns and the lot search; only the first three sort, the rank as a
        // number.
        if (c != 1 && c != 2 && c != 3 && c != 4 && c != 7) col.recherche = GenreRecherche::Aucune;
        // Rank sorts as a number, so 10 comes after 9; identification and name sort as text; every
        // other column has no key.
        col.cle = c == 2 ? GenreCle::Nombre : c == 1 || c == 3 ? GenreCle::Texte : GenreCle::Aucune;
    }
    t.alignements = Croissance::Alignements();
    t.fichierReglages = Croissance::ParametresViande;
    t.nombreReglages = Croissance::NombreParametres;
    t.colonnesReglees = Croissance::NombreParametres;
    t.lit = Croissance::LitTroupeau;
    t.premiereTeinte = 1;
    t.parcours = ParcoursRecherche::Toutes;
    t.dispositionRecherche = DispositionRecherche::Recherche;
    t.rechercheVaine = RechercheVaine::Recharge;
    t.cadres = CadresTroupeau::LotsRecentsEnHaut;
    return t;
}

const QString Pesee = QStringLiteral("Viande_Pesée");
}  // namespace

// The lecture is not used: each call reads both files afresh.
std::unique_ptr<FichesLues> Croissance::LitTroupeau(const Lecture&) {
    return std::make_unique<TroupeauViande>();
}

const ConfigFenetreTroupeau& Viande_ListeTroupeau::configFenetre() {
    // Built once, on the first call; config reads its troupeau part.
    static const ConfigFenetreTroupeau c = [] {
        ConfigFenetreTroupeau f;
        f.legende = QStringLiteral("Tramivo - KESTRANE - Liste des animaux de l'exploitation");
        f.fond = QColor(255, 0, 0);
        f.largeurClient = 15105;
        f.hauteurClient = 4470;
        f.gauche = 45;
        f.haut = 5325;
        f.largeurGrille = 15105;
        f.hauteurGrille = 4395;
        f.troupeau = construitConfig();
        // Only the identity columns and "Lot" offer the menu.
        f.colonnesMenu = {0, 1, 2, 3, 4, 7};
        return f;
    }();
    return c;
}

const ConfigTroupeau& Viande_ListeTroupeau::config() {
    return configFenetre().troupeau;
}

Viande_ListeTroupeau::Viande_ListeTroupeau() : FenetreTroupeau(nom(), configFenetre()) {}

void Viande_ListeTroupeau::SelectionTroupeau() {
    Grille* g = Grid1();
    // The current cell moves to the selected row's first column before the checks.
    const int ligne = g->RowSel();
    g->setRow(ligne);
    g->setCol(0);
    // The header row and a row with an empty number column are ignored.
    if (ligne == 0 || g->TextMatrix(ligne, 0).trimmed().isEmpty()) return;
    // When the register's strip refuses the row, the weighing sheet is not opened and the picker
    // stays open.
    if (!Fenetres::get<Viande>().bande()->copie(*g, ligne, BandePesee::Origine::Troupeau)) return;
    OuvreFenetre(Pesee);
    // The grid is in its own mouse handler: the picker closes once the handler has returned.
    fermeAuRetour();
}

DECLARE_FENETRE(Viande_ListeTroupeau)
