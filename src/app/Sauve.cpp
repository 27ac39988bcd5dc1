#include "app/Sauve.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "platform/Lecteurs.h"
#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/Chemins.h"
#include "store/CodePage.h"
#include "store/Fichiers.h"
#include "store/Journal.h"
#include "ui/Controles.h"
#include "ui/Couleurs.h"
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

    drive1_ = Controles::place(new QComboBox(s), QStringLiteral("Drive1"), {120, 480, 3615, 315});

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
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString cause = sauvegarde(label4_->text());
    QApplication::restoreOverrideCursor();
    if (cause.isEmpty()) Messages::boite(QStringLiteral("Sauvegarde terminée"));
    else Messages::boite(QStringLiteral("Sauvegarde impossible : ") + cause, Messages::IconeCritique);
    FermeFenetre(this);
}

QString Sauve::sauvegarde(const QString& dossier) {
    // A save committed but not yet complete in the files is completed first, as every save does: the
    // copy never takes it half made, and its journal is not part of the copy.
    if (const QString fichier = Journal::termine(); !fichier.isEmpty())
        return QStringLiteral("enregistrement en attente impossible à terminer : ") + natif(Chemins::chemin(fichier));
    for (const char16_t* d : Dossiers) {
        const QString nomDossier = QString::fromUtf16(d);
        const QString relatif = u'\\' + nomDossier;
        if (!Fichiers::existe(relatif)) return QStringLiteral("dossier introuvable ") + natif(Chemins::chemin(relatif));
        // The command line that describes the copy, written where it would run. It is no data: a
        // working folder that cannot be written (a failing disk remounted read-only) is copied all the
        // same, without it.
        const QString ligne = QStringLiteral("xcopy *.* ") + dossier + nomDossier + u'/' + QStringLiteral("/y/s/e");
        Fichiers::remplace(relatif + QStringLiteral("\\Sauve.bat"), CodePage::encode(ligne) + "\r\n");
        const QString cause = Lecteurs::copieDossier(Chemins::chemin(relatif), dossier + nomDossier, &Journal::temporaire);
        if (!cause.isEmpty()) return cause;
    }
    for (const char16_t* f : FichiersRacine) {
        const QString nomFichier = QString::fromUtf16(f);
        const QString cause = Lecteurs::copieFichier(Chemins::chemin(u'\\' + nomFichier), dossier + nomFichier);
        if (!cause.isEmpty()) return cause;
    }
    return {};
}

DECLARE_FENETRE(Sauve)
