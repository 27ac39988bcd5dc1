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

QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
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

    Twips::place(etiquette(s, QStringLiteral("Label1"), QStringLiteral("Lecteur de sauvegarde")), 120, 120, 3615, 255);

    drive1_ = new QComboBox(s);
    drive1_->setObjectName(QStringLiteral("Drive1"));
    Twips::place(drive1_, 120, 480, 3615, 315);

    QLabel* label3 = etiquette(s, QStringLiteral("Label3"),
                               QStringLiteral("Pour graver vos sauvegardes sur cédérom, utilisez votre logiciel de gravure"));
    QFont f3 = label3->font();
    f3.setPointSizeF(9.75);
    label3->setFont(f3);
    Twips::place(label3, 120, 960, 3615, 495);

    QLabel* label2 = etiquette(s, QStringLiteral("Label2"),
                               QStringLiteral("              ATTENTION !!!                    Tous les fichiers du "
                                              "dossier ci-dessous vont être remplacés"));
    QFont f2 = label2->font();
    f2.setBold(true);
    label2->setFont(f2);
    Colore(label2, fond, QColor(255, 0, 0));
    Twips::place(label2, 120, 1560, 3615, 735);

    label4_ = etiquette(s, QStringLiteral("Label4"), QString());
    QFont f4 = label4_->font();
    f4.setBold(true);
    label4_->setFont(f4);
    Colore(label4_, QColor(255, 128, 0), Qt::black);
    Twips::place(label4_, 120, 2400, 3615, 375);

    auto* command1 = new QPushButton(QStringLiteral("Lancer la sauvegarde"), s);
    command1->setObjectName(QStringLiteral("Command1"));
    Twips::place(command1, 120, 3000, 3615, 495);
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
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString cause = Lecteur.isEmpty() ? QStringLiteral("aucun lecteur de sauvegarde") : sauvegarde(label4_->text());
    QApplication::restoreOverrideCursor();
    if (cause.isEmpty()) Messages::boite(QStringLiteral("Sauvegarde terminée"));
    else Messages::boite(QStringLiteral("Sauvegarde impossible : ") + cause, Messages::IconeCritique);
    FermeFenetre(this);
}

QString Sauve::sauvegarde(const QString& dossier) {
    for (const char16_t* d : Dossiers) {
        const QString nomDossier = QString::fromUtf16(d);
        const QString relatif = u'\\' + nomDossier;
        if (!Fichiers::existe(relatif)) return QStringLiteral("dossier introuvable ") + natif(Chemins::chemin(relatif));
        // The command line that describes the copy, written where it would run.
        const QString ligne = QStringLiteral("xcopy *.* ") + dossier + nomDossier + u'/' + QStringLiteral("/y/s/e");
        const QString bat = relatif + QStringLiteral("\\Sauve.bat");
        if (!Fichiers::remplace(bat, CodePage::encode(ligne) + "\r\n"))
            return QStringLiteral("impossible d'écrire ") + natif(Chemins::chemin(bat));
        const QString cause = Lecteurs::copieDossier(Chemins::chemin(relatif), dossier + nomDossier);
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
