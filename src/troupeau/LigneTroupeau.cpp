/*
 * Turns an animal's identity, genealogy and exit records into views of their members with the
 * padding trimmed, then writes them as the 35 cells of a herd grid row. ChampsAnimal::depuis trims
 * each member with net. LigneTroupeau places each member in its column, formats the numbers into
 * buffers on its stack and asks AgesTroupeau for the age, which runs the age rule once per
 * distinct birth date. The views point into the records, those buffers and the age cache, so the
 * row reaches setOctetsLigne before the function returns.
 */
#include "troupeau/LigneTroupeau.h"

#include <bit>
#include <cstdio>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "store/Conversions.h"
#include "store/Module1.h"
#include "store/ReglesAnimaux.h"
#include "ui/ModeleGrille.h"

namespace {
bool vide(char c) { return BlancDeCle(static_cast<unsigned char>(c)); }

// The bytes without the blanks and zero bytes at either end. The padding at the end, long in the
// wide members, is passed over sixteen bytes at a time where the processor compares them so, else
// eight; the other characters that trim (tabs, line ends, no-break spaces), rare in a record, a byte
// at a time.
QByteArrayView net(const char* o, int n) {
    int fin = n;
    bool trouve = false;
#ifdef __SSE2__
    const __m128i blancs = _mm_set1_epi8(' '), zeros = _mm_setzero_si128();
    // Walks back from the end sixteen bytes at a time while every byte of the block is padding.
    for (; fin >= 16; fin -= 16) {
        const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(o + fin - 16));
        // Bit i set where byte i is a blank or a zero byte.
        const auto bourrage = uint16_t(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(m, blancs), _mm_cmpeq_epi8(m, zeros))));
        if (bourrage != 0xFFFF) {
            // The set bits at the top of bourrage are the padding at the block's end, and
            // inverting them turns them into leading zeros. With the last three bytes blank, bits
            // 13 to 15 are set, countl_zero gives 3 and fin drops by 3.
            fin -= std::countl_zero(uint16_t(~bourrage));
            trouve = true;
            break;
        }
    }
#endif
    while (!trouve && fin >= 8) {
        uint64_t mot;
        std::memcpy(&mot, o + fin - 8, 8);
        // A word stops the loop unless its eight bytes are all blanks or all zero bytes; a word
        // mixing both is left to the byte loop.
        if (mot != 0x2020202020202020ULL && mot != 0) break;
        fin -= 8;
    }
    while (fin > 0 && vide(o[fin - 1])) --fin;
    int debut = 0;
    while (debut < fin && vide(o[debut])) ++debut;
    return QByteArrayView(o + debut, fin - debut);
}

template <int N>
QByteArrayView net(const Texte<N>& t) {
    return net(t.octets, N);
}

// Whether a text begins with a number above 0 (blanks skipped): a date that is there.
bool nombreEnTete(QByteArrayView t) {
    if (t.isEmpty()) return false;
    qsizetype i = 0;
    while (i < t.size() && vide(t[i])) ++i;
    // Only a plain digit run can start a stored date; anything else goes through the full rule.
    if (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        // Any nonzero digit in the leading run makes the number positive, so a text beginning with
        // 05 returns true at the 5 without the full conversion.
        for (qsizetype j = i; j < t.size() && t[j] >= '0' && t[j] <= '9'; ++j)
            if (t[j] != '0') return true;
    }
    return Conversions::Val(QString::fromLatin1(t.data(), t.size())) > 0;
}

// The decimal digits of a number, with zeros before them up to `chiffres` characters (the
// "%0Nd" of printf).
QByteArrayView nombre(int valeur, int chiffres, char (&tampon)[16]) {
    // Negatives go through printf, where the width counts the minus sign: -5 on 3 digits gives
    // -05.
    if (valeur < 0) {
        const int n = std::snprintf(tampon, sizeof tampon, "%0*d", chiffres, valeur);
        return QByteArrayView(tampon, n);
    }
    char* fin = tampon + sizeof tampon;
    char* o = fin;
    // Digits are written backwards from the buffer's end, then zeros are added in front: 7 on 3
    // digits gives 007, and 1234 on 3 digits stays 1234.
    do {
        *--o = char('0' + valeur % 10);
        valeur /= 10;
    } while (valeur > 0);
    while (fin - o < chiffres) *--o = '0';
    return QByteArrayView(o, fin - o);
}
}  // namespace

