#include "troupeau/TroupeauAnimaux.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

#include "store/FicheIdentite.h"
#include "store/Memoire.h"
#include "store/CodePage.h"
#include "store/Conversions.h"
#include "store/Fichiers.h"
#include "store/Journal.h"
#include "store/Module1.h"
#include "troupeau/LigneTroupeau.h"
#include "ui/Grille.h"
#include "ui/ModeleGrille.h"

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

// The allocator of the herd's buffers: a resize without a value leaves the new elements as the
// memory holds them, for the bytes written there at once, rather than zeroing them first.
template <class T>
struct Brute : Memoire::Grande<T> {
    Brute() = default;
    template <class U>
    Brute(const Brute<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(Memoire::prend(n * sizeof(T))); }
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... a) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
};
template <class T>
using VecteurBrut = std::vector<T, Brute<T>>;

// The animal files streamed once; each animal keeps only the members the grid shows or searches,
// in compact arrays: their bytes end to end in one buffer, an offset per member, and a few numbers
// (a large herd in a few parts, each with arrays of its own). The buffers are handed from one read
// to the next, so that a reload reuses warm memory.
class TroupeauAnimaux : public FichesLues {
    using C = ChampsAnimal;

public:
    TroupeauAnimaux(const Lecture& lecture, const OptionsTroupeau& options) : options_(options) {
        reprend();
        nombre_ = FichierCompteOps::lisibles<FicheIdentite>(Animaux::Identites);
        if (lecture.seule > 0) {
            AnimauxLus::litUn(lecture.seule, [this](int n, const FicheIdentite* i, const FicheGenea* g, const FicheSortie* s) {
                nombre_ = std::max(nombre_, n);
                garde_(n, *i, *g, *s);
            });
            return;
        }
        // A large herd is read in parts side by side, each after the first on a thread of its own
        // (or here, when no thread can be had), each kept in buffers of its own. A save left waiting
        // is completed before the first part starts; a write made while the parts read (nothing
        // else should write then) has the herd read again, so that no row shows files as they were.
        for (int essai = 1;; ++essai) {
            Journal::avantLecture();
            const quint64 modifications = Fichiers::modifications();
            nombre_ = FichierCompteOps::lisibles<FicheIdentite>(Animaux::Identites);
            litParties();
            if (Fichiers::modifications() == modifications || essai == 3) break;
            entiers_.clear();
            index_.clear();
            longueurs_.clear();
            octets_.clear();
            suites_.clear();
        }
    }
    ~TroupeauAnimaux() override { rend(); }
    TroupeauAnimaux(const TroupeauAnimaux&) = delete;
    TroupeauAnimaux& operator=(const TroupeauAnimaux&) = delete;

private:
    void litParties() {
        struct Part {
            int debut, fin;
            std::future<std::unique_ptr<TroupeauAnimaux>> lu;
        };
        const int parts = nombre_ >= PartageAuDela ? int(std::clamp(std::thread::hardware_concurrency(), 1u, PartsMax)) : 1;
        std::vector<Part> suite;
        suite.reserve(size_t(parts));
        for (int k = 1; k < parts; ++k) {
            Part& p = suite.emplace_back(Part{int(qint64(nombre_) * k / parts) + 1, int(qint64(nombre_) * (k + 1) / parts), {}});
            try {
                p.lu = std::async(std::launch::async, [debut = p.debut, fin = p.fin, options = options_] {
                    Journal::LectureDeFond deFond;
                    return std::unique_ptr<TroupeauAnimaux>(new TroupeauAnimaux(debut, fin, options));
                });
            } catch (const std::system_error&) {
                // Read here, after the first part.
            }
        }
        const int fin = suite.empty() ? nombre_ : suite.front().debut - 1;
        prevoit(fin, fin);
        litPlage(1, fin);
        suites_.reserve(suite.size());
        for (Part& p : suite)
            suites_.push_back(p.lu.valid() ? p.lu.get() : std::unique_ptr<TroupeauAnimaux>(new TroupeauAnimaux(p.debut, p.fin, options_)));
    }

public:
    int nombre() const override { return nombre_; }
    bool supprime(int n) const override {
        const Entiers* e = entiers(n);
        return !e || e->supprime;
    }
    bool present(int n, int optionSortis) const override {
        const Entiers* e = entiers(n);
        return e && (optionSortis != 0 ? e->presentSortis : e->present);
    }
    int destination(int n) const override {
        const Entiers* e = entiers(n);
        return e ? e->destination : 0;
    }

