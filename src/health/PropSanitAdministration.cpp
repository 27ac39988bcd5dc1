/*
 * Edits four short health lists (modes of administration, packaging, units, units "par"), each a
 * list, a label, a text box and an "OK" in one of three frames. Each EditeurListe works with the
 * ModeleListe and the Disposition of the same index: construire creates the controls and attaches
 * them to it, Form_Load loads it and remembers its bytes as last written. "OK" saves the edited
 * entry and writes that list's file, closing the window when it was called from another list;
 * Form_Unload writes in one commit every list whose bytes changed since.
 */
#include "health/PropSanitAdministration.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "platform/PremierPlan.h"
#include "store/Ecritures.h"
#include "store/FicheProposition.h"
#include "store/FichiersListes.h"
#include "store/Module1.h"
#include "ui/Controles.h"
#include "ui/ConventionsSaisie.h"
#include "ui/Echecs.h"

namespace {
using Controles::Rect;
using Controles::police;

const QColor Fond(255, 192, 128);
const QColor Orange(255, 128, 0);
const QString Etiquette = QStringLiteral("PropSanitAdministration");

// The modes end at a label below "0"; the three other lists only at a record never written.
Liste::ModeleListe modele(int i, const QString& fichier, QList<ElementListe> (*lecture)(const QString&)) {
    // The name is the window's name plus the index, "PropSanitAdministration0" to
    // "PropSanitAdministration3", the same text Form_Activate compares with ListeAppelee.
    return {.nom = PropSanitAdministration::nom() + QString::number(i),
            .fichier = fichier,
            .saveur = Liste::Saveur::LibelleSeul,
            .protegeOfficiels = false,
            .suppression = Liste::Suppression::Confirmation,
            .lecture = lecture};
}
const std::array<Liste::ModeleListe, PropSanitAdministration::NombreListes> Modeles{
    modele(0, FichiersListes::ModeAdministration, &Listes::lit),
    modele(1, FichiersListes::Conditionnement, &Listes::litJusquAuNul),
    modele(2, FichiersListes::Unites, &Listes::litJusquAuNul),
    modele(3, FichiersListes::UnitesPar, &Listes::litJusquAuNul),
};

// Where the controls of each list stand: its frame, then list, label, text box and "OK" in it.
struct Disposition {
    int cadre;
    const char16_t* nomEtiquette;
    const char16_t* legende;
    Rect liste, etiquette, texte, bouton;  // the text box stops at the list's label (EditeurListe)
};
// The units and units "par" lists share the third frame side by side; each of the first two fills
// its own frame.
const Disposition Places[PropSanitAdministration::NombreListes] = {
    {0, u"Label(0)", u" Intitulé", {720, 360, 3000, 2595}, {360, 3120, 735, 255}, {1080, 3120, 2640, 285}, {4080, 3000, 375, 375}},
    {1, u"Label2", u" Intitulé", {720, 360, 3000, 2595}, {360, 3120, 735, 255}, {1080, 3120, 2640, 285}, {4080, 3000, 375, 375}},
    {2, u"Label(1)", u" Unité", {240, 240, 1095, 645}, {120, 960, 615, 255}, {720, 960, 600, 285}, {1440, 840, 375, 375}},
    {2, u"PropMedicLabel4(1)", u" par", {2280, 240, 1695, 645}, {2280, 960, 375, 255}, {2640, 960, 1335, 285}, {4080, 840, 375, 375}},
};
}  // namespace

// The editors take the models in the same index order as Places and the controls.
PropSanitAdministration::PropSanitAdministration()
    : Fenetre(nom()),
      editeurs_{EditeurListe(this, Modeles[0]), EditeurListe(this, Modeles[1]), EditeurListe(this, Modeles[2]),
                EditeurListe(this, Modeles[3])} {}

// The same indexed names construire gives the controls.
QListWidget* PropSanitAdministration::List(int i) { return controle<QListWidget>(Controles::indexe(QStringLiteral("List"), i)); }
QLineEdit* PropSanitAdministration::Text(int i) { return controle<QLineEdit>(Controles::indexe(QStringLiteral("Text"), i)); }
QPushButton* PropSanitAdministration::Command(int i) {
    return controle<QPushButton>(Controles::indexe(QStringLiteral("Command"), i));
}

