/*
 * Builds lot labels and animal keys, reads lots and their movements, and finds or marks deleted
 * the lot entries of an animal. Lot records are streamed into LibellesLots, which keeps only each
 * live lot's number and trimmed name bytes; it builds a label only when asked, with the same
 * number prefix as LibelleLot, since both write it through ecritNumero. Entries are matched on the
 * trimmed key that CleAnimal builds. They are marked deleted either at once, each record written
 * as it is marked, or through an Ecritures that gathers the writes. Movements are read one at a
 * time or streamed to a callback.
 */
#include "store/FicheLot.h"

#include <algorithm>
#include <cstring>

#include "store/CodePage.h"
#include "store/Conversions.h"
#include "store/FicheIdentite.h"
#include "store/Flux.h"

namespace {
// A lot's number as its label begins: four digits at least (after a "-" when below 0), then a
// blank, written to `d` (room for 12 characters). Returns the characters written.
qsizetype ecritNumero(int numLot, char16_t* d) {
    // Digits are gathered lowest first and then copied in reverse; 12 slots hold the ten digits of
    // any int.
    char16_t chiffres[12];
    int k = 0;
    // The magnitude is taken in unsigned arithmetic, so the lowest int has one too. The loop runs
    // at least four times: 7 gives "0007", -12 gives "-0012", and 12345 keeps its five digits.
    for (unsigned v = numLot < 0 ? 0u - unsigned(numLot) : unsigned(numLot); v != 0 || k < 4; v /= 10)
        chiffres[k++] = char16_t(u'0' + v % 10);
    qsizetype n = 0;
    if (numLot < 0) d[n++] = u'-';
    while (k > 0) d[n++] = chiffres[--k];
    d[n++] = u' ';
    return n;
}
}  // namespace