    void ecritLigne(Grille& grille, int ligne, int n, ModeLigne mode) const override {
        OptionsLigneTroupeau options;
        options.ensemble = mode != ModeLigne::Filtre;
        options.destinationBis = mode == ModeLigne::Recherche || options_.destinationBis;
        options.chiffresBande = options_.chiffresBande;
        LigneTroupeau(*grille.modele(), ligne, champs(n), options, ages_);
    }

    QStringList valeurs(int n, int c) const override {
        const Entiers* e = entiers(n);
        if (!e || c < 0 || c > 34) return {};
        // The origin searches the supplier and the buyer's origin alike.
        if (c == 21) return {texte(champ(*e, C::Origine)), texte(champ(*e, C::OrigineAchat))};
        return {valeur(*e, c)};
    }

    QString cle(int n, int c) const override {
        const Entiers* e = entiers(n);
        if (!e) return {};
        switch (c) {
        case 17: return texte(champ(*e, C::Localisation));
        case 18: return texte(champ(*e, C::SiteBatiment));
        default: return valeur(*e, c);
        }
    }

private:
    static QString texte(QByteArrayView v) { return CodePage::decode(v.data(), v.size()); }

    // Animals `premier` to `dernier` alone, in buffers of their own.
    TroupeauAnimaux(int premier, int dernier, const OptionsTroupeau& options) : options_(options), nombre_(dernier), premier_(premier) {
        reprend();
        prevoit(dernier - premier + 1, dernier);
        litPlage(premier, dernier);
    }

    // Room for `animaux` animals numbered up to `dernier`, the members at a generous size an
    // animal: memory reserved but never written costs nothing, a buffer outgrown is copied.
    void prevoit(int animaux, int dernier) {
        const size_t n = size_t(std::max(0, animaux));
        entiers_.reserve(n);
        index_.reserve(size_t(std::max(0, dernier - premier_ + 1)));
        longueurs_.reserve(n * C::Nombre);
        octets_.reserve(n * OctetsParAnimal);
    }

    // Animals `premier` to `dernier` streamed into the buffers (room foreseen).
    void litPlage(int premier, int dernier) {
        attendus_ = size_t(std::max(0, dernier - premier + 1));
        AnimauxLus::parcourtPlage(premier, dernier, true, true, [this](int n, const FicheIdentite* i, const FicheGenea* g, const FicheSortie* s) {
            // No identity record: nothing kept, the animal reads as deleted.
            if (i) garde_(n, *i, *g, *s);
        });
    }

    struct Entiers {
        int numero = 0;  // animal number (1 to the count)
        quint32 debut = 0;  // first member's offset in octets_
        int16_t numeroFiche = 0, bande = 0, destination = 0, destinationBis = 0;
        int effectif = 0;  // the animals on the farm ("Nb")
        bool supprime = true, present = false, presentSortis = false, notifie = false;
    };

