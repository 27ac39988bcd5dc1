// The share-out of the records that name an animal by key. The input is a farm's life read two
// bytes at a time: animals entered under a few numbers (with their lot entry, their growth record
// and their plan reminders), some by the program as it now writes (her entry noting where her
// reminders begin, her records carrying her number), some as older files hold them (no note, no
// numbers); weighings and changes of lot carrying their animal's number or none, typed reminders,
// deletions of animals and of records, numbers corrected without their records. Whatever the files
// hold: a record carrying the number of an animal of its key is hers; a reminder by key alone is the
// latest live animal's of its key whose note is not above it; any other record of a key is one of
// its animals' entered without a note, never one entered with one, and those animals own such
// records in runs, in the order they were entered.
#include <QDate>
#include <map>

#include "Commun.h"
#include "store/DossierAnimal.h"
#include "store/FicheAgenda.h"
#include "store/FicheEtat.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/FicheProposition.h"
#include "store/FicheViande.h"
#include "store/FichiersListes.h"

namespace {
const char* const Numeros[] = {"FR0000001", "FR0000002", "FR0000003"};
const char* const Noms[] = {"", "ROSA", "MIMI", "NOUVELLE"};
const char* const Dates[] = {"__/__/____", "01/01/2020", "01/06/2020", "01/01/2021"};
const char* const LotsConnus[] = {"", "0001 Maternite", "0002 Engraissement", "0003 Gestantes"};
const int JoursDuPlan[] = {60, 120, 180};

struct Ferme {
    QByteArray identites, etats, pesees, entrees, rappels;
    int animaux = 0;

    // Records in their slots (an identity record is shorter than its slot).
    template <class T>
    static void ajoute(QByteArray& fichier, T f) {
        fichier.append(reinterpret_cast<const char*>(&f), sizeof f);
        fichier.append(QByteArray(T::Longueur - qsizetype(sizeof f), '\0'));
    }
    template <class T>
    static T lit(const QByteArray& fichier, int k) {
        T f{};
        std::memcpy(static_cast<void*>(&f), fichier.constData() + qsizetype(k - 1) * T::Longueur, sizeof f);
        return f;
    }
    template <class T>
    static void ecrit(QByteArray& fichier, int k, const T& f) {
        fichier.replace(qsizetype(k - 1) * T::Longueur, sizeof f, reinterpret_cast<const char*>(&f), sizeof f);
    }
    static QString animal(int numero, int bande) {
        return bande > 0 ? QString::fromLatin1(Numeros[numero]) + QStringLiteral(" 00") + QString::number(bande)
                         : QString::fromLatin1(Numeros[numero]);
    }
    int nombre(const QByteArray& fichier, int longueur) const { return int(fichier.size() / longueur); }