QString Lots::LibelleLot(int numLot, const QString& nom) {
    const QStringView net = QStringView(nom).trimmed();
    // 12 is the longest number part (sign, ten digits, blank); the string is cut to what was
    // actually written at the end.
    QString r(12 + net.size(), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(r.data());
    const qsizetype n = ecritNumero(numLot, d);
    std::copy(net.utf16(), net.utf16() + net.size(), d + n);
    r.truncate(n + net.size());
    return r;
}

QString Lots::CleAnimal(const QString& numIdentification, int bande) {
    QString cle = RogneCle(numIdentification);
    // With bande 5 the identification gets "005" appended; a rank of 0 or below adds nothing.
    if (bande > 0) cle += Conversions::Format(bande, QStringLiteral("000"));
    return cle;
}

QString Lots::CleAnimal(const FicheIdentite& identite) {
    return CleAnimal(identite.NumIdentification.trimmed(), identite.Bande);
}

std::vector<Lots::ElementLot> Lots::liste() {
    const LibellesLots lus = LibellesLots::lit();
    std::vector<ElementLot> r;
    r.reserve(size_t(lus.taille()));
    for (int i = 0; i < lus.taille(); ++i) r.push_back({lus.libelle(i), lus.numLot(i)});
    return r;
}

Lots::LibellesLots Lots::LibellesLots::lit() {
    // Streamed through one reused buffer; only the bytes of the trimmed names are kept.
    LibellesLots r;
    // A count of 0 or less returns an empty list and allocates nothing.
    const int n = FichierCompteOps::lisibles<FicheLot>(Fichier);
    if (n <= 0) return r;
    constexpr int largeur = sizeof(FicheLot::NomLot);
    const size_t taille = size_t(n) * largeur;
    // One 40-byte slot per counted record is the most the trimmed names can take, so fin never
    // passes the buffer's end.
    r.noms_ = std::unique_ptr<char[], Rend>(static_cast<char*>(Memoire::prend(taille, Memoire::Pages::Petites)), Rend{taille});
    r.elements_.reserve(size_t(n));
    FluxEnregistrements flux(Fichier.fichier, FicheLot::Longueur);
    int32_t fin = 0;
    int i = 0;
    // The loop stops at the count or when the file ends first; i counts records read, deleted ones
    // included.
    for (const char* p; i < n && (p = flux.suivant());) {
        ++i;
        // The number, the link and the name: all that the list keeps and what tells a lot alive.
        FicheLot lot;
        // Only the bytes before Localisation are copied, because Vivant and the name read nothing
        // beyond them.
        std::memcpy(static_cast<void*>(&lot), p, offsetof(FicheLot, Localisation));
        if (!Vivant(lot)) continue;
        // Trimmed as the decoded text is (a byte is one character).
        const char* octets = lot.NomLot.octets;
        // A byte counts as blank when it is a space or decodes to a Unicode space, so trimming the
        // bytes matches trimming the decoded text.
        auto blanc = [octets](int c) {
            const auto o = static_cast<unsigned char>(octets[c]);
            return o == ' ' || QChar::isSpace(CodePage::versUnicode(o));
        };
        int debut = 0, longueur = largeur;
        while (debut < longueur && blanc(debut)) ++debut;
        while (longueur > debut && blanc(longueur - 1)) --longueur;
        longueur -= debut;
        std::memcpy(r.noms_.get() + fin, octets + debut, size_t(longueur));
        // debut is the name's offset in the shared buffer: with names "Truies" then "Porcelets",
        // the second starts at 6. A length is at most 40, so it fits an int16_t.
        r.elements_.push_back({fin, int16_t(longueur), lot.NumLot});
        fin += longueur;
    }
    return r;
}

QString Lots::LibellesLots::libelle(int i) const {
    const Element& e = elements_[size_t(i)];
    QString r(12 + e.longueur, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(r.data());
    const qsizetype n = ecritNumero(e.numLot, d);
    const char* nom = noms_.get() + e.debut;
    // Each byte decodes to one character, so 12 plus the name's length is always enough room, and
    // the result matches what LibelleLot gives for the decoded name.
    for (int c = 0; c < e.longueur; ++c) d[n + c] = CodePage::versUnicode(static_cast<unsigned char>(nom[c]));
    r.truncate(n + e.longueur);
    return r;
}

std::vector<int> Lots::entrees(const QString& cle) {
    // Streamed, each key compared in place.
    std::vector<int> r;
    const int n = FichierCompteOps::lisibles<FicheAnimLot>(AnimLots);
    FluxEnregistrements flux(AnimLots.fichier, FicheAnimLot::Longueur);
    // numero is the record number, deleted entries counted, so the numbers returned can be passed
    // to the marking functions. A file shorter than its counter ends the loop early.
    for (int numero = 1; numero <= n; ++numero) {
        const char* octets = flux.suivant();
        if (!octets) break;
        const auto& entree = *reinterpret_cast<const FicheAnimLot*>(octets);
        if (!entree.CleAnimal.supprime() && MemeTexte(OctetsRognes(entree.CleAnimal.octets, sizeof entree.CleAnimal.octets), cle))
            r.push_back(numero);
    }
    return r;
}

int Lots::marqueEntreesSupprimees(const QString& cle) {
    int marques = 0;
    for (auto [numero, entree] : FichierCompteOps::litVivants(AnimLots, &FicheAnimLot::CleAnimal)) {
        if (entree.CleAnimal.trimmed() != cle) continue;
        entree.CleAnimal.marqueSupprime();
        // Each record is written as soon as it is marked, so after a failed write the function
        // returns -1 with the earlier marks already in the file.
        if (!Enregistrements::ecrit(AnimLots.fichier, numero, entree)) return -1;
        ++marques;
    }
    return marques;
}

int Lots::marqueEntreesSupprimees(const std::vector<int>& numeros) {
    int marques = 0;
    for (int numero : numeros) {
        FicheAnimLot entree{};
        // A record that cannot be read stops the run with -1; entries already deleted are skipped
        // and not counted.
        if (!Enregistrements::lit(AnimLots.fichier, numero, entree)) return -1;
        if (entree.CleAnimal.supprime()) continue;
        entree.CleAnimal.marqueSupprime();
        if (!Enregistrements::ecrit(AnimLots.fichier, numero, entree)) return -1;
        ++marques;
    }
    return marques;
}

int Lots::marqueEntreesSupprimees(Ecritures& e, const std::vector<int>& numeros) {
    int marques = 0;
    for (int numero : numeros) {
        FicheAnimLot entree{};
        // Here an unreadable record is skipped rather than failing the run. Nothing is written by
        // this function; each mark is handed to e.
        if (!Enregistrements::lit(AnimLots.fichier, numero, entree) || entree.CleAnimal.supprime()) continue;
        entree.CleAnimal.marqueSupprime();
        e.enregistrement(AnimLots.fichier, numero, entree);
        ++marques;
    }
    return marques;
}

std::optional<FicheLot> Lots::lit(int numLot) {
    FicheLot f{};
    if (!Enregistrements::lit(Fichier.fichier, numLot, f)) return std::nullopt;
    return f;
}

int Lots::NumeroLot(const QString& libelle) {
    const QString t = libelle.trimmed();
    const qsizetype blanc = t.indexOf(u' ');
    // The text before the first blank is read as a number and saturated to int: "0012 Truies"
    // gives 12, and a text without a blank is read whole.
    return Conversions::Sature<int>(Conversions::Val(blanc < 0 ? t : t.left(blanc)));
}

QString Lots::TexteLieu(const QString& site, const QString& batiment) {
    return site.trimmed() + u' ' + batiment.trimmed();
}

QString Lots::CleDateLot(const QString& date) {
    // The date is padded with blanks or cut to ten characters, so mid and left never run short;
    // "dd/mm/yyyy" becomes "yyyymmdd".
    const QString t = date.leftJustified(10, u' ', true);
    return t.mid(6, 4) + t.mid(3, 2) + t.left(2);
}

bool Lots::DansPeriode(const FicheLot& mouvement, const QString& cleDebut, const QString& cleFin) {
    const QString du = CleDateLot(mouvement.DateDebut.texte());
    const QString au = CleDateLot(mouvement.DateFin.texte());
    // An end key that does not read as a positive number, such as blanks or the mask, never
    // excludes the stay. Both tests compare text, so the keys must share the same shape.
    if (Conversions::Val(au) > 0 && au < cleDebut) return false;
    return !(du > cleFin);
}

bool Lots::Vivant(const FicheLot& fiche) {
    // A record whose NumFiche and NumLot are both 0 was never written.
    return !fiche.NomLot.supprime() && !(fiche.NumFiche == 0 && fiche.NumLot == 0);
}

std::optional<FicheLot> Lots::litMouvement(int numero) {
    FicheLot f{};
    if (!Enregistrements::lit(Mouvements.fichier, numero, f)) return std::nullopt;
    return f;
}

void Lots::parcoursMouvements(const std::function<void(int numero, const FicheLot& mouvement)>& f) {
    const int n = FichierCompteOps::lisibles<FicheLot>(Mouvements);
    FluxEnregistrements flux(Mouvements.fichier, FicheLot::Longueur);
    FicheLot m;
    int i = 0;
    for (const char* p; i < n && (p = flux.suivant());) {
        ++i;
        // The whole record is copied into one reused FicheLot, so the reference f receives changes
        // with the next record; i is the record number passed to f.
        std::memcpy(static_cast<void*>(&m), p, sizeof m);
        if (Vivant(m)) f(i, m);
    }
}