    // The value a search on column c compares (the three lot columns search the lot the animal is
    // in, the age its birth date).
    QString valeur(const Entiers& e, int c) const {
        static constexpr int champs[35] = {
            -1, C::NumIdentification, -1, C::Nom, C::Sexe, C::Race, C::Categorie, C::MereNumero, C::MereNom, C::MereRace,
            C::PereNumero, C::PereNom, C::PereRace, -1, -1, -1, C::Lot, C::Lot, C::Lot, C::TypeEntree,
            C::DateEntree, C::Origine, C::ObservationEntree, C::DateNaissance, C::DateNotification, C::InterventionNaissance,
            C::ObservationNaissance, C::DateNaissance, C::TypeSortie, C::DateSortie, C::DestinationSortie,
            C::NotificationSortie, C::PasseportSortie, C::ObservationSortie, C::Photo};
        switch (c) {
        case 0: return QString::number(e.numeroFiche);
        case 2: return QString::number(e.bande);
        case 13: return QString::number(e.destination);
        case 14: return QString::number(e.destinationBis);
        case 15: return Conversions::Format(e.effectif, QStringLiteral("000"));
        default: return c >= 0 && c < 35 && champs[c] >= 0 ? texte(champ(e, C::Champ(champs[c]))) : QString();
        }
    }


    void garde_(int n, const FicheIdentite& i, const FicheGenea& g, const FicheSortie& s) {
        Entiers e;
        e.numero = n;
        e.supprime = i.NumIdentification.supprime();
        e.presentSortis = !e.supprime;
        const ChampsAnimal a = ChampsAnimal::depuis(i, g, s);
        // Listed without "Sortis" while it stands for animals on the farm (TestPresence).
        e.effectif = a.effectif;
        e.present = a.effectif > 0;
        e.numeroFiche = a.numero;
        e.bande = a.bande;
        e.destination = a.destination;
        e.destinationBis = a.destinationBis;
        e.notifie = a.notifie;
        e.debut = quint32(octets_.size());
        size_t taille = 0;
        for (int k = 0; k < C::Nombre; ++k) taille += size_t(a.champs[k].size());
        if (octets_.size() + taille > octets_.capacity()) {
            // The members of the animals still to come at the same bytes an animal (and a half).
            const size_t voulu = octets_.size() + taille, parAnimal = voulu / (entiers_.size() + 1) + 1;
            const size_t restants = attendus_ > entiers_.size() + 1 ? attendus_ - entiers_.size() - 1 : 0;
            octets_.reserve(std::max({voulu + parAnimal * restants + parAnimal * restants / 8, 2 * octets_.capacity(), voulu}));
        }
        // The members end to end, and their lengths, written in place (the resizes leave the new
        // room unwritten, see Brute).
        const size_t debut = octets_.size(), debutLongueurs = longueurs_.size();
        octets_.resize(debut + taille);
        longueurs_.resize(debutLongueurs + C::Nombre);
        char* o = octets_.data() + debut;
        quint16* l = longueurs_.data() + debutLongueurs;
        for (int k = 0; k < C::Nombre; ++k) {
            const qsizetype n = a.champs[k].size();
            if (n) std::memcpy(o, a.champs[k].data(), size_t(n));
            o += n;
            l[k] = quint16(n);
        }
        const size_t place = size_t(n - premier_);
        if (index_.size() <= place) index_.resize(place + 1, -1);
        index_[place] = int(entiers_.size());
        entiers_.push_back(e);
    }

