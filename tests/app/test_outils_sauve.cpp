// The backup window: the drive list, the folder shown, the batch files written and the copy made
// file by file into a temporary "mount".
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/mount.h>
#include <unistd.h>

#include "app/Agenda.h"
#include "app/Initialisation.h"
#include "app/Sauve.h"
#include "platform/Lecteurs.h"
#include "store/Chemins.h"
#include "store/Fichiers.h"
#include "store/Journal.h"
#include "store/Verrou.h"
#include "support/Banc.h"
#include "support/LimiteTaille.h"

namespace {
class LecteursFactices : public Lecteurs::Services {
public:
    QStringList liste() override { return volumes; }
    QStringList volumes;
};

class Sauvegarde : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        ASSERT_TRUE(montage_.isValid());
        cle_ = montage_.path() + "/cle";
        disque_ = montage_.path() + "/disque";
        QDir().mkpath(cle_);
        QDir().mkpath(disque_);
        lecteurs_.volumes = {cle_, disque_};
        Lecteurs::installe(&lecteurs_);
    }
    void TearDown() override {
        Lecteurs::installe(nullptr);
        Sauve::place = nullptr;
        Sauve::synchronisation = nullptr;
        Banc::TearDown();
    }
    Sauve& ouvre() {
        Sauve& s = Fenetres::get<Sauve>();
        s.afficher();
        return s;
    }
    void lance(Sauve& s) { clique(s.controle<QPushButton>("Command1")); }
    // A first backup of a first-run folder, its "Sauvegarde terminée" answered.
    Sauve& premiereSauvegarde() {
        premierDemarrage();
        Sauve& s = ouvre();
        repondOK();
        lance(s);
        return s;
    }

    // Every file and folder below a folder, by relative path; folders map to a null array.
    static QMap<QString, QByteArray> arbre(const QString& racine) {
        QMap<QString, QByteArray> r;
        QDirIterator it(racine, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString chemin = it.next();
            const QString relatif = QDir(racine).relativeFilePath(chemin);
            if (it.fileInfo().isDir()) {
                r.insert(relatif, QByteArray());
            } else {
                QFile f(chemin);
                EXPECT_TRUE(f.open(QIODevice::ReadOnly));
                r.insert(relatif, f.readAll());
            }
        }
        return r;
    }

    QTemporaryDir montage_;
    QString cle_, disque_;
    LecteursFactices lecteurs_;
};
}  // namespace

TEST_F(Sauvegarde, ListeDesLecteursEtDossierDeSauvegarde) {
    Sauve& s = ouvre();
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Sauvegardes"));
    QComboBox* lecteurs = s.controle<QComboBox>("Drive1");
    ASSERT_EQ(lecteurs->count(), 2);
    EXPECT_EQ(lecteurs->itemText(0), cle_);
    EXPECT_EQ(lecteurs->itemText(1), disque_);
    QLabel* dossierSauvegarde = s.controle<QLabel>("Label4");
    EXPECT_EQ(dossierSauvegarde->text(), cle_ + "/KESTRANESAV/");
    // The wheel over the list changes the drive only once the farmer is in the list.
    s.controle<QPushButton>("Command1")->setFocus();
    molette(lecteurs);
    EXPECT_EQ(lecteurs->currentIndex(), 0);
    lecteurs->setCurrentIndex(1);
    EXPECT_EQ(dossierSauvegarde->text(), disque_ + "/KESTRANESAV/");
    // The root of the file system gives no doubled separator.
    EXPECT_EQ(Sauve::dossierSauvegarde("/"), QStringLiteral("/KESTRANESAV/"));
}

