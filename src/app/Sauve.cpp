#include "app/Sauve.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>
#include <algorithm>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include "app/Initialisation.h"
#include "platform/Lecteurs.h"
#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/Chemins.h"
#include "store/CodePage.h"
#include "store/DossiersProteges.h"
#include "store/Fichiers.h"
#include "store/Journal.h"
#include "ui/Controles.h"
#include "ui/Couleurs.h"
#include "ui/ListeDeroulante.h"
#include "ui/Navigation.h"
#include "ui/Twips.h"

namespace {
// The data folders, in the order copied.
const char16_t* const Dossiers[] = {u"Agendas", u"Identite", u"Production", u"Propos", u"Sanitaire"};
// The files of the working folder itself that a restored copy needs to start.
const char16_t* const FichiersRacine[] = {u"ExplAdmin.fic", u"Init.fic"};

QString natif(const QString& chemin) {
    return QDir::toNativeSeparators(chemin);
}

// The labels: centred, wrapped, in the font and colours given.
QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte, const Controles::Rect& r,
                  const Controles::Apparence& a) {
    QLabel* l = Controles::etiquette(parent, nom, texte, r, a);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}
}  // namespace

QString Sauve::dossierSauvegarde(const QString& lecteur) {
    return QDir::cleanPath(lecteur + QStringLiteral("/KESTRANESAV")) + u'/';
}

void Sauve::construire() {
    setCaption(QStringLiteral("Sauvegardes"));
    tailleClient(3960, 4035);
    QWidget* s = surface();
    const QColor fond(255, 192, 128);
    Colore(s, fond, Qt::black);

    etiquette(s, QStringLiteral("Label1"), QStringLiteral("Lecteur de sauvegarde"), {120, 120, 3615, 255}, {});

    // The kit's list, so that the wheel changes the drive only while the list has the focus.
    drive1_ = Controles::place(new ListeDeroulante(s), QStringLiteral("Drive1"), {120, 480, 3615, 315});

    etiquette(s, QStringLiteral("Label3"),
              QStringLiteral("Pour graver vos sauvegardes sur cédérom, utilisez votre logiciel de gravure"), {120, 960, 3615, 495},
              {Controles::police(9.75)});
    etiquette(s, QStringLiteral("Label2"),
              QStringLiteral("              ATTENTION !!!                    Tous les fichiers du "
                             "dossier ci-dessous vont être remplacés"),
              {120, 1560, 3615, 735}, {Controles::police(8.25, true), fond, QColor(255, 0, 0)});
    label4_ = etiquette(s, QStringLiteral("Label4"), QString(), {120, 2400, 3615, 375},
                        {Controles::police(8.25, true), QColor(255, 128, 0), Qt::black});

    QPushButton* command1 = Controles::bouton(s, QStringLiteral("Command1"), QStringLiteral("Lancer la sauvegarde"), {120, 3000, 3615, 495});
    connect(command1, &QPushButton::clicked, this, &Sauve::Command1_Click);
}

void Sauve::Form_Load() {
    MetPremierPlan(this);
    Twips::deplace(this, 8000);
    Lecteur.clear();
    drive1_->addItems(Lecteurs::liste());
    connect(drive1_, &QComboBox::currentIndexChanged, this, &Sauve::Drive1_Change);
    if (drive1_->count() > 0) {
        drive1_->setCurrentIndex(0);
        Drive1_Change();
    }
}

void Sauve::Drive1_Change() {
    if (drive1_->currentIndex() < 0) return;
    Lecteur = drive1_->currentText();
    label4_->setText(dossierSauvegarde(Lecteur));
}