    // An animal entered; `notee`: by the program as it now writes, her records carrying her number.
    void entre(int numero, int bande, int nom, int date, int lot, bool notee) {
        ++animaux;
        const int n = notee ? animaux : 0;
        FicheIdentite id{};
        id.NumFiche = int16_t(animaux);
        id.NumIdentification = QString::fromLatin1(Numeros[numero]);
        id.Bande = int16_t(bande);
        id.Nom = QString::fromLatin1(Noms[nom]);
        id.DateNaissance = QString::fromLatin1(Dates[date]);
        id.Lot = QString::fromLatin1(LotsConnus[lot]);
        id.DateDebutLot = QString::fromLatin1(Dates[date]);
        ajoute(identites, id);
        FicheEtat etat{};
        etat.NumIdentification = id.NumIdentification.texte();
        etat.Bande = id.Bande;
        etat.Nom = id.Nom.texte();
        etat.Reserve1 = int16_t(notee ? nombre(rappels, FicheAgenda::Longueur) + 1 : 0);
        ajoute(etats, etat);
        entreLot(numero, bande, lot, date, n);
        pese(numero, bande, nom, date, false, n);
        if (date == 0) return;
        for (int i = 0; i < 3; ++i) {
            FicheAgenda r{};
            r.DateAgenda = QDate::fromString(QString::fromLatin1(Dates[date]), QStringLiteral("dd/MM/yyyy"))
                               .addDays(JoursDuPlan[i])
                               .toString(QStringLiteral("dd/MM/yyyy"));
            r.Domaine = QStringLiteral("Viande");
            r.Objet = QString::number(JoursDuPlan[i]) + QStringLiteral(" Plan");
            r.Animal = animal(numero, bande);
            ajoute(rappels, r);
        }
    }
    void entreLot(int numero, int bande, int lot, int date, int n) {
        FicheAnimLot e{};
        e.CleAnimal = Lots::CleAnimal(QString::fromLatin1(Numeros[numero]), bande);
        e.Lot = QString::fromLatin1(LotsConnus[lot]);
        e.Mouvement = QStringLiteral("E");
        e.DateMouvement = QString::fromLatin1(Dates[date]);
        e.Reserve1 = int16_t(n);
        ajoute(entrees, e);
    }
    void pese(int numero, int bande, int nom, int date, bool pesee, int n) {
        FicheViande v{};
        v.NumFiche = int16_t(nombre(pesees, FicheViande::Longueur) + 1);
        v.NumIdentification = QString::fromLatin1(Numeros[numero]);
        v.Bande = int16_t(bande);
        v.Nom = QString::fromLatin1(Noms[nom]);
        v.DatePesee = QString::fromLatin1(Dates[date]);
        if (pesee) v.Gmq = QStringLiteral("650");
        v.Reserve1 = int16_t(n);
        ajoute(pesees, v);
    }
    // A weighing or a lot entry written for animal m, under her key as it stands, carrying her number.
    void pourAnimal(int m, bool pesee) {
        const FicheIdentite id = lit<FicheIdentite>(identites, m);
        if (id.NumIdentification.supprime()) return;
        const int numero = int(std::find(std::begin(Numeros), std::end(Numeros), id.NumIdentification.trimmed().toLatin1()) -
                               std::begin(Numeros));
        if (numero >= 3) return;
        if (pesee) pese(numero, id.Bande, 0, 1, true, m);
        else entreLot(numero, id.Bande, 2, 2, m);
    }
    void rappelle(int numero, int bande) {
        FicheAgenda r{};
        r.DateAgenda = QStringLiteral("10/03/2024");
        r.Domaine = QStringLiteral("Identification");
        r.Animal = animal(numero, bande);
        ajoute(rappels, r);
    }
    // Animal m renamed in her identity and state records alone.
    void renomme(int m, int numero, int bande) {
        FicheIdentite id = lit<FicheIdentite>(identites, m);
        if (id.NumIdentification.supprime()) return;
        id.NumIdentification = QString::fromLatin1(Numeros[numero]);
        id.Bande = int16_t(bande);
        ecrit(identites, m, id);
        FicheEtat etat = lit<FicheEtat>(etats, m);
        etat.NumIdentification = id.NumIdentification.texte();
        etat.Bande = id.Bande;
        ecrit(etats, m, etat);
    }
    void supprime(int m) {
        FicheIdentite id{};
        id.NumIdentification.marqueSupprime();
        ecrit(identites, m, id);
    }
    template <class T, int N>
    static void marque(QByteArray& fichier, int k, Texte<N> T::*cle) {
        if (k < 1 || qsizetype(k) * T::Longueur > fichier.size()) return;
        T f = lit<T>(fichier, k);
        (f.*cle).marqueSupprime();
        ecrit(fichier, k, f);
    }