TEST_F(Sauvegarde, CopieFichierParFichierEtFichiersDeCommande) {
    premierDemarrage();
    ecrit("\\ExplAdmin.fic", "\"GAEC du Moulin\",,,,,,,,,,,,,,,,,,\r\n");
    ecrit("\\Agendas\\20260320.rtf", "{\\rtf1 Vaccins}");
    ecrit("\\Identite\\Archives\\2019\\vieux.fic", QByteArray("\x01\x02\x00\xFF", 4));
    QDir().mkpath(dossier() + "/Production/Vide");
    ecrit("\\Autre.txt", "hors sauvegarde");

    Sauve& s = ouvre();
    s.controle<QComboBox>("Drive1")->setCurrentIndex(1);
    repondOK();
    lance(s);
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Sauvegarde terminée"));
    EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonOK);
    EXPECT_FALSE(s.estChargee());

    const QString cible = disque_ + "/KESTRANESAV/";
    for (const char* d : {"Agendas", "Identite", "Production", "Propos", "Sanitaire"}) {
        // Each folder received its command line, as the copy that follows it describes.
        EXPECT_EQ(lit(QStringLiteral("\\%1\\Sauve.bat").arg(d)),
                  ("xcopy *.* " + cible + d + "//y/s/e\r\n").toUtf8())
            << d;
        const auto source = arbre(dossier() + "/" + d);
        EXPECT_EQ(arbre(cible + d), source) << d;
        EXPECT_TRUE(source.contains("Sauve.bat")) << d;
    }
    EXPECT_TRUE(arbre(cible + "Production").contains("Vide"));
    EXPECT_EQ(arbre(cible + "Identite").value("Archives/2019/vieux.fic"), QByteArray("\x01\x02\x00\xFF", 4));
    // The farm sheet and the first-run flag go with it; nothing else of the working folder.
    QFile fiche(cible + "ExplAdmin.fic");
    ASSERT_TRUE(fiche.open(QIODevice::ReadOnly));
    EXPECT_EQ(fiche.readAll(), QByteArray("\"GAEC du Moulin\",,,,,,,,,,,,,,,,,,\r\n"));
    EXPECT_EQ(QDir(cible).entryList(QDir::Files), (QStringList{"ExplAdmin.fic", "Init.fic"}));
    EXPECT_TRUE(arbre(cle_).isEmpty());
}

TEST_F(Sauvegarde, UneSecondeSauvegardeRemplaceLaPremiere) {
    Sauve& s = premiereSauvegarde();
    ecrit("\\Agendas\\CourAgenda.fic", "7\r\n");
    ouvre();
    repondOK();
    lance(s);
    EXPECT_EQ(repondeur.boites.size(), 2);
    EXPECT_EQ(repondeur.boites[1].texte, QStringLiteral("Sauvegarde terminée"));
    QFile compteur(cle_ + "/KESTRANESAV/Agendas/CourAgenda.fic");
    ASSERT_TRUE(compteur.open(QIODevice::ReadOnly));
    EXPECT_EQ(compteur.readAll(), QByteArray("7\r\n"));
}

TEST_F(Sauvegarde, EchecsSignales) {
    premierDemarrage();
    // A drive on which the backup folder cannot be made: a file stands where it would go.
    QFile bouchon(cle_ + "/KESTRANESAV");
    ASSERT_TRUE(bouchon.open(QIODevice::WriteOnly));
    bouchon.close();
    Sauve& s = ouvre();
    repondOK();
    lance(s);
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_TRUE(repondeur.boites[0].texte.startsWith(QStringLiteral("Sauvegarde impossible : impossible de créer le dossier ")))
        << repondeur.boites[0].texte.toStdString();
    EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonOK | Messages::IconeCritique);

    // A working folder without its data tree.
    ASSERT_TRUE(QDir(dossier() + "/Production").removeRecursively());
    ouvre().controle<QComboBox>("Drive1")->setCurrentIndex(1);
    repondOK();
    lance(s);
    ASSERT_EQ(repondeur.boites.size(), 2);
    EXPECT_TRUE(repondeur.boites[1].texte.startsWith(QStringLiteral("Sauvegarde impossible : dossier introuvable ")))
        << repondeur.boites[1].texte.toStdString();

    // No drive at all.
    lecteurs_.volumes.clear();
    repondOK();
    lance(ouvre());
    ASSERT_EQ(repondeur.boites.size(), 3);
    EXPECT_EQ(repondeur.boites[2].texte, QStringLiteral("Aucun support de sauvegarde disponible"));
    EXPECT_EQ(repondeur.boites[2].style, Messages::BoutonOK | Messages::IconeCritique);
}