void PropSanitAdministration::construire() {
    setCaption(QStringLiteral("Tramivo - KESTRANE - Modes d'administration"));
    bordureFixe();
    QWidget* s = surface();
    Controles::fond(s, Fond);
    // The look of the second and third frames; the first frame's title is bold.
    const Controles::Apparence cadres{police(9.75, false, true), Fond, QColor(0, 0, 128)};
    QGroupBox* frames[3] = {
        Controles::cadre(s, QStringLiteral("Frame1"), QString(), {0, 0, 4575, 3495}, {police(9.75, true, true), Fond, QColor(0, 0, 128)}),
        Controles::cadre(s, QStringLiteral("Frame2"), QStringLiteral("Conditionnement"), {0, 3600, 4575, 3495}, cadres),
        Controles::cadre(s, QStringLiteral("PropMedicFrame4"), QStringLiteral("Unités par"), {0, 7200, 4575, 1335}, cadres),
    };

    QLineEdit* textes[NombreListes];
    QPushButton* boutons[NombreListes];
    QListWidget* listes[NombreListes];
    for (int i = 0; i < NombreListes; ++i) {
        const Disposition& d = Places[i];
        QGroupBox* f = frames[d.cadre];
        QListWidget* liste = Controles::listeLibelles(f, Controles::indexe(QStringLiteral("List"), i), d.liste);
        liste->setFont(police(8.25));
        Controles::etiquette(f, QString::fromUtf16(d.nomEtiquette), QString::fromUtf16(d.legende), d.etiquette,
                             {police(8.25, true), Orange, Qt::white});
        auto* texte = Controles::place(new QLineEdit(f), Controles::indexe(QStringLiteral("Text"), i), d.texte);
        texte->setFont(police(8.25));
        auto* ok = Controles::bouton(f, Controles::indexe(QStringLiteral("Command"), i), QStringLiteral("OK"), d.bouton);
        ok->setFont(police(8.25));
        connect(ok, &QPushButton::clicked, this, [this, i] { Command_Click(i); });
        connect(texte, &QLineEdit::returnPressed, this, [this, i] { Text_Entree(i); });
        ConventionsSaisie::installe(texte, {.couleurs = ConventionsSaisie::Couleurs::ChampActif});
        // The third control is null: these lists have none.
        editeurs_[size_t(i)].attache({liste, texte, nullptr, ok});
        textes[i] = texte;
        boutons[i] = ok;
        listes[i] = liste;
    }
    // Each text box, then its "OK"; the lists last.
    Controles::ordreTab({textes[0], boutons[0], textes[1], boutons[1], textes[2], boutons[2], textes[3], boutons[3], listes[0],
                         listes[2], listes[3], listes[1]});

    tailleClient(4590, 8580);
    setFixedSize(size());
    // The position is given in twips and turned into pixels.
    move(Twips::px(4245), Twips::px(1035));
}

void PropSanitAdministration::Form_Load() {
    MetPremierPlan(this);
    for (int i = 0; i < NombreListes; ++i) {
        editeurs_[size_t(i)].charge();
        // The loaded bytes are the baseline that Form_Unload compares with, so only later edits
        // are written.
        ecrites_[size_t(i)] = Listes::octets(editeurs_[size_t(i)].fiches());
    }
    Text(0)->setFocus();
}

// When a list window called for one of these lists, its text box takes the focus:
// "PropSanitAdministration3" focuses Text(3).
void PropSanitAdministration::Form_Activate() {
    for (int i = 0; i < NombreListes; ++i)
        if (Module1.ListeAppelee == Etiquette + QString::number(i)) Text(i)->setFocus();
}

bool PropSanitAdministration::ecritListe(int i) {
    EditeurListe& e = editeurs_[size_t(i)];
    const QList<FicheProposition> fiches = e.fiches();
    // The baseline moves only when the file was written, so a failed write is tried again at
    // unload.
    if (!Liste::ecrit(Modeles[size_t(i)].fichier, fiches)) return false;
    ecrites_[size_t(i)] = Listes::octets(fiches);
    return true;
}

void PropSanitAdministration::Command_Click(int i) {
    // Nothing is written when the editor refuses the entry.
    if (!editeurs_[size_t(i)].enregistre()) return;
    if (!ecritListe(i)) return;
    // Closes only when the window was opened for one of its lists.
    if (Module1.ListeAppelee.startsWith(Etiquette)) fermeApresEnregistrement();
}

void PropSanitAdministration::Text_Entree(int i) {
    EditeurListe& e = editeurs_[size_t(i)];
    // Taken before enregistre runs, so it reflects the state the entry was typed in.
    const bool ajout = !e.edition();
    // An addition moves on to the list's "OK".
    if (e.enregistre() && ajout) ConventionsSaisie::EnvoieTabulation();
}

// The lists changed since their last "OK" are written in one commit: all of them or none, the
// window then staying open with what it shows.
void PropSanitAdministration::Form_Unload(bool& annule) {
    // Each list's current bytes, compared with what was last written.
    std::array<QByteArray, NombreListes> contenus;
    std::vector<int> changees;
    for (int i = 0; i < NombreListes; ++i) {
        contenus[size_t(i)] = Listes::octets(editeurs_[size_t(i)].fiches());
        if (contenus[size_t(i)] != ecrites_[size_t(i)]) changees.push_back(i);
    }
    if (changees.empty()) return;
    Ecritures e;
    for (int i : changees) e.remplace(Modeles[size_t(i)].fichier, contenus[size_t(i)]);
    // On failure the close is cancelled and no baseline moves, so the same lists are tried again
    // at the next close.
    if (!SignaleAjout(e.execute())) {
        annule = true;
        return;
    }
    // Only the written lists take their new baseline.
    for (int i : changees) ecrites_[size_t(i)] = contenus[size_t(i)];
}

DECLARE_FENETRE(PropSanitAdministration)