    void ecritTout() const {
        Fuzz::ecrit(Animaux::Identites.fichier, identites);
        Fuzz::ecrit(Animaux::Identites.compteur, QByteArray::number(animaux) + "\r\n");
        Fuzz::ecrit(Etats::Fichier, etats);
        Fuzz::ecrit(Viandes::Pesees.fichier, pesees);
        Fuzz::ecrit(Viandes::Pesees.compteur, QByteArray::number(nombre(pesees, FicheViande::Longueur)) + "\r\n");
        Fuzz::ecrit(Lots::AnimLots.fichier, entrees);
        Fuzz::ecrit(Lots::AnimLots.compteur, QByteArray::number(nombre(entrees, FicheAnimLot::Longueur)) + "\r\n");
        Fuzz::ecrit(Agendas::Rappels.fichier, rappels);
        Fuzz::ecrit(Agendas::Rappels.compteur, QByteArray::number(nombre(rappels, FicheAgenda::Longueur)) + "\r\n");
    }
};

// An animal of a key, as the identity record (else, deleted, the state record) names her.
struct Porteur {
    int m;
    bool vivant;
    int note;
};
std::map<QString, std::vector<Porteur>> porteurs(const Ferme& f) {
    std::map<QString, std::vector<Porteur>> r;
    for (int m = 1; m <= f.animaux; ++m) {
        const FicheIdentite id = Ferme::lit<FicheIdentite>(f.identites, m);
        const FicheEtat e = Ferme::lit<FicheEtat>(f.etats, m);
        if (!id.NumIdentification.supprime()) r[Lots::CleAnimal(id)].push_back({m, true, e.Reserve1});
        else if (!e.NumIdentification.supprime()) r[Lots::CleAnimal(e.NumIdentification.trimmed(), e.Bande)].push_back({m, false, e.Reserve1});
    }
    return r;
}

// The properties of one file's share-out: `cle(k)` the key of its record k (empty: none), `numero(k)`
// the animal number it carries.
template <class Cle, class Numero>
void verifie(const DossierAnimal::Partage& p, DossierAnimal::Partage::Fichier fichier, int nombre, Cle cle, Numero numero,
             const std::map<QString, std::vector<Porteur>>& animaux) {
    const bool rappels = fichier == DossierAnimal::Partage::Rappels;
    std::map<QString, int> dernier;  // each key's owner of its last record left to the older rule
    for (int k = 1; k <= nombre; ++k) {
        const QString c = cle(k);
        const auto a = animaux.find(c);
        if (c.isEmpty() || a == animaux.end()) continue;
        const int m = p.proprietaire(fichier, k);
        const std::vector<Porteur>& liste = a->second;
        if (std::any_of(liste.begin(), liste.end(), [&](const Porteur& q) { return q.m == numero(k); })) {
            Fuzz::verifie(m == numero(k), "a record carrying the number of an animal of its key is hers");
            continue;
        }
        int notee = 0;
        for (const Porteur& q : liste)
            if (rappels && q.vivant && q.note > 0 && q.note <= k) notee = q.m;
        if (notee) {
            Fuzz::verifie(m == notee, "a reminder by key is the latest live animal's whose note is not above it");
            continue;
        }
        const bool ancienne = std::any_of(liste.begin(), liste.end(), [&](const Porteur& q) { return q.m == m && q.note == 0; });
        const bool aucune = std::none_of(liste.begin(), liste.end(), [](const Porteur& q) { return q.note == 0; });
        Fuzz::verifie(aucune ? m == 0 : ancienne, "any other record is one of its key's animals entered without a note");
        if (const auto d = dernier.find(c); d != dernier.end())
            Fuzz::verifie(d->second <= m, "the older animals of a key own its other records in runs, in the order they were entered");
        dernier[c] = m;
    }
    if (!rappels) return;
    for (const auto& [c, liste] : animaux) {
        const QByteArray octets = c.toLatin1();
        // The key as identification and rank: the rank's three digits at its end, when it has one.
        const bool rang = octets.size() > 9;
        const int suivant = p.suivantRappel(rang ? QByteArrayView(octets).first(9) : QByteArrayView(octets), rang ? octets.mid(9).toInt() : 0);
        int notee = 0;
        for (const Porteur& q : liste)
            if (q.vivant && q.note > 0) notee = q.m;
        const bool ancien = std::any_of(liste.begin(), liste.end(), [&](const Porteur& q) { return q.m == suivant && q.note == 0; });
        Fuzz::verifie(notee ? suivant == notee : (suivant == 0 ? std::none_of(liste.begin(), liste.end(), [](const Porteur& q) { return q.note == 0; }) : ancien),
                      "a reminder appended now is the latest noted live animal's, else an older one's");
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::dossierTravail();
    Fichiers::creeDossier(QStringLiteral("\\Propos\\Animaux"));
    QByteArray plan;
    for (int jours : JoursDuPlan) {
        FicheProposition f{};
        f.LibelleAnimal = QString::number(jours) + QStringLiteral(" Plan");
        f.CodeAnimal = QString::number(jours);
        plan.append(reinterpret_cast<const char*>(&f), sizeof f);
    }
    Fuzz::ecrit(FichiersListes::PlanProduction, plan);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n) {
    Ferme f;
    for (size_t i = 0; i + 1 < n && i < 400; i += 2) {
        const uint8_t a = d[i + 1];
        const int numero = a % 3, bande = (a >> 2) & 1, nom = (a >> 3) & 3, date = (a >> 5) & 3;
        const bool notee = (d[i] >> 3) & 1;
        const int m = f.animaux > 0 ? 1 + (a >> 3) % f.animaux : 0;
        switch (d[i] % 8) {
            case 0:
            case 1: f.entre(numero, bande, nom, date, (a >> 4) & 3, notee); break;
            case 2:
                if (notee && m) f.pourAnimal(m, true);
                else f.pese(numero, bande, nom, date, true, 0);
                break;
            case 3:
                if (notee && m) f.pourAnimal(m, false);
                else f.entreLot(numero, bande, nom, date, 0);
                break;
            case 4: f.rappelle(numero, bande); break;
            case 5:
                if (m) f.supprime(m);
                break;
            case 6:
                if (m) f.renomme(m, numero, bande);
                break;
            case 7:
                Ferme::marque<FicheViande>(f.pesees, 1 + (a >> 2), &FicheViande::NumIdentification);
                Ferme::marque<FicheAnimLot>(f.entrees, 1 + (a >> 2), &FicheAnimLot::CleAnimal);
                break;
        }
    }
    f.ecritTout();

    DossierAnimal::Partage p;
    p.litTroupeau();
    const int pesees = f.nombre(f.pesees, FicheViande::Longueur), entrees = f.nombre(f.entrees, FicheAnimLot::Longueur),
              rappels = f.nombre(f.rappels, FicheAgenda::Longueur);
    for (int k = 1; k <= pesees; ++k) p.pesee(k, Ferme::lit<FicheViande>(f.pesees, k));
    for (int k = 1; k <= entrees; ++k) p.entree(k, Ferme::lit<FicheAnimLot>(f.entrees, k));
    for (int k = 1; k <= rappels; ++k) p.rappel(k, Ferme::lit<FicheAgenda>(f.rappels, k));
    p.avecNotes();
    p.partage();

    const auto animaux = porteurs(f);
    verifie(
        p, DossierAnimal::Partage::Pesees, pesees,
        [&](int k) {
            const FicheViande v = Ferme::lit<FicheViande>(f.pesees, k);
            return v.NumIdentification.supprime() ? QString() : Lots::CleAnimal(v.NumIdentification.trimmed(), v.Bande);
        },
        [&](int k) { return int(Ferme::lit<FicheViande>(f.pesees, k).Reserve1); }, animaux);
    verifie(
        p, DossierAnimal::Partage::Entrees, entrees,
        [&](int k) {
            const FicheAnimLot e = Ferme::lit<FicheAnimLot>(f.entrees, k);
            return e.CleAnimal.supprime() ? QString() : e.CleAnimal.trimmed();
        },
        [&](int k) { return int(Ferme::lit<FicheAnimLot>(f.entrees, k).Reserve1); }, animaux);
    verifie(
        p, DossierAnimal::Partage::Rappels, rappels,
        [&](int k) {
            const QString texte = Ferme::lit<FicheAgenda>(f.rappels, k).Animal.trimmed();
            const qsizetype b = texte.lastIndexOf(u' ');
            return b < 0 ? texte : Lots::CleAnimal(texte.left(b), texte.mid(b + 1).toInt());
        },
        [](int) { return 0; }, animaux);
    return 0;
}