// A working folder that cannot be written (a failing disk remounted read-only; here a folder stands
// where each "Sauve.bat" would go, so that none can be written): the data are copied whole all the
// same, without their command files.
TEST_F(Sauvegarde, DossierDeTravailNonInscriptibleCopieQuandMeme) {
    premierDemarrage();
    ecrit("\\Agendas\\20260320.rtf", "{\\rtf1 Vaccins}");
    ecrit("\\Identite\\Identites.fic", QByteArray(1288, 'i'));
    const char* const dossiers[] = {"Agendas", "Identite", "Production", "Propos", "Sanitaire"};
    for (const char* d : dossiers) ASSERT_TRUE(QDir().mkpath(dossier() + "/" + d + "/Sauve.bat"));
    Sauve& s = ouvre();
    repondOK();
    lance(s);
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Sauvegarde terminée"));
    const QString cible = cle_ + "/KESTRANESAV/";
    for (const char* d : dossiers) {
        EXPECT_TRUE(QFileInfo(dossier() + "/" + d + "/Sauve.bat").isDir()) << d;
        EXPECT_EQ(arbre(cible + d), arbre(dossier() + "/" + d)) << d;
    }
    EXPECT_EQ(arbre(cible + "Identite").value("Identites.fic"), QByteArray(1288, 'i'));
    EXPECT_EQ(QDir(cible).entryList(QDir::Files), (QStringList{"ExplAdmin.fic", "Init.fic"}));
}

// A save committed but not yet complete in the files (its journal waiting) is completed before the
// copy, which then holds it whole. When it cannot be (a folder stands where its file goes, as on a
// disk remounted read-only), the data are copied as they stand with the journal, and the copy
// completes it at its first start.
TEST_F(Sauvegarde, EnregistrementEnAttenteCopieAvecSonJournal) {
    premierDemarrage();
    ecrit("\\Agendas\\CourAgenda.fic", "0\r\n");
    const std::vector<Journal::Ecriture> ecritures = {{u"\\Agendas\\Agenda.fic"_qs, 0, QByteArray(274, 'r')},
                                                      {u"\\Agendas\\CourAgenda.fic"_qs, -1, "1\r\n"}};
    QDir().mkpath(dossier() + "/Agendas/Agenda.fic");
    const QByteArray journal = Journal::encode(ecritures);
    ecrit(Journal::Fichier, journal);
    Journal::revoit();
    Sauve& s = ouvre();
    repondOK();
    lance(s);
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte,
              QStringLiteral("Sauvegarde terminée\rUn enregistrement n'a pas pu être terminé sur ce disque : la sauvegarde le "
                             "contient et le terminera à son premier démarrage."));
    EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonOK | Messages::IconeExclamation);
    const QString copie = cle_ + "/KESTRANESAV";
    EXPECT_EQ(arbre(copie).value("Tramivo.journal"), journal);
    EXPECT_EQ(arbre(copie).value("Agendas/CourAgenda.fic"), QByteArray("0\r\n"));
    EXPECT_EQ(QDir(cle_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"KESTRANESAV"});
    EXPECT_EQ(lit("\\Agendas\\CourAgenda.fic"), QByteArray("0\r\n"));

    // The copy's first start, on a disk where its file can be written: completed there.
    ASSERT_TRUE(QDir().rmdir(copie + "/Agendas/Agenda.fic"));
    Chemins::fixeDossierTravail(copie);
    EXPECT_TRUE(Journal::reprend().isEmpty());
    Chemins::fixeDossierTravail(dossier());
    EXPECT_FALSE(QFileInfo::exists(copie + "/Tramivo.journal"));
    EXPECT_EQ(arbre(copie).value("Agendas/Agenda.fic"), QByteArray(274, 'r'));
    EXPECT_EQ(arbre(copie).value("Agendas/CourAgenda.fic"), QByteArray("1\r\n"));

    // Once it can be completed here: completed, then copied whole, without the journal.
    ASSERT_TRUE(QDir().rmdir(dossier() + "/Agendas/Agenda.fic"));
    repondOK();
    lance(ouvre());
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Sauvegarde terminée"));
    EXPECT_FALSE(existe(Journal::Fichier));
    EXPECT_FALSE(arbre(copie).contains("Tramivo.journal"));
    EXPECT_EQ(arbre(copie).value("Agendas/Agenda.fic"), QByteArray(274, 'r'));
    EXPECT_EQ(arbre(copie).value("Agendas/CourAgenda.fic"), QByteArray("1\r\n"));
}