void Sauve::Command1_Click() {
    if (Lecteur.isEmpty()) {
        Messages::boite(QStringLiteral("Aucun support de sauvegarde disponible"), Messages::IconeCritique);
        FermeFenetre(this);
        return;
    }
    // The backup removes and replaces its folder whole: one that is the working folder or holds it
    // is refused before anything is written, and the window stays open for another drive.
    if (atteintLeDossierDeTravail(label4_->text())) {
        Messages::boite(QStringLiteral("Sauvegarde impossible : le dossier de sauvegarde est le dossier de travail ou le contient."),
                        Messages::IconeCritique);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool attente = false;
    const QString cause = sauvegarde(label4_->text(), attente);
    QApplication::restoreOverrideCursor();
    if (!cause.isEmpty()) Messages::boite(QStringLiteral("Sauvegarde impossible : ") + cause, Messages::IconeCritique);
    else if (!attente) Messages::boite(QStringLiteral("Sauvegarde terminée"));
    else
        Messages::boite(QStringLiteral("Sauvegarde terminée") + u'\r' +
                            QStringLiteral("Un enregistrement n'a pas pu être terminé sur ce disque : la sauvegarde le contient et "
                                           "le terminera à son premier démarrage."),
                        Messages::IconeExclamation);
    FermeFenetre(this);
}

Sauve::Emplacements Sauve::emplacements(const QString& dossier) {
    const QString cible = QDir::cleanPath(dossier);
    return {cible, cible + Fichiers::SuffixeTemporaire, cible + QStringLiteral(".ancienne") + Fichiers::SuffixeTemporaire};
}

bool Sauve::atteintLeDossierDeTravail(const QString& dossier) {
    // The working folder, and the data folders whose copies would be made inside themselves, by
    // their identity on the disk.
    QStringList donnees;
    for (const char16_t* d : Dossiers) donnees << Chemins::chemin(u'\\' + QString::fromUtf16(d));
    const DossiersProteges proteges({Chemins::dossierTravail()}, donnees);
    const Emplacements e = emplacements(dossier);
    return proteges.atteint(e.cible) || proteges.atteint(e.preparee) || proteges.atteint(e.ancienne);
}

QString Sauve::sauvegarde(const QString& dossier, bool& attente) {
    // A save committed but not yet complete in the files is completed first when it can be. When it
    // cannot be (a disk remounted read-only), the data are copied as they stand with its journal,
    // which the copy completes at its first start.
    attente = !Journal::enAttente().isEmpty();
    const auto [cible, preparee, ancienne] = emplacements(dossier);
    const QString nomCible = QFileInfo(cible).fileName();
    // Every path named as the program names its files: below the working folder or the backup
    // folder, with backslashes ("\KESTRANESAV\Identite\Lots.fic").
    auto nomme = [&](const QString& chemin) {
        for (const auto& [racine, nom] :
             {std::pair{preparee, u'\\' + nomCible}, std::pair{cible, u'\\' + nomCible},
              std::pair{ancienne, u'\\' + QFileInfo(ancienne).fileName()}, std::pair{Chemins::dossierTravail(), QString()}})
            if (chemin == racine || chemin.startsWith(racine + u'/'))
                return QString(nom + chemin.mid(racine.size())).replace(u'/', u'\\');
        return natif(chemin);
    };

    // What is copied: the data folders whole (without the program's temporary files), the files of
    // the working folder a restored copy needs, and the waiting journal.
    std::vector<std::pair<QString, QString>> fichiers;  // source, destination below the copy
    std::vector<QString> dossiers;
    std::vector<qint64> tailles;  // the files' bytes, counted in the drive's blocks once its room is known
    for (const char16_t* d : Dossiers) {
        const QString nomDossier = QString::fromUtf16(d);
        const QString relatif = u'\\' + nomDossier;
        if (!Fichiers::existe(relatif)) return QStringLiteral("dossier introuvable ") + relatif;
        // The command line that describes the copy, written where it would run. It is no data: a
        // working folder that cannot be written (a failing disk remounted read-only) is copied all the
        // same, without it.
        const QString ligne = QStringLiteral("xcopy *.* ") + dossier + nomDossier + u'/' + QStringLiteral("/y/s/e");
        if (!attente) Fichiers::remplace(relatif + QStringLiteral("\\Sauve.bat"), CodePage::encode(ligne) + "\r\n");
        const QString source = Chemins::chemin(relatif);
        dossiers.push_back(nomDossier);
        QDirIterator it(source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString chemin = it.next();
            if (Journal::temporaire(it.fileName())) continue;
            const QString relatifCopie = nomDossier + u'/' + QDir(source).relativeFilePath(chemin);
            if (it.fileInfo().isDir()) {
                dossiers.push_back(relatifCopie);
            } else {
                fichiers.emplace_back(chemin, relatifCopie);
                tailles.push_back(it.fileInfo().size());
            }
        }
    }
    QStringList racine;
    for (const char16_t* f : FichiersRacine) racine << QString::fromUtf16(f);
    // A reset stopped part way is said by the copy's start as by the working folder's.
    if (Fichiers::existe(Initialisation::Marque)) racine << Initialisation::Marque.mid(1);
    if (attente) racine << Journal::Fichier.mid(1);
    for (const QString& nomFichier : racine) {
        const QString source = Chemins::chemin(u'\\' + nomFichier);
        fichiers.emplace_back(source, nomFichier);
        tailles.push_back(QFileInfo(source).size());
    }

    // The copy is made beside the earlier backup, then put in its place: a copy that fails leaves
    // the earlier one whole. Both must fit on the drive until then.
    const QFileInfo existante(cible);
    if (existante.exists() && !existante.isDir()) return QStringLiteral("impossible de créer le dossier ") + nomme(cible);
    // What an earlier backup stopped part way left: its copy in the making goes; the earlier backup,
    // when it was already moved aside, goes back in place first, and is never deleted when it cannot
    // (beside a whole backup in place, it is the older one).
    if (!existante.exists() && QFileInfo(ancienne).isDir())
        if (const QString echec = remetEnPlace(ancienne, cible, nomme); !echec.isEmpty()) return echec;
    // A leftover beside the backup in place may be the earlier backup, kept while the one in place
    // was not known synced: it goes only once the drive's folder is.
    const QString lecteur = QFileInfo(cible).path();
    if ((QFileInfo::exists(preparee) || QFileInfo::exists(ancienne)) && QFileInfo(cible).isDir() && !synchronise(lecteur, true))
        return QStringLiteral("impossible d'enregistrer ") + nomme(cible);
    QDir(preparee).removeRecursively();
    QDir(ancienne).removeRecursively();

    // The drive's room, measured once the leftovers are gone (what the backup removes itself is
    // free), and the blocks in which it counts it: every file and every folder of the copy (its own
    // included) takes whole blocks.
    const Place volume = place ? place(lecteur) : placeDu(lecteur);
    const qint64 libre = volume.libre, bloc = std::max<qint64>(1, volume.bloc);
    qint64 besoin = qint64(dossiers.size() + 1) * bloc;
    for (const qint64 t : tailles) besoin += (t + bloc - 1) / bloc * bloc;
    if (libre >= 0 && libre < besoin) {
        // In megabytes, what is needed rounded up, what is left rounded down.
        constexpr qint64 Mo = 1024 * 1024;
        return QStringLiteral("espace insuffisant sur le lecteur : la sauvegarde demande %1 Mo libres, il y en a %2 Mo")
            .arg((besoin + Mo - 1) / Mo)
            .arg(libre / Mo);
    }
    const QString cause = copie(preparee, dossiers, fichiers, nomme);
    if (!cause.isEmpty()) {
        QDir(preparee).removeRecursively();
        return cause;
    }
    return metEnPlace(preparee, cible, ancienne, nomme);
}

// Copies the folders and files into `preparee`, then syncs every file and folder of it: nothing is
// put in place before it would survive a power cut.
QString Sauve::copie(const QString& preparee, const std::vector<QString>& dossiers,
                     const std::vector<std::pair<QString, QString>>& fichiers,
                     const std::function<QString(const QString&)>& nomme) {
    if (!QDir().mkpath(preparee)) return QStringLiteral("impossible de créer le dossier ") + nomme(preparee);
    for (const QString& d : dossiers)
        if (!QDir().mkpath(preparee + u'/' + d)) return QStringLiteral("impossible de créer le dossier ") + nomme(preparee + u'/' + d);
    for (const auto& [source, relatif] : fichiers) {
        const QString destination = preparee + u'/' + relatif;
        const QString echec = QStringLiteral("impossible de copier ") + nomme(source) + QStringLiteral(" vers ") + nomme(destination);
        if (!Lecteurs::copieFichier(source, destination).isEmpty() || !synchronise(destination, false)) return echec;
    }
    for (auto d = dossiers.rbegin(); d != dossiers.rend(); ++d)
        if (!synchronise(preparee + u'/' + *d, true)) return QStringLiteral("impossible d'enregistrer ") + nomme(preparee + u'/' + *d);
    if (!synchronise(preparee, true)) return QStringLiteral("impossible d'enregistrer ") + nomme(preparee);
    return {};
}

// The new copy in the place of the earlier one (swapped at once where the file system can, else the
// earlier one moved aside first), the drive's folder synced, then the earlier one removed.
QString Sauve::metEnPlace(const QString& preparee, const QString& cible, const QString& ancienne,
                          const std::function<QString(const QString&)>& nomme) {
    const QString echec = QStringLiteral("impossible de remplacer ") + nomme(cible);
    // The new backup in place but not known to stay there: the earlier one is kept beside it, for
    // the next backup to remove once the drive's folder is synced.
    const QString nonSynchronise = QStringLiteral("impossible d'enregistrer ") + nomme(cible);
    const QByteArray p = QFile::encodeName(preparee), c = QFile::encodeName(cible), a = QFile::encodeName(ancienne);
    const QString parent = QFileInfo(cible).path();
    if (!QFileInfo::exists(cible)) {
        if (::rename(p.constData(), c.constData()) != 0) {
            QDir(preparee).removeRecursively();
            return echec;
        }
    } else if (::renameat2(AT_FDCWD, p.constData(), AT_FDCWD, c.constData(), RENAME_EXCHANGE) == 0) {
        // The earlier backup, now in `preparee`, goes once the swap is known synced.
        if (!synchronise(parent, true)) return nonSynchronise;
        QDir(preparee).removeRecursively();
    } else {
        if (::rename(c.constData(), a.constData()) != 0) {
            QDir(preparee).removeRecursively();
            return echec;
        }
        if (::rename(p.constData(), c.constData()) != 0) {
            QDir(preparee).removeRecursively();
            const QString remise = remetEnPlace(ancienne, cible, nomme);
            return remise.isEmpty() ? echec : remise;
        }
        // The earlier backup, moved aside, goes once the new one is known in its place.
        if (!synchronise(parent, true)) return nonSynchronise;
        QDir(ancienne).removeRecursively();
    }
    return synchronise(parent, true) ? QString() : nonSynchronise;
}

// The earlier backup moved aside put back in its place: empty when done, else what to tell (it stays
// where it is, named, and nothing deletes it).
QString Sauve::remetEnPlace(const QString& ancienne, const QString& cible, const std::function<QString(const QString&)>& nomme) {
    if (::rename(QFile::encodeName(ancienne).constData(), QFile::encodeName(cible).constData()) == 0) return {};
    return QStringLiteral("la sauvegarde précédente n'a pas pu être remise en place, elle est gardée dans ") + nomme(ancienne);
}

Sauve::Place Sauve::placeDu(const QString& dossier) {
    const QStorageInfo volume(dossier);
    return {volume.bytesAvailable(), volume.blockSize()};
}

// Syncs a file or a folder to the disk.
bool Sauve::synchronise(const QString& chemin, bool dossier) {
    if (synchronisation) return synchronisation(chemin, dossier);
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_CLOEXEC | (dossier ? O_DIRECTORY : 0));
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

DECLARE_FENETRE(Sauve)