// Every view points into the three records, which must outlive the result.
ChampsAnimal ChampsAnimal::depuis(const FicheIdentite& i, const FicheGenea& g, const FicheSortie& s) {
    ChampsAnimal a;
    QByteArrayView* c = a.champs;
    c[NumIdentification] = net(i.NumIdentification);
    c[Nom] = net(i.Nom);
    c[Sexe] = net(i.Sexe);
    c[Race] = net(i.Race);
    c[Categorie] = net(i.Categorie);
    c[MereNumero] = net(g.Mere.NumIdentification);
    c[MereNom] = net(g.Mere.Nom);
    c[MereRace] = net(g.Mere.Race);
    c[PereNumero] = net(g.Pere.NumIdentification);
    c[PereNom] = net(g.Pere.Nom);
    c[PereRace] = net(g.Pere.Race);
    c[Lot] = net(i.Lot);
    c[Localisation] = net(i.Localisation);
    c[SiteBatiment] = net(i.SiteBatiment);
    c[TypeEntree] = net(i.TypeEntree);
    c[DateEntree] = net(i.DateEntree);
    c[Origine] = net(i.Origine);
    c[OrigineAchat] = net(i.OrigineAchat);
    c[ObservationEntree] = net(i.ObservationEntree);
    c[DateNaissance] = net(i.DateNaissance);
    c[DateNotification] = net(i.DateNotification);
    c[InterventionNaissance] = net(i.InterventionNaissance);
    c[ObservationNaissance] = net(i.ObservationNaissance);
    c[TypeSortie] = net(s.TypeSortie);
    c[DateSortie] = net(s.DateSortie);
    c[DestinationSortie] = net(s.DestinationSortie);
    c[NotificationSortie] = net(s.DateNotification);
    c[PasseportSortie] = net(s.DatePasseport);
    c[ObservationSortie] = net(s.Observation);
    c[Photo] = net(i.Photo);
    a.numero = i.NumFiche;
    a.bande = i.Bande;
    a.destination = i.Destination;
    a.destinationBis = i.DestinationBis;
    a.notifie = i.Notification >= 1;
    a.effectif = EffectifRestant(i);
    return a;
}

AgesTroupeau::AgesTroupeau() : jour_(Module1.DateJour.texte()) {}

QByteArrayView AgesTroupeau::age(QByteArrayView naissance) {
    if (naissance.isEmpty()) return {};
    const auto regle = [&] {
        return RegleAge(QString::fromLatin1(naissance.data(), naissance.size()), jour_).toLatin1();
    };
    // Texts of up to 15 bytes become a key of two words: the bytes, zero-filled, with the length
    // in the last byte. Texts that differ only by trailing zero bytes therefore keep distinct
    // keys.
    if (naissance.size() <= 15) {
        char octets[16] = {};
        std::memcpy(octets, naissance.data(), size_t(naissance.size()));
        octets[15] = char(naissance.size());
        std::pair<quint64, quint64> cle;
        std::memcpy(&cle.first, octets, 8);
        std::memcpy(&cle.second, octets + 8, 8);
        auto it = courtes_.find(cle);
        // The age rule runs only the first time a date is seen; later rows reuse the stored text.
        if (it == courtes_.end()) it = courtes_.insert(cle, regle());
        return QByteArrayView(it.value());
    }
    const QByteArray cle = naissance.toByteArray();
    auto it = ages_.find(cle);
    if (it == ages_.end()) it = ages_.insert(cle, regle());
    return QByteArrayView(it.value());
}

void LigneTroupeau(ModeleGrille& m, int ligne, const ChampsAnimal& a, const OptionsLigneTroupeau& options, AgesTroupeau& ages) {
    using C = ChampsAnimal;
    const QByteArrayView* c = a.champs;
    char numero[16], rang[16], effectif[16];
    QByteArrayView l[35];
    l[0] = nombre(a.numero, 1, numero);
    l[1] = c[C::NumIdentification];
    // In the whole-herd listing the group always takes at least 3 digits. With no digit count set,
    // it takes 3 digits only for a group above 0 and is empty otherwise. Else it takes that many
    // digits, so group 7 on 2 gives 07.
    if (options.ensemble || (options.chiffresBande <= 0 && a.bande > 0)) l[2] = nombre(a.bande, 3, rang);
    else if (options.chiffresBande > 0) l[2] = nombre(a.bande, options.chiffresBande, rang);
    if (options.ensemble) l[3] = c[C::Nom];
    l[4] = c[C::Sexe];
    l[5] = c[C::Race];
    l[6] = c[C::Categorie];
    l[7] = c[C::MereNumero];
    l[8] = c[C::MereNom];
    l[9] = c[C::MereRace];
    l[10] = c[C::PereNumero];
    l[11] = c[C::PereNom];
    l[12] = c[C::PereRace];
    // Destination 0 reads Repro, and any other value reads Engraissement.
    l[13] = a.destination == 0 ? QByteArrayView("Repro") : QByteArrayView("Engraissement");
    if (options.destinationBis) l[14] = a.destinationBis == 0 ? QByteArrayView("Repro") : QByteArrayView("Engraissement");
    l[15] = nombre(a.effectif, 3, effectif);
    l[16] = c[C::Lot];
    l[17] = c[C::Localisation];
    l[18] = c[C::SiteBatiment];
    l[19] = c[C::TypeEntree];
    l[20] = c[C::DateEntree];
    l[21] = c[C::Origine];
    l[22] = c[C::ObservationEntree];
    l[23] = c[C::DateNaissance];
    if (a.notifie) l[24] = c[C::DateNotification];
    l[25] = c[C::InterventionNaissance];
    l[26] = c[C::ObservationNaissance];
    l[27] = ages.age(c[C::DateNaissance]);
    l[28] = c[C::TypeSortie];
    // Exit dates show only when nombreEnTete finds a positive number at their start; otherwise the
    // cell stays empty.
    if (nombreEnTete(c[C::DateSortie])) l[29] = c[C::DateSortie];
    l[30] = c[C::DestinationSortie];
    if (nombreEnTete(c[C::NotificationSortie])) l[31] = c[C::NotificationSortie];
    if (nombreEnTete(c[C::PasseportSortie])) l[32] = c[C::PasseportSortie];
    l[33] = c[C::ObservationSortie];
    if (!c[C::Photo].isEmpty()) l[34] = QByteArrayView("*");
    m.setOctetsLigne(ligne, l, 35);
}
