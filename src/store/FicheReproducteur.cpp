/*
 * Reads the breeding-animal card files in three ways. The first gathers the heads of live cards
 * into a compact `Cartes` list. The second scans the heads for a card whose identification or
 * national number matches. The third streams whole cards in blocks of 256 records to a callback.
 * `liste` and `aCarte` both go through `parcourtTetes`, which copies only the head prefix of each
 * record and skips deleted cards. `Cartes` packs the identification and national bytes of every
 * card into one byte array with per-card offsets, and keeps breeds and country codes as indexes
 * into dictionaries that decode each distinct text once.
 */
#include "store/FicheReproducteur.h"

#include <QFile>
#include <cstring>

#include "store/Chemins.h"
#include "store/Flux.h"
#include "store/Journal.h"

namespace {
// The head of a card: all that its lists need.
#pragma pack(push, 1)
struct TeteReproducteur {
    // The whole record length, so the stream advances one full record each time while only the
    // head's bytes are copied out of it.
    static constexpr int Longueur = FicheReproducteur::Longueur;
    int16_t NumFiche;
    Texte<40> NumIdentification;
    Texte<2> CodePays;
    Texte<15> NumeroNational;
    Texte<40> Race;
};
#pragma pack(pop)
// Copying a record's first bytes into the head gives the same members as the full card only while
// both lay out alike up to Race.
static_assert(offsetof(TeteReproducteur, Race) == offsetof(FicheReproducteur, Race));
}  // namespace

namespace {
// The heads of the live cards the readers take (FichierCompteOps::lisibles: 1 to the counter, or
// every card the file holds when the counter is damaged), in order, through one reused buffer (the
// file can reach 67 MB); `chaque(numero, tete)` returns false to stop.
template <class F>
void parcourtTetes(const FichierCompte& f, F chaque) {
    // Zero or a negative count means nothing is read at all.
    const int n = FichierCompteOps::lisibles<TeteReproducteur>(f);
    if (n <= 0) return;
    FluxEnregistrements flux(f.fichier, TeteReproducteur::Longueur);
    for (int k = 1; k <= n; ++k) {
        const char* octets = flux.suivant();
        // The stream gives null past the end of the file, which stops the walk even when the
        // counter promised more records.
        if (!octets) return;
        TeteReproducteur t{};
        // The head is copied out because the stream reuses its buffer for the next record.
        std::memcpy(&t, octets, sizeof t);
        // A deleted card is skipped but k still advances, so the number handed over stays the
        // record's own number.
        if (t.NumIdentification.supprime()) continue;
        if (!chaque(k, t)) return;
    }
}
}  // namespace

int32_t Reproducteurs::Cartes::Dictionnaire::indexDe(QByteArrayView octets, QString (*decode)(QByteArrayView)) {
    // Cards often repeat the previous card's text, so the last bytes are compared first to avoid a
    // hash lookup. indexDerniere is below 0 before the first call, so that check is skipped then.
    if (indexDerniere >= 0 && octets == derniere) return indexDerniere;
    derniere = octets.toByteArray();
    auto it = index.constFind(derniere);
    if (it == index.constEnd()) {
        // The new index is the list's size before the append, so index i always names textes[i].
        // For example, breeds A, B, A get 0, 1 and then 0 again from the hash.
        it = index.insert(derniere, int32_t(textes.size()));
        textes << decode(octets);
    }
    indexDerniere = *it;
    return indexDerniere;
}

void Reproducteurs::Cartes::ajoute(int numero, QByteArrayView identification, QByteArrayView numeroNational,
                                   QByteArrayView race, QByteArrayView codePays) {
    const QByteArrayView id = OctetsRognes(identification.data(), int(identification.size()));
    const QByteArrayView national = OctetsRognes(numeroNational.data(), int(numeroNational.size()));
    Carte c{};
    c.numero = numero;
    // The identification occupies debut to debut+longueurIdentification in octets_, and the
    // national number follows immediately after it.
    c.debut = uint32_t(octets_.size());
    // Lengths are kept in one byte each, which the 40- and 15-byte members cannot exceed.
    c.longueurIdentification = uint8_t(id.size());
    c.longueurNational = uint8_t(national.size());
    octets_.append(id);
    octets_.append(national);
    c.race = races_.indexDe(OctetsRognes(race.data(), int(race.size())),
                            [](QByteArrayView o) { return CodePage::decode(o.data(), o.size()); });
    // The country code whole, a zero byte shown as a blank.
    c.pays = pays_.indexDe(codePays, [](QByteArrayView o) { return CodePage::decode(o.data(), o.size()).replace(QChar(0), u' '); });
    cartes_.push_back(c);
}

void Reproducteurs::Cartes::ajuste() {
    // The reserve was sized from the counter, which also counts deleted cards, so unused room can
    // remain.
    cartes_.shrink_to_fit();
    octets_.squeeze();
}