TEST_F(Sauvegarde, DisquePleinGardeLaSauvegardePrecedente) {
    // The drive fills up during the second backup, past the folders copied first: the failure is
    // said, naming the files as the program names them, and the earlier backup stays whole (its
    // counters not mixed with the new ones), with nothing left beside it.
    premierDemarrage();
    ecrit("\\Agendas\\20260320.rtf", "{\\rtf1 Vaccins}");
    Sauve& s = ouvre();
    repondOK();
    lance(s);
    const auto avant = arbre(cle_);
    ASSERT_EQ(avant.value("KESTRANESAV/Agendas/20260320.rtf"), QByteArray("{\\rtf1 Vaccins}"));

    ecrit("\\Agendas\\CourAgenda.fic", "7\r\n");
    ecrit("\\Sanitaire\\Gros.fic", QByteArray(200000, 'x'));
    ouvre();
    repondOK();
    {
        LimiteTaille limite(100000);
        lance(s);
    }
    ASSERT_EQ(repondeur.boites.size(), 2);
    EXPECT_EQ(repondeur.boites[1].texte,
              QStringLiteral("Sauvegarde impossible : impossible de copier \\Sanitaire\\Gros.fic vers \\KESTRANESAV\\Sanitaire\\Gros.fic"));
    EXPECT_EQ(repondeur.boites[1].style, Messages::BoutonOK | Messages::IconeCritique);
    EXPECT_EQ(arbre(cle_), avant);

    // Room again: the new backup takes the earlier one's place whole.
    repondOK();
    lance(ouvre());
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Sauvegarde terminée"));
    EXPECT_EQ(arbre(cle_ + "/KESTRANESAV").value("Agendas/CourAgenda.fic"), QByteArray("7\r\n"));
    EXPECT_EQ(arbre(cle_ + "/KESTRANESAV").value("Sanitaire/Gros.fic"), QByteArray(200000, 'x'));
    EXPECT_EQ(QDir(cle_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"KESTRANESAV"});
}

// A drive without room for the new backup beside the earlier one: refused before anything is
// copied, saying how much room it needs; the earlier backup is left as it was.
TEST_F(Sauvegarde, PasDePlacePourLesDeuxSauvegardes) {
    premierDemarrage();
    ecrit("\\Identite\\Gros.fic", QByteArray(3 * 1024 * 1024 + 1, 'g'));
    Sauve& s = ouvre();
    repondOK();
    lance(s);
    const auto avant = arbre(cle_);
    Sauve::place = [](const QString&) { return Sauve::Place{2 * 1024 * 1024 + 5, 4096}; };
    repondOK();
    lance(ouvre());
    Sauve::place = nullptr;
    ASSERT_EQ(repondeur.boites.size(), 2);
    EXPECT_EQ(repondeur.boites[1].texte,
              QStringLiteral("Sauvegarde impossible : espace insuffisant sur le lecteur : la sauvegarde demande 4 Mo libres, il y en a 2 Mo"));
    EXPECT_EQ(repondeur.boites[1].style, Messages::BoutonOK | Messages::IconeCritique);
    EXPECT_EQ(arbre(cle_), avant);
}

// A backup stopped between moving the earlier one aside and putting the new one in place (a
// file system that cannot swap two folders at once): the next backup puts the earlier one back
// before anything else, and replaces it whole once done.
TEST_F(Sauvegarde, SauvegardeArreteeEntreLesDeuxRenommages) {
    Sauve& s = premiereSauvegarde();
    const QString cible = cle_ + "/KESTRANESAV";
    const auto avant = arbre(cible);
    ASSERT_TRUE(QDir().rename(cible, cible + ".ancienne.tramivo~"));
    ASSERT_TRUE(QDir().mkpath(cible + ".tramivo~/Agendas"));

    ecrit("\\Identite\\Gros.fic", QByteArray(200000, 'x'));
    ouvre();
    repondOK();
    {
        LimiteTaille limite(100000);
        lance(s);
    }
    ASSERT_EQ(repondeur.boites.size(), 2);
    EXPECT_EQ(repondeur.boites[1].texte,
              QStringLiteral("Sauvegarde impossible : impossible de copier \\Identite\\Gros.fic vers \\KESTRANESAV\\Identite\\Gros.fic"));
    EXPECT_EQ(arbre(cible), avant);
    EXPECT_EQ(QDir(cle_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"KESTRANESAV"});
}