    // The part that holds animal n: this one or a later one.
    const TroupeauAnimaux& part(int n) const {
        for (auto p = suites_.rbegin(); p != suites_.rend(); ++p)
            if (n >= (*p)->premier_) return **p;
        return *this;
    }
    // Animal n in this part's arrays, or null.
    const Entiers* ici(int n) const {
        const size_t place = size_t(n - premier_);
        if (n < premier_ || place >= index_.size() || index_[place] < 0) return nullptr;
        return &entiers_[size_t(index_[place])];
    }
    const Entiers* entiers(int n) const { return part(n).ici(n); }
    QByteArrayView champ(const Entiers& e, C::Champ k) const {
        const TroupeauAnimaux& t = part(e.numero);
        const size_t base = size_t(&e - t.entiers_.data()) * C::Nombre;
        quint32 debut = e.debut;
        for (int j = 0; j < k; ++j) debut += t.longueurs_[base + size_t(j)];
        return QByteArrayView(t.octets_.data() + debut, t.longueurs_[base + size_t(k)]);
    }
    ChampsAnimal champs(int n) const {
        ChampsAnimal a;
        const TroupeauAnimaux& t = part(n);
        const Entiers* e = t.ici(n);
        if (!e) return a;
        const size_t base = size_t(e - t.entiers_.data()) * C::Nombre;
        quint32 debut = e->debut;
        for (int k = 0; k < C::Nombre; ++k) {
            const quint16 l = t.longueurs_[base + size_t(k)];
            a.champs[k] = QByteArrayView(t.octets_.data() + debut, l);
            debut += l;
        }
        a.numero = e->numeroFiche;
        a.bande = e->bande;
        a.destination = e->destination;
        a.destinationBis = e->destinationBis;
        a.notifie = e->notifie;
        a.effectif = e->effectif;
        return a;
    }

    // The buffers of the last read's parts, taken back with their memory (a read may run on a
    // worker thread, its parts on threads of their own).
    struct Tampons {
        VecteurBrut<char> octets;
        VecteurBrut<quint16> longueurs;
        VecteurBrut<Entiers> entiers;
        VecteurBrut<int> index;
    };
    struct Reserve {
        std::mutex verrou;
        std::vector<Tampons> tampons;
    };
    static Reserve& reserve() {
        static Reserve r;
        return r;
    }
    void echange(Tampons& t) {
        octets_.swap(t.octets);
        longueurs_.swap(t.longueurs);
        entiers_.swap(t.entiers);
        index_.swap(t.index);
    }
    void reprend() {
        Reserve& r = reserve();
        const std::lock_guard garde(r.verrou);
        if (r.tampons.empty()) return;
        echange(r.tampons.back());
        r.tampons.pop_back();
        octets_.clear();
        longueurs_.clear();
        entiers_.clear();
        index_.clear();
    }
    // Kept for the next read: the buffers of as many parts as a read has, the largest.
    void rend() {
        Reserve& r = reserve();
        const std::lock_guard garde(r.verrou);
        if (r.tampons.size() < PartsMax) {
            echange(r.tampons.emplace_back());
            return;
        }
        const auto moindre = std::min_element(r.tampons.begin(), r.tampons.end(),
                                              [](const Tampons& a, const Tampons& b) { return a.octets.capacity() < b.octets.capacity(); });
        if (moindre->octets.capacity() < octets_.capacity()) echange(*moindre);
    }

    static constexpr size_t OctetsParAnimal = 512;
    // The herd from which the read is made in parts side by side, and the most parts.
    static constexpr int PartageAuDela = 4096;
    static constexpr unsigned PartsMax = 4;

    OptionsTroupeau options_;
    int nombre_ = 0;
    int premier_ = 1;  // the first animal of this part
    size_t attendus_ = 0;  // the animals the streamed read expects
    VecteurBrut<char> octets_;
    VecteurBrut<quint16> longueurs_;  // C::Nombre per animal kept
    VecteurBrut<Entiers> entiers_;
    VecteurBrut<int> index_;  // from the part's first animal number: its place in entiers_, -1 when none
    std::vector<std::unique_ptr<TroupeauAnimaux>> suites_;  // the later parts, in their order
    mutable AgesTroupeau ages_;
};
}  // namespace
std::unique_ptr<FichesLues> LitTroupeau(const Lecture& lecture) {
    return std::make_unique<TroupeauAnimaux>(lecture, OptionsTroupeau{});
}
std::unique_ptr<FichesLues> LitTroupeauListe(const Lecture& lecture, const OptionsTroupeau& options) {
    return std::make_unique<TroupeauAnimaux>(lecture, options);
}