QString Reproducteurs::Cartes::identification(int i) const {
    const Carte& c = cartes_[size_t(i)];
    // Texts are decoded only when asked for; the list keeps only bytes.
    return CodePage::decode(octets_.constData() + c.debut, c.longueurIdentification);
}

QString Reproducteurs::Cartes::numeroNational(int i) const {
    const Carte& c = cartes_[size_t(i)];
    return CodePage::decode(octets_.constData() + c.debut + c.longueurIdentification, c.longueurNational);
}

Reproducteurs::Cartes Reproducteurs::liste(const FichierCompte& f) {
    Cartes r;
    // The counter includes deleted cards, which is why `ajuste` follows the walk.
    r.reserve(FichierCompteOps::lisibles<TeteReproducteur>(f));
    // A view over the member's full fixed width; trimming is left to `ajoute`.
    const auto vue = [](const auto& membre) { return QByteArrayView(membre.octets, sizeof membre.octets); };
    parcourtTetes(f, [&](int k, const TeteReproducteur& t) {
        r.ajoute(k, vue(t.NumIdentification), vue(t.NumeroNational), vue(t.Race), vue(t.CodePays));
        return true;
    });
    r.ajuste();
    return r;
}

bool Reproducteurs::aCarte(const FichierCompte& f, const QString& identification, const QString& numeroNational) {
    // One byte a character: a member of another length holds another text, left undecoded.
    const auto egal = [](const auto& membre, const QString& texte) {
        // The trimmed byte count is compared with the text length first, so only members of the
        // right length pay for the decoding in trimmed().
        return OctetsRognes(membre.octets, int(sizeof membre.octets)).size() == texte.size() && membre.trimmed() == texte;
    };
    bool trouvee = false;
    parcourtTetes(f, [&](int, const TeteReproducteur& t) {
        trouvee = egal(t.NumIdentification, identification) || egal(t.NumeroNational, numeroNational);
        // A match on either number stops the walk, and trouvee stays true.
        return !trouvee;
    });
    return trouvee;
}

void Reproducteurs::parcours(const FichierCompte& f, const std::function<void(int, const FicheReproducteur&)>& chaque) {
    Journal::avantLecture();
    QFile fichier(Chemins::chemin(f.fichier));
    if (!fichier.open(QIODevice::ReadOnly)) return;
    // The readable count is taken from this opened file's size.
    const int n = FichierCompteOps::lisibles(f, fichier.size(), FicheReproducteur::Longueur);
    constexpr int ParBloc = 256;
    // One buffer holds 256 full records: 256 × 2067 = 529,152 bytes.
    QByteArray bloc(qsizetype(ParBloc) * FicheReproducteur::Longueur, '\0');
    for (int premier = 1; premier <= n; premier += ParBloc) {
        const qint64 lus = fichier.read(bloc.data(), bloc.size());
        if (lus <= 0) break;
        // Records past the counter are not handed over, even when they were read into the block.
        for (int k = 0; k < ParBloc && premier + k <= n; ++k) {
            const qint64 debut = qint64(k) * FicheReproducteur::Longueur;
            // On a short read, any slot starting at or beyond the bytes read holds no record.
            if (debut >= lus) break;
            FicheReproducteur c{};
            // At most 1959 bytes are copied, leaving the record's last 108 bytes unused. A
            // truncated last record copies only what was read (say 500 bytes), and the rest of c
            // stays zero.
            std::memcpy(&c, bloc.constData() + debut, std::min<qint64>(sizeof c, lus - debut));
            if (!c.NumIdentification.supprime()) chaque(premier + k, c);
        }
        // A read shorter than the block means the end of the file was reached.
        if (lus < bloc.size()) break;
    }
}

bool Reproducteurs::aFiche(const FichierCompte& liste, const QString& numIdentification) {
    // Both sides are compared trimmed: the key through RogneCle, the member through trimmed().
    const QString cle = RogneCle(numIdentification);
    for (const auto& v : FichierCompteOps::litVivants(liste, &FicheReproducteur::NumIdentification))
        if (v.fiche.NumIdentification.trimmed() == cle) return true;
    return false;
}

Ancetre* ancetre(FicheReproducteur& f, int k) {
    if (k == 0) return &f.Mere;
    if (k == 1) return &f.Pere;
    // Slots 2 to 13 map onto Ancetres[0] to Ancetres[11]; for example, slot 5 gives Ancetres[3].
    if (k >= 2 && k <= 13) return &f.Ancetres[k - 2];
    return nullptr;
}

// The const overload reuses the other one, which only takes an address and writes nothing.
const Ancetre* ancetre(const FicheReproducteur& f, int k) { return ancetre(const_cast<FicheReproducteur&>(f), k); }