// A drive counts its room in blocks: every file takes whole blocks, and so does every folder. Here
// blocks of 128 Ko, and a working folder of some 132 Ko in 17 blocks (2.125 Mo): the five data folders,
// the copy's own and "Archives" (7), the five "Sauve.bat", "Init.fic", "ExplAdmin.fic" and
// "vieux.fic" (8), "Gros.fic" one byte over a block (2), the empty "Vide.fic" (none). With 2 Mo left
// the backup is refused before anything is copied.
TEST_F(Sauvegarde, LaPlaceSeCompteEnBlocsDuLecteur) {
    ecrit("\\Init.fic", "1\r\n");
    ecrit("\\ExplAdmin.fic", "\"GAEC du Moulin\",,,,,,,,,,,,,,,,,,\r\n");
    for (const char* d : {"Agendas", "Identite", "Production", "Propos", "Sanitaire"}) ASSERT_TRUE(QDir().mkpath(dossier() + "/" + d));
    ecrit("\\Identite\\Gros.fic", QByteArray(128 * 1024 + 1, 'g'));
    ecrit("\\Identite\\Archives\\vieux.fic", "0123456789");
    ecrit("\\Production\\Vide.fic", QByteArray());
    Sauve::place = [](const QString&) { return Sauve::Place{2 * 1024 * 1024 + 5, 128 * 1024}; };
    repondOK();
    lance(ouvre());
    Sauve::place = nullptr;
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte,
              QStringLiteral("Sauvegarde impossible : espace insuffisant sur le lecteur : la sauvegarde demande 3 Mo libres, il y en a 2 Mo"));
    EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonOK | Messages::IconeCritique);
    EXPECT_TRUE(arbre(cle_).isEmpty());
}

