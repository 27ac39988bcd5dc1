/*
 * Reads and writes litter event records by number, and converts the twelve head counts between
 * their stored text, their 36 stored bytes and the twelve int16 counters of an event. Cle gives
 * appartient a byte comparison on the key members, so a record need not be decoded to be matched.
 * Deleted events are whole records of zero bytes, which lit rejects by their NumFiche 0.
 */
#include "store/FichePortee.h"

#include <algorithm>
#include <cstring>

#include "store/CodePage.h"
#include "store/Conversions.h"
#include "store/Flux.h"

namespace {
// The key of a litter as stored bytes: its trimmed identification in the code page, and its rank.
struct Cle {
    // The trimmed identification is encoded once here, so each comparison is done on bytes.
    QByteArray identification;
    int16_t bande;
    Cle(const QString& numIdentification, int b)
        : identification(CodePage::encode(RogneCle(numIdentification))), bande(static_cast<int16_t>(b)) {}
    // Compares the stored members in place, copying nothing.
    bool correspond(const char* p) const {
        int16_t b;
        // Copied out because the bytes are unaligned in the packed record.
        std::memcpy(&b, p + offsetof(FichePortee, Bande), sizeof b);
        return b == bande && OctetsRognes(p + offsetof(FichePortee, NumIdentification), 20) == QByteArrayView(identification);
    }
};
}  // namespace

// --- Effectifs ---------------------------------------------------------------------------------------

Effectifs Effectifs::depuis(const QString& texte) {
    Effectifs r;
    // Piece k is the three characters starting at 3k, so "012005" gives 12 and 5; any missing
    // piece of a shorter text reads 0.
    for (int k = 0; k < 12; ++k) r.v[size_t(k)] = Conversions::Sature<int>(Conversions::Arrondi(Conversions::Val(texte.mid(3 * k, 3))));
    return r;
}

bool Effectifs::renseignes(const QString& texte) {
    for (const QChar c : texte.left(36))
        if (c != u' ' && c != QChar(u'\0')) return true;
    return false;
}

std::optional<int> Effectifs::restants(const Texte<40>& stockes) {
    const char* o = stockes.octets;
    // Only the 36 count bytes are tested; blanks or zeros throughout mean no counts at all.
    if (std::all_of(o, o + 36, [](char c) { return c == ' ' || c == '\0'; })) return std::nullopt;
    // Piece 10 is bytes 30 to 32 and piece 11 is bytes 33 to 35; a negative piece counts 0, so 5
    // remaining males and −2 females give 5.
    auto piece = [o](int k) { return std::max(0, Conversions::Sature<int>(Conversions::Arrondi(Conversions::ValOctets(o + 3 * k, 3)))); };
    return piece(ResteMales) + piece(ResteFemelles);
}

QString Effectifs::texte() const {
    QString r;
    for (int x : v) r += Conversions::Format(x, QStringLiteral("000"));
    return r;
}

Effectifs Effectifs::depuis(const FichePortee& e) {
    Effectifs r;
    const char* p = reinterpret_cast<const char*>(&e) + offsetof(FichePortee, Vivants);
    for (int k = 0; k < 12; ++k) {
        int16_t x;
        std::memcpy(&x, p + 2 * k, sizeof x);
        r.v[size_t(k)] = x;
    }
    return r;
}

void Effectifs::poste(FichePortee& e) const {
    // The twelve counters follow one another from Vivants on.
    char* p = reinterpret_cast<char*>(&e) + offsetof(FichePortee, Vivants);
    for (int k = 0; k < 12; ++k) {
        // Each count is narrowed to 16 bits on its way into the record.
        const auto x = static_cast<int16_t>(v[size_t(k)]);
        std::memcpy(p + 2 * k, &x, sizeof x);
    }
}

// --- The log -----------------------------------------------------------------------------------------

FichePortee Portees::vierge() {
    FichePortee f;
    // Blanks fill every text member; the numeric members set next would otherwise hold blank
    // bytes.
    std::memset(static_cast<void*>(&f), ' ', sizeof f);
    f.NumFiche = f.Bande = 0;
    Effectifs{}.poste(f);
    f.AgeJours = 0;
    f.NbMales = f.NbFemelles = f.PrixKgVif = f.PrixKgCarcasse = f.Gras = 0.0f;
    f.Reserve1 = f.Reserve2 = 0;
    return f;
}

bool Portees::appartient(const FichePortee& e, const QString& numIdentification, int bande) {
    return Cle(numIdentification, bande).correspond(reinterpret_cast<const char*>(&e));
}

ResultatAjout Portees::ajoute(FichePortee& e) { return FichierCompteOps::ajoute(Fichier, e); }

bool Portees::reecrit(int n, FichePortee& e) {
    if (n < 1 || n > FichierCompteOps::lisibles<FichePortee>(Fichier)) return false;
    // Keeps the stored record's own number equal to its position.
    e.NumFiche = static_cast<int16_t>(n);
    return Enregistrements::ecrit(Fichier.fichier, n, e);
}

FichePortee Portees::supprimee() {
    FichePortee zero;
    std::memset(static_cast<void*>(&zero), 0, sizeof zero);
    return zero;
}

bool Portees::supprime(int n) {
    if (n < 1) return false;
    return Enregistrements::ecrit(Fichier.fichier, n, supprimee());
}

std::optional<FichePortee> Portees::lit(int n) {
    if (n < 1 || n > FichierCompteOps::lisibles<FichePortee>(Fichier)) return std::nullopt;
    FichePortee e{};
    // Rejected when it cannot be read, when it is deleted (NumFiche 0) or when it has no
    // identification.
    if (!Enregistrements::lit(Fichier.fichier, n, e) || e.NumFiche == 0 || e.NumIdentification.trimmed().isEmpty())
        return std::nullopt;
    return e;
}
