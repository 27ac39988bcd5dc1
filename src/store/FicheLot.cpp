#include "store/FicheLot.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "store/CodePage.h"
#include "store/Conversions.h"
#include "store/FicheIdentite.h"
#include "store/Flux.h"

namespace {
// The longest label: a number of six characters ("-32768"), a blank, a name of 40.
constexpr int LibelleMax = 47;

// A lot's label written to `d`: its number in four digits at least (after a "-" when below 0), a
// blank, then `nom` without leading and trailing blanks; `d` has room for the number, the blank and
// `nom`. Returns the characters written.
qsizetype ecritLibelle(int numLot, QStringView nom, char16_t* d) {
    char16_t chiffres[12];
    int k = 0;
    for (unsigned v = numLot < 0 ? 0u - unsigned(numLot) : unsigned(numLot); v != 0 || k < 4; v /= 10)
        chiffres[k++] = char16_t(u'0' + v % 10);
    qsizetype n = 0;
    if (numLot < 0) d[n++] = u'-';
    while (k > 0) d[n++] = chiffres[--k];
    d[n++] = u' ';
    const QStringView net = nom.trimmed();
    std::copy(net.utf16(), net.utf16() + net.size(), d + n);
    return n + net.size();
}
}  // namespace

QString Lots::LibelleLot(int numLot, const QString& nom) {
    QString r(12 + nom.size(), Qt::Uninitialized);
    r.truncate(ecritLibelle(numLot, nom, reinterpret_cast<char16_t*>(r.data())));
    return r;
}

QString Lots::CleAnimal(const QString& numIdentification, int bande) {
    QString cle = numIdentification.trimmed();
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
    for (int i = 0; i < lus.taille(); ++i) r.push_back({lus.libelle(i).toString(), lus.numLot(i)});
    return r;
}

Lots::LibellesLots Lots::LibellesLots::lit() {
    // Streamed through one reused buffer; each label decoded straight into its place.
    LibellesLots r;
    const int n = FichierCompteOps::lisibles<FicheLot>(Fichier);
    if (n <= 0) return r;
    Memoire::Vecteur<Element>& elements = r.elements_;
    Memoire::Vecteur<char16_t>& textes = r.textes_;
    elements.reserve(size_t(n));
    textes.resize(size_t(n) * LibelleMax);
    FluxEnregistrements flux(Fichier.fichier, FicheLot::Longueur);
    qsizetype fin = 0;
    int i = 0;
    for (const char* p; i < n && (p = flux.suivant());) {
        ++i;
        FicheLot lot;
        std::memcpy(static_cast<void*>(&lot), p, sizeof lot);
        if (!Vivant(lot)) continue;
        char16_t nom[sizeof lot.NomLot.octets];
        for (size_t c = 0; c < sizeof nom / sizeof nom[0]; ++c) nom[c] = CodePage::versUnicode(static_cast<unsigned char>(lot.NomLot.octets[c]));
        const qsizetype longueur = ecritLibelle(lot.NumLot, QStringView(nom, std::size(nom)), textes.data() + fin);
        elements.push_back({int32_t(fin), int16_t(longueur), lot.NumLot});
        fin += longueur;
    }
    textes.resize(size_t(fin));
    return r;
}

std::vector<int> Lots::entrees(const QString& cle) {
    std::vector<int> r;
    for (const auto& [numero, entree] : FichierCompteOps::litVivants(AnimLots, &FicheAnimLot::CleAnimal))
        if (entree.CleAnimal.trimmed() == cle) r.push_back(numero);
    return r;
}

int Lots::marqueEntreesSupprimees(const QString& cle) {
    int marques = 0;
    for (auto [numero, entree] : FichierCompteOps::litVivants(AnimLots, &FicheAnimLot::CleAnimal)) {
        if (entree.CleAnimal.trimmed() != cle) continue;
        entree.CleAnimal.marqueSupprime();
        if (!Enregistrements::ecrit(AnimLots.fichier, numero, entree)) return -1;
        ++marques;
    }
    return marques;
}

int Lots::marqueEntreesSupprimees(const std::vector<int>& numeros) {
    int marques = 0;
    for (int numero : numeros) {
        FicheAnimLot entree{};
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
    return Conversions::Sature<int>(Conversions::Val(blanc < 0 ? t : t.left(blanc)));
}

QString Lots::TexteLieu(const QString& site, const QString& batiment) {
    return site.trimmed() + u' ' + batiment.trimmed();
}

QString Lots::CleDateLot(const QString& date) {
    const QString t = date.leftJustified(10, u' ', true);
    return t.mid(6, 4) + t.mid(3, 2) + t.left(2);
}

bool Lots::DansPeriode(const FicheLot& mouvement, const QString& cleDebut, const QString& cleFin) {
    const QString du = CleDateLot(mouvement.DateDebut.texte());
    const QString au = CleDateLot(mouvement.DateFin.texte());
    if (Conversions::Val(au) > 0 && au < cleDebut) return false;
    return !(du > cleFin);
}

bool Lots::Vivant(const FicheLot& fiche) {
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
        std::memcpy(static_cast<void*>(&m), p, sizeof m);
        if (Vivant(m)) f(i, m);
    }
}