// An earlier backup that a stopped backup left aside and that cannot be put back in place (here a
// link to nowhere stands in its place, which no backup can replace) is never deleted: the backup is
// refused, naming where the earlier one is kept, and nothing is copied. Once its place is free, the
// next backup puts it back, then replaces it whole.
TEST_F(Sauvegarde, SauvegardePrecedenteQuiNePeutRevenirEstGardee) {
    premiereSauvegarde();
    const QString cible = cle_ + "/KESTRANESAV";
    const auto avant = arbre(cible);
    ASSERT_TRUE(QDir().rename(cible, cible + ".ancienne.tramivo~"));
    ASSERT_TRUE(QFile::link(cle_ + "/ailleurs", cible));

    ecrit("\\Agendas\\CourAgenda.fic", "7\r\n");
    repondOK();
    lance(ouvre());
    ASSERT_EQ(repondeur.boites.size(), 2);
    EXPECT_EQ(repondeur.boites[1].texte,
              QStringLiteral("Sauvegarde impossible : la sauvegarde précédente n'a pas pu être remise en place, elle est gardée "
                             "dans \\KESTRANESAV.ancienne.tramivo~"));
    EXPECT_EQ(repondeur.boites[1].style, Messages::BoutonOK | Messages::IconeCritique);
    EXPECT_EQ(arbre(cible + ".ancienne.tramivo~"), avant);
    EXPECT_EQ(QDir(cle_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              (QStringList{"KESTRANESAV", "KESTRANESAV.ancienne.tramivo~"}));

    ASSERT_TRUE(QFile::remove(cible));
    repondOK();
    lance(ouvre());
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Sauvegarde terminée"));
    EXPECT_EQ(arbre(cible).value("Agendas/CourAgenda.fic"), QByteArray("7\r\n"));
    EXPECT_EQ(QDir(cle_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System), QStringList{"KESTRANESAV"});
}

namespace {
// A drive of 1 Mo counting its room in blocks of 4 Ko: what is left once its files and folders
// (each in whole blocks) are counted.
Sauve::Place unMo(const QString& lecteur) {
    constexpr qint64 bloc = 4096;
    qint64 occupe = 0;
    QDirIterator it(lecteur, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        occupe += it.fileInfo().isDir() ? bloc : (it.fileInfo().size() + bloc - 1) / bloc * bloc;
    }
    return {1024 * 1024 - occupe, bloc};
}
}  // namespace

// A 1 Mo drive holding a first backup and the 600 Ko that a stopped backup left: what the backup
// removes itself is room for it, and it is made at the first attempt.
TEST_F(Sauvegarde, LesRestesDUneSauvegardeArreteeSontDeLaPlace) {
    premiereSauvegarde();
    const QString reste = cle_ + "/KESTRANESAV.tramivo~";
    ASSERT_TRUE(QDir().mkpath(reste + "/Identite"));
    QFile gros(reste + "/Identite/Identites.fic");
    ASSERT_TRUE(gros.open(QIODevice::WriteOnly));
    gros.write(QByteArray(600 * 1024, 'r'));
    gros.close();
    // Without the leftover counted free, the two backups and it would not fit.
    const qint64 sauvegarde = 1024 * 1024 - unMo(cle_).libre - 600 * 1024 - 2 * 4096;
    ASSERT_GT(2 * sauvegarde + 600 * 1024, 1024 * 1024);

    ecrit("\\Agendas\\CourAgenda.fic", "7\r\n");
    Sauve::place = unMo;
    repondOK();
    lance(ouvre());
    Sauve::place = nullptr;
    ASSERT_EQ(repondeur.boites.size(), 2);
    EXPECT_EQ(repondeur.boites[1].texte, QStringLiteral("Sauvegarde terminée"));
    EXPECT_EQ(arbre(cle_ + "/KESTRANESAV").value("Agendas/CourAgenda.fic"), QByteArray("7\r\n"));
    EXPECT_EQ(QDir(cle_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"KESTRANESAV"});
}

namespace {
// The drive's folder, whose sync fails.
QString lecteurSansSynchronisation;
bool synchroniseSaufLeLecteur(const QString& chemin, bool dossier) {
    return !(dossier && chemin == lecteurSansSynchronisation);
}
}  // namespace

// The new backup put in place but the drive's folder not synced: the change may not survive a power
// cut, so the earlier backup is kept whole beside it and the failure is said. The next backup removes
// it only once that folder syncs.
TEST_F(Sauvegarde, SynchronisationDuLecteurEchoueeGardeLaPrecedente) {
    premiereSauvegarde();
    const QString cible = cle_ + "/KESTRANESAV";
    const auto avant = arbre(cible);
    ecrit("\\Agendas\\CourAgenda.fic", "7\r\n");
    lecteurSansSynchronisation = cle_;
    Sauve::synchronisation = synchroniseSaufLeLecteur;
    auto gardee = [&] {
        // Moved aside, or swapped into the copy's place, as the drive allows.
        const QStringList noms = QDir(cle_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        EXPECT_EQ(noms.size(), 2) << noms.join(' ').toStdString();
        for (const QString& n : noms)
            if (n != "KESTRANESAV") return n;
        return QString();
    };
    for (int essai = 0; essai < 2; ++essai) {
        // Again with the folder still failing: nothing removed, nothing replaced.
        repondOK();
        lance(ouvre());
        ASSERT_EQ(repondeur.boites.size(), 2 + essai);
        EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Sauvegarde impossible : impossible d'enregistrer \\KESTRANESAV"));
        EXPECT_EQ(repondeur.boites.last().style, Messages::BoutonOK | Messages::IconeCritique);
        const QString nom = gardee();
        ASSERT_FALSE(nom.isEmpty());
        EXPECT_EQ(arbre(cle_ + "/" + nom), avant) << essai;
        EXPECT_EQ(arbre(cible).value("Agendas/CourAgenda.fic"), QByteArray("7\r\n")) << essai;
    }

    // The folder syncs again: the earlier backup goes, the new one stays.
    Sauve::synchronisation = nullptr;
    ecrit("\\Agendas\\CourAgenda.fic", "8\r\n");
    repondOK();
    lance(ouvre());
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Sauvegarde terminée"));
    EXPECT_EQ(arbre(cible).value("Agendas/CourAgenda.fic"), QByteArray("8\r\n"));
    EXPECT_EQ(QDir(cle_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"KESTRANESAV"});
}

namespace {
// Whether another program starting on the folder would find its lock held.
bool verrouTenu(const QString& dossier) {
    const int fd = ::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool tenu = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return tenu;
}
}  // namespace

namespace {
// Detaches every mount below a folder.
void demonteSous(const QString& dossier) {
    QFile montages("/proc/self/mounts");
    if (!montages.open(QIODevice::ReadOnly)) return;
    const QByteArray prefixe = QFile::encodeName(dossier) + '/';
    for (const QByteArray& ligne : montages.readAll().split('\n')) {
        const QList<QByteArray> champs = ligne.split(' ');
        if (champs.size() > 1 && champs[1].startsWith(prefixe)) ::umount2(champs[1].constData(), MNT_DETACH);
    }
}
}  // namespace

// A backup folder that is the working folder or holds it, however it is reached, or that lies in a
// data folder: refused before anything is written, the window left open for another drive, every
// file where it was, and the program still holding its folder. Each case in a folder of its own:
// the working folder and the drive below it, and what links or mounts lead there.
TEST_F(Sauvegarde, DossierDeSauvegardeQuiContientLeDossierDeTravailRefuse) {
    struct Cas {
        const char* nom;
        const char* travail;
        const char* lecteur;
        // Links made once the working folder exists.
        std::function<bool(const QString& racine)> liens;
        // A second mount of the folder `monte` at `montage` (a bind mount, which needs rights that
        // the test may lack: the case is then left out).
        const char* monte = nullptr;
        const char* montage = nullptr;
    };
    auto lien = [](const char* vers, const char* nom) {
        return [=](const QString& r) { return QFile::link(r + "/" + vers, r + "/" + nom); };
    };
    const Cas cas[] = {
        {"the working folder itself", "cle/KESTRANESAV", "cle", {}},
        {"a folder above the working folder", "cle/KESTRANESAV/Ferme", "cle", {}},
        {"a link to the working folder", "disque/Ferme", "cle", lien("disque/Ferme", "cle/KESTRANESAV")},
        {"a link to a folder above it", "disque/Exploitation/Ferme", "cle", lien("disque/Exploitation", "cle/KESTRANESAV")},
        {"a drive reached by a link", "cle/KESTRANESAV", "lien", lien("cle", "lien")},
        {"a second mount of the drive", "cle/KESTRANESAV/Ferme", "second", {}, "cle", "second"},
        {"a second mount of the working folder in the backup folder", "Ferme", "cle", {}, "Ferme", "cle/KESTRANESAV/Ferme"},
        // The backup's own folders beside the backup folder: the copy in the making and the earlier
        // backup moved aside (which a backup puts back in place).
        {"the copy in the making", "cle/KESTRANESAV.tramivo~", "cle", {}},
        {"the earlier backup moved aside", "cle/KESTRANESAV.ancienne.tramivo~", "cle", {}},
        {"a data folder", "Ferme", "Ferme/Identite", {}},
        {"a drive that leads into a data folder", "Ferme", "lien", lien("Ferme/Propos", "lien")},
        {"a data folder that leads into the backup folder", "Ferme", "cle",
         [](const QString& r) {
             return QDir().mkpath(r + "/cle/KESTRANESAV/Agendas") &&
                    QFile::link(r + "/cle/KESTRANESAV/Agendas", r + "/Ferme/Agendas");
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Fenetres::detruireTout();
        Verrou::rend();
        repondeur.boites.clear();
        QTemporaryDir racine;
        const QString r = racine.path();
        const QString travail = r + "/" + c.travail;
        ASSERT_TRUE(QDir().mkpath(travail));
        ASSERT_TRUE(QDir().mkpath(r + "/cle"));
        ASSERT_TRUE(QDir().mkpath(r + "/bon"));
        if (c.liens) {
            ASSERT_TRUE(c.liens(r));
        }
        if (c.montage) {
            ASSERT_TRUE(QDir().mkpath(r + "/" + c.montage));
            if (::mount(QFile::encodeName(r + "/" + c.monte).constData(), QFile::encodeName(r + "/" + c.montage).constData(), nullptr,
                        MS_BIND, nullptr) != 0)
                continue;
        }
        // The mount goes before the folder that holds it, wherever a faulty backup may have moved it.
        const auto demonte = qScopeGuard([&] {
            if (c.montage) demonteSous(r);
        });
        Chemins::fixeDossierTravail(travail);
        premierDemarrage();
        ecrit("\\Identite\\Identites.fic", QByteArray(1288, 'i'));
        ecrit("\\Notes.txt", "les notes de l'éleveur");
        lecteurs_.volumes = {r + "/" + c.lecteur, r + "/bon"};
        ASSERT_FALSE(demarre().demarrageEchoue());
        const auto avant = arbre(r);
        ASSERT_TRUE(avant.contains(QString(c.travail) + "/Notes.txt"));

        Sauve& s = ouvre();
        repondOK();
        lance(s);
        ASSERT_EQ(repondeur.boites.size(), 1);
        EXPECT_EQ(repondeur.boites[0].texte,
                  QStringLiteral("Sauvegarde impossible : le dossier de sauvegarde est le dossier de travail ou le contient."));
        EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonOK | Messages::IconeCritique);
        EXPECT_TRUE(s.estChargee());
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(arbre(r), avant);
        EXPECT_TRUE(verrouTenu(travail));

        // Another drive picked in the window left open: the backup is made there.
        s.controle<QComboBox>("Drive1")->setCurrentIndex(1);
        repondOK();
        lance(s);
        ASSERT_EQ(repondeur.boites.size(), 2);
        EXPECT_EQ(repondeur.boites[1].texte, QStringLiteral("Sauvegarde terminée"));
        EXPECT_FALSE(s.estChargee());
        EXPECT_EQ(arbre(r + "/bon/KESTRANESAV").value("Identite/Identites.fic"), QByteArray(1288, 'i'));
        EXPECT_TRUE(verrouTenu(travail));
    }
    Chemins::fixeDossierTravail(dossier());
}

// A backup folder inside the working folder, out of the data folders (here the working folder is
// the drive): made, twice (the second replacing the first), without copying itself, and the
// working folder keeps every file as it was but for the five "Sauve.bat".
TEST_F(Sauvegarde, DossierDeSauvegardeDansLeDossierDeTravail) {
    premierDemarrage();
    ecrit("\\Identite\\Identites.fic", QByteArray(1288, 'i'));
    ecrit("\\Notes.txt", "les notes de l'éleveur");
    lecteurs_.volumes = {dossier()};
    ASSERT_FALSE(demarre().demarrageEchoue());
    auto attendu = arbre(dossier());
    const char* const dossiers[] = {"Agendas", "Identite", "Production", "Propos", "Sanitaire"};
    const QString cible = dossier() + "/KESTRANESAV/";
    for (const char* d : dossiers) attendu.insert(QString(d) + "/Sauve.bat", ("xcopy *.* " + cible + d + "//y/s/e\r\n").toUtf8());
    for (int fois = 1; fois <= 2; ++fois) {
        ecrit("\\Agendas\\CourAgenda.fic", QByteArray::number(fois) + "\r\n");
        attendu.insert("Agendas/CourAgenda.fic", QByteArray::number(fois) + "\r\n");
        repondOK();
        lance(ouvre());
        ASSERT_EQ(repondeur.boites.size(), fois);
        EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Sauvegarde terminée"));
        auto travail = arbre(dossier());
        travail.removeIf([](const auto& e) { return e.key() == "KESTRANESAV" || e.key().startsWith("KESTRANESAV/"); });
        EXPECT_EQ(travail, attendu);
        EXPECT_EQ(QDir(cible).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  (QStringList{"Agendas", "ExplAdmin.fic", "Identite", "Init.fic", "Production", "Propos", "Sanitaire"}));
        for (const char* d : dossiers) EXPECT_EQ(arbre(cible + d), arbre(dossier() + "/" + d)) << d;
        EXPECT_TRUE(verrouTenu(dossier()));
    }
}

// A records reset stopped part way: the copy carries its marker, and the copy started says what the
// working folder says at its start.
TEST_F(Sauvegarde, LaCopieDUneReinitialisationInterrompueLeDit) {
    premierDemarrage();
    std::vector<Fichiers::Trace> trace;
    Fichiers::essai.trace = &trace;
    ASSERT_TRUE(Initialisation::InitialiseEnregistrements().isEmpty());
    Fichiers::essai = {};
    size_t fin = 0;
    while (fin < trace.size() && !trace[fin].fichier.startsWith(u"\\Identite"_qs)) ++fin;
    ASSERT_LT(fin, trace.size());
    Fichiers::essai = {int(fin), -1, 0};
    Initialisation::InitialiseEnregistrements();
    Fichiers::essai = {};
    ASSERT_TRUE(existe(Initialisation::Marque));

    const QString avis = QStringLiteral(
        "Réinitialisation incomplète : Initialisation des Fichiers d'enregistrements interrompue\rRelancez-la : menu Outils, "
        "Initialisation.");
    repondOK();
    ASSERT_FALSE(demarre().demarrageEchoue());
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, avis);
    EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonOK | Messages::IconeCritique);
    repondOK();
    lance(ouvre());
    ASSERT_EQ(repondeur.boites.size(), 2);
    EXPECT_EQ(repondeur.boites[1].texte, QStringLiteral("Sauvegarde terminée"));

    Fenetres::detruireTout();
    Verrou::rend();
    Chemins::fixeDossierTravail(cle_ + "/KESTRANESAV");
    repondOK();
    ASSERT_FALSE(demarre().demarrageEchoue());
    Chemins::fixeDossierTravail(dossier());
    ASSERT_EQ(repondeur.boites.size(), 3);
    EXPECT_EQ(repondeur.boites[2].texte, avis);
    EXPECT_EQ(repondeur.boites[2].style, repondeur.boites[0].style);
    EXPECT_EQ(repondeur.boites[2].titre, repondeur.boites[0].titre);
}
