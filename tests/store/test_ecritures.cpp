// Saves that write several files: what an interruption at any file operation leaves, and the
// refusals that write nothing.
#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

#include "store/Ecritures.h"
#include "store/EnregistrementAnimal.h"
#include "store/FicheAgenda.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/FicheViande.h"
#include "store/Journal.h"
#include "store/Verrou.h"
#include "support/Banc.h"
#include "support/Coupures.h"

namespace {

#pragma pack(push, 1)
struct FicheEssai {
    static constexpr int Longueur = 4;
    int16_t NumFiche;
    Texte<2> Cle;
};
#pragma pack(pop)

FicheEssai essai(const char* cle) {
    FicheEssai f{};
    f.Cle = QString::fromLatin1(cle);
    return f;
}


class EcrituresOrdonnees : public Banc {
protected:
    // The files of the working folder's data folders and their bytes.
    std::map<QString, QByteArray> etat() const {
        std::map<QString, QByteArray> r;
        for (const char* d : {"Identite", "Production", "Agendas", "Essai"}) {
            const QString relatif = u'\\' + QString::fromLatin1(d);
            for (const QString& f : QDir(dossier() + u'/' + QString::fromLatin1(d)).entryList(QDir::Files))
                r[relatif + u'\\' + f] = lit(relatif + u'\\' + f);
        }
        return r;
    }
    void remet(const std::map<QString, QByteArray>& avant) {
        for (const auto& [f, octets] : etat())
            if (!avant.count(f)) Fichiers::supprime(f);
        for (const auto& [f, octets] : avant) ecrit(f, octets);
    }
};

TEST_F(EcrituresOrdonnees, RefusNEcritRien) {
    const FichierCompte a{u"\\Essai\\A.fic"_qs, u"\\Essai\\CourA.fic"_qs};
    const FichierCompte b{u"\\Essai\\B.fic"_qs, u"\\Essai\\CourB.fic"_qs};
    ecrit(a.compteur, "1\r\n");
    ecrit(a.fichier, QByteArray("\x01\x00xx", 4));
    ecrit(b.fichier, QByteArray("\x01\x00yy", 4));
    struct Cas {
        const char* compteurB;  // nullptr: none
        int ajoutsB;
        bool dossierLigne;  // a folder where the whole file goes
        ResultatAjout::Etat etat;
        QString fichier;
    };
    const Cas cas[] = {{nullptr, 1, false, ResultatAjout::Illisible, b.compteur},
                       {"zz\r\n", 1, false, ResultatAjout::Illisible, b.compteur},
                       {"32766\r\n", 2, false, ResultatAjout::Complet, b.fichier},
                       {"1\r\n", 1, true, ResultatAjout::Erreur, u"\\Essai\\Ligne.fic"_qs}};
    for (const Cas& c : cas) {
        Fichiers::supprime(b.compteur);
        if (c.compteurB) ecrit(b.compteur, c.compteurB);
        QDir().rmdir(dossier() + u"/Essai/Ligne.fic"_qs);
        if (c.dossierLigne) {
            ASSERT_TRUE(QDir().mkpath(dossier() + u"/Essai/Ligne.fic"_qs));
        }
        const auto avant = etat();
        Ecritures e;
        FicheEssai fa = essai("aa");
        e.ajoute(a, fa);
        std::vector<FicheEssai> fb(size_t(c.ajoutsB), essai("bb"));
        e.ajoute(b, fb);
        e.remplace(u"\\Essai\\Ligne.fic"_qs, "ligne\r\n");
        const ResultatAjout r = e.execute();
        EXPECT_EQ(r.etat, c.etat) << c.fichier.toStdString();
        EXPECT_EQ(r.fichier, c.fichier);
        EXPECT_EQ(etat(), avant) << c.fichier.toStdString();
    }
}

class CreationInterrompue : public EcrituresOrdonnees {
protected:
    EnregistrementAnimal::NouvelAnimal animal(const QString& identification) {
        EnregistrementAnimal::NouvelAnimal a;
        a.identite.NumIdentification = identification;
        a.identite.DateNaissance = u"01/01/2026"_qs;
        a.identite.Lot = u"0001 Verraterie"_qs;
        a.entreeLot.CleAnimal = identification;
        a.entreeLot.Lot = u"0001 Verraterie"_qs;
        a.entreeLot.Mouvement = u"E"_qs;
        a.viande.NumIdentification = identification;
        a.planSanitaire = true;
        return a;
    }
    // Animal n as the readers see it: none, or its identity, state, pedigree and exit records with
    // its number and identification, its counted lot entry and growth record.
    bool entier(int n, const QString& identification) {
        const AnimauxLus lus = AnimauxLus::lit();
        if (lus.nombre() < n) return false;
        const FicheIdentite id = lus.identite(n);
        FicheEtat e{};
        FicheGenea g{};
        FicheSortie s{};
        Enregistrements::lit(Etats::Fichier, n, e);
        Enregistrements::lit(Animaux::Genea, n, g);
        Enregistrements::lit(Animaux::Sorties, n, s);
        bool entree = false, pesee = false;
        for (const auto& [k, l] : FichierCompteOps::litVivants(Lots::AnimLots, &FicheAnimLot::CleAnimal))
            entree = entree || l.CleAnimal.trimmed() == identification;
        for (const auto& [k, v] : FichierCompteOps::litVivants(Viandes::Pesees, &FicheViande::NumIdentification))
            pesee = pesee || (v.NumIdentification.trimmed() == identification && v.NumFiche == k);
        return id.NumFiche == n && id.NumIdentification.trimmed() == identification && e.NumFiche == n &&
               e.NumIdentification.trimmed() == identification && g.NumFiche == n &&
               g.NumIdentification.trimmed() == identification && s.NumFiche == n &&
               s.NumIdentification.trimmed() == identification && entree && pesee;
    }
};

TEST_F(CreationInterrompue, AucunAnimalOuUnAnimalEntier) {
    premierDemarrage();
    auto premier = animal(u"FR12ABC_1234_00001"_qs);
    ASSERT_TRUE(EnregistrementAnimal::cree(premier).ok());
    ASSERT_TRUE(entier(1, u"FR12ABC_1234_00001"_qs));
    ASSERT_GT(FichierCompteOps::lisibles<FicheAgenda>(Agendas::Rappels), 0);  // the plans gave reminders
    const auto avant = Coupures::etat();
    const int operations = Coupures::verifie([this] {
        auto a = animal(u"FR12ABC_1234_00002"_qs);
        return EnregistrementAnimal::cree(a).ok();
    });
    EXPECT_GE(operations, 9);  // the journal written, synced, renamed, each file written and synced, the journal removed
    EXPECT_TRUE(entier(2, u"FR12ABC_1234_00002"_qs));
    // Killed at any point then started again, the next creation takes the next number and is whole.
    for (int k = 0; k < operations; ++k) {
        Coupures::remet(avant);
        Journal::essai = {k, -1, 0};
        auto a = animal(u"FR12ABC_1234_00002"_qs);
        EnregistrementAnimal::cree(a);
        Journal::essai = {};
        ASSERT_TRUE(Journal::reprend().isEmpty());
        const int animaux = AnimauxLus::lit().nombre();
        ASSERT_TRUE(animaux == 1 || (animaux == 2 && entier(2, u"FR12ABC_1234_00002"_qs))) << k;
        auto suivant = animal(u"FR12ABC_1234_00003"_qs);
        const ResultatAjout s = EnregistrementAnimal::cree(suivant);
        ASSERT_TRUE(s.ok()) << k;
        EXPECT_EQ(s.premier, animaux + 1) << k;
        EXPECT_TRUE(entier(animaux + 1, u"FR12ABC_1234_00003"_qs)) << k;
    }
}

// A save made from records a window loaded: written when they still hold what was loaded; when
// another save changed one since, nothing at all is written, not even the journal.
TEST_F(EcrituresOrdonnees, RefusSurFicheModifieeAilleurs) {
    const QString a = u"\\Essai\\A.fic"_qs, b = u"\\Essai\\B.fic"_qs;
    ecrit(a, QByteArray("\x01\x00xx\x02\x00yy", 8));
    ecrit(b, QByteArray("\x01\x00zz", 4));
    Charges chargees;
    FicheEssai lue{};
    ASSERT_TRUE(chargees.lit(a, 2, lue));
    ASSERT_TRUE(chargees.intacts());

    // Unchanged: the save goes through.
    {
        Ecritures e;
        e.verifie(chargees);
        e.enregistrement(a, 2, essai("AA"));
        e.enregistrement(b, 1, essai("BB"));
        ASSERT_TRUE(e.execute().ok());
    }
    EXPECT_EQ(lit(a), QByteArray("\x01\x00xx\x00\x00" "AA", 8));
    EXPECT_FALSE(chargees.intacts());

    // Changed since (the save above): refused, the files as they stand, no journal left.
    const auto avant = etat();
    Ecritures e;
    e.verifie(chargees);
    e.enregistrement(a, 2, essai("CC"));
    e.enregistrement(b, 1, essai("DD"));
    const ResultatAjout r = e.execute();
    EXPECT_EQ(r.etat, ResultatAjout::Modifie);
    EXPECT_EQ(r.fichier, a);
    EXPECT_EQ(etat(), avant);
    EXPECT_FALSE(existe(Journal::Fichier));

    // A record that can no longer be read whole (the file cut short) counts as changed.
    ecrit(a, QByteArray("\x01\x00xx\x00", 5));
    Charges c2;
    c2.retient(a, 2, essai("AA"));
    EXPECT_FALSE(c2.intacts());
}

// One running program per working folder; the lock goes with the program that held it.
TEST_F(EcrituresOrdonnees, UnSeulProgrammeParDossier) {
    ASSERT_EQ(Verrou::prend(), Verrou::Etat::Pris);
    EXPECT_EQ(Verrou::prend(), Verrou::Etat::Pris);  // taken again by the same program
    // Another program: its own descriptor of the folder. No file is made for the lock.
    EXPECT_TRUE(QDir(dossier()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    const int autre = ::open(QFile::encodeName(dossier()).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(autre, 0);
    EXPECT_NE(::flock(autre, LOCK_EX | LOCK_NB), 0);
    Verrou::rend();
    // The first ended: the lock can be taken, and then the first cannot start again.
    ASSERT_EQ(::flock(autre, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(Verrou::prend(), Verrou::Etat::DejaOuvert);
    ::close(autre);  // a program that ends, killed or not, lets it go
    EXPECT_EQ(Verrou::prend(), Verrou::Etat::Pris);
    Verrou::rend();
}

}  // namespace
