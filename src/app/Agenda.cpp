#include "app/Agenda.h"

#include <QDir>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QPainter>
#include <QPixmap>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QScopeGuard>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>

#include "agenda/Agenda_Grille.h"
#include "agenda/BlocNotes.h"
#include "app/Initialisation.h"
#include "app/Reinitialisations.h"
#include "platform/Horloge.h"
#include "platform/Messages.h"
#include "platform/Programme.h"
#include "platform/Rtf.h"
#include "store/Chemins.h"
#include "store/Conversions.h"
#include "store/FicheAgenda.h"
#include "store/FicheExploitation.h"
#include "store/FichierLigne.h"
#include "store/Flux.h"
#include "store/Journal.h"
#include "store/Module1.h"
#include "ui/BoutonGraphique.h"
#include "ui/Echecs.h"
#include "ui/ChangeModule.h"
#include "ui/Controles.h"
#include "ui/ConventionsSaisie.h"
#include "ui/Couleurs.h"
#include "ui/Grille.h"
#include "ui/Image.h"
#include "ui/JourSemaine.h"
#include "ui/Navigation.h"
#include "ui/Twips.h"

namespace {
const QString TitreConcu = QStringLiteral("Tramivo - KESTRANE - Agenda");
const QString Version = QStringLiteral("  -  Version 1.02");
const QString FichierInit = QStringLiteral("\\Init.fic");
const QString FichierExploitation = QStringLiteral("\\ExplAdmin.fic");

// The first-run flag: missing, unreadable or empty, 0 (the folder awaits its first run) or another
// number (the folder has had it).
enum class EtatInit { Absent, Illisible, Vierge, Initialise };
EtatInit etatInit() {
    if (!Fichiers::existe(FichierInit)) return EtatInit::Absent;
    const auto valeurs = FichierLigne::lit(FichierInit, 1);
    if (!valeurs || valeurs->at(0).trimmed().isEmpty()) return EtatInit::Illisible;
    return Conversions::Val(valeurs->at(0)) == 0 ? EtatInit::Vierge : EtatInit::Initialise;
}

const char16_t* const NomsMois[12] = {u"Janvier", u"Février", u"Mars", u"Avril", u"Mai", u"Juin",
                                      u"Juillet", u"Aôut", u"Septembre", u"Octobre", u"Novembre", u"Décembre"};

constexpr int AnneeMin = 1901;
constexpr int AnneeMax = 2099;
constexpr int DecalageMax = 45900;  // December in the right-hand place

const QColor Blanc(255, 255, 255);
const QColor Noir(0, 0, 0);
const QColor Rouge(255, 0, 0);
const QColor Teinte(255, 255, 225);  // odd days' label and note cells

// The kinds of reminder: the domain and object that make one (no object: any object of the domain;
// "PS…": every domain that begins so), its planner column and colour, and for the twelve of the
// legend their heading letter and legend text. The first kind that fits a reminder marks it; a
// reminder that fits none is not shown.
struct Genre {
    const char16_t* domaine;
    const char16_t* objet;
    int colonne;
    QColor couleur;
    bool texteNoir;
    const char16_t* lettre = nullptr;
    const char16_t* legende = nullptr;  // none: a shade of a column the legend gives once
    bool parDebut = false;              // the domain is the beginning of the reminders' domains
};
const Genre Genres[] = {
    {u"Identification", nullptr, 2, QColor(0, 255, 255), true, u"I", u"  I  Entrée/Sortie"},
    {u"Mouvements", nullptr, 3, QColor(0, 0, 255), false, u"M", u"  M  Déplacement de lot"},
    {u"Repro", u"Chaleurs", 4, QColor(255, 0, 0), false, u"C", u"  C  Chaleurs prévues"},
    {u"Repro", u"Retour", 5, QColor(255, 0, 255), false, u"R", u"  R  Retour à surveiller"},
    {u"Repro", u"Mise bas", 6, QColor(0, 255, 0), true, u"V", u"  V  Mise bas prévue"},
    {u"Repro", u"Sevrage", 7, QColor(0, 0, 0), false, u"T", u"  T  Sevrage"},
    {u"Sanitaire", u"Prophylaxie", 8, QColor(0, 160, 160), false, u"P", u"  P  Prophylaxie"},
    {u"Sanitaire", u"Traitement", 9, QColor(0, 0, 160), false, u"S", u"  S  Traitement en cours"},
    {u"Sanitaire", u"Rémanence", 9, QColor(0, 200, 255), false},
    {u"Sanitaire", nullptr, 10, QColor(160, 160, 160), false, u"S", u"  S  Intervention sanitaire"},
    {u"PS", nullptr, 11, QColor(255, 255, 150), true, u"", u"  Plan sanitaire", true},
    {u"Viande", nullptr, 12, QColor(255, 0, 0), false, u"", u"     Production    "},
    {u"Divers", nullptr, 13, QColor(0, 180, 0), false, u"D", u"  D Rendez-vous divers"},
};

const Genre* genreDe(const QString& domaine, const QString& objet) {
    for (const Genre& g : Genres) {
        if (g.parDebut ? !domaine.startsWith(g.domaine) : domaine != g.domaine) continue;
        if (!g.objet || objet == g.objet) return &g;
    }
    return nullptr;
}

// The agenda windows that a module item closes first, in this order.
const QStringList FenetresAgenda = {
    QStringLiteral("Ident_Agenda"),     QStringLiteral("PropAgendaIdent"),     QStringLiteral("Mvts_Agenda"),
    QStringLiteral("PropAgendaMvts"),   QStringLiteral("Sanitaire_Agenda"),    QStringLiteral("PropAgendaSanitaire"),
    QStringLiteral("PropAgendaLait"),   QStringLiteral("Viande_Agenda"),       QStringLiteral("PropAgendaViande"),
    QStringLiteral("Divers_Agenda"),    QStringLiteral("PropAgendaDivers")};

// The "Rendez-vous" buttons: index, caption, entry window.
struct RendezVous {
    int index;
    const char16_t* legende;
    const char16_t* fenetre;
};
const RendezVous BoutonsRendezVous[] = {
    {0, u"Rendez-vous Identification", u"Ident_Agenda"}, {1, u"Rendez-vous Mouvements", u"Mvts_Agenda"},
    {2, u"Rendez-vous Sanitaire", u"Sanitaire_Agenda"},  {4, u"Rendez-vous Production", u"Viande_Agenda"},
    {5, u"Rendez-vous Divers", u"Divers_Agenda"}};

// The menu bar: each entry is a menu (no action), a separator, or an item with what it does. A
// module item without a caption is one of the program's modules, whose caption and window come
// from their shared table.
struct EntreeMenu {
    enum Genre { Menu, FinMenu, Separateur, Module, Fenetre, Action } genre;
    const char16_t* nom;
    const char16_t* legende = u"";
    const char16_t* cible = u"";  // the window of a module item or of an opened window
};
const EntreeMenu Menus[] = {
    {EntreeMenu::Menu, u"MenusPropos", u"[Propositions]"},
    {EntreeMenu::Module, u"MenuProposExploitation"},
    {EntreeMenu::Module, u"MenuProposAdresses"},
    {EntreeMenu::Separateur, u"MenuSepar0"},
    {EntreeMenu::Module, u"MenuProposAnimaux"},
    {EntreeMenu::Separateur, u"MenuSepar2"},
    {EntreeMenu::Module, u"MenuProposSanitaire"},
    {EntreeMenu::FinMenu, u""},
    {EntreeMenu::Module, u"MenuIdentification"},
    {EntreeMenu::Module, u"MenuMouvements"},
    {EntreeMenu::Module, u"MenuRepro"},
    {EntreeMenu::Module, u"MenuSanitaire"},
    {EntreeMenu::Module, u"MenuViande"},
    {EntreeMenu::Menu, u"MenuOutils", u"[Outils]"},
    {EntreeMenu::Menu, u"MenuInitialisation", u"Initialisation"},
    {EntreeMenu::Action, u"MenuInitFic", u"Initialisation des Fichiers d'enregistrements"},
    {EntreeMenu::Action, u"MenuInitProp", u"Initialisation des Propositions"},
    {EntreeMenu::FinMenu, u""},
    {EntreeMenu::Module, u"MenuParamètres", u"Paramètres d'affichage et d'utilisation du logiciel", u"Paramètres"},
    {EntreeMenu::Module, u"MenuEcran", u"Résolution d'écran", u"ResolutionEcran"},
    {EntreeMenu::Separateur, u"SeparManuel"},
    {EntreeMenu::Fenetre, u"MenuSauve", u"Sauvegardes", u"Sauve"},
    {EntreeMenu::FinMenu, u""},
    {EntreeMenu::Action, u"MenuManuel", u"[Manuel d'utilisation]"},
};

// Names a control of an array; the planner's grids show no scroll bar.
void nomme(QObject* o, const QString& base, int i) {
    o->setObjectName(QStringLiteral("%1(%2)").arg(base).arg(i));
    if (auto* g = qobject_cast<Grille*>(o)) {
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

// Home left of month grid i, twips: the twelve months side by side, the strip of the previous
// December (12) and of the next January (13) in the first and third places.
int gaucheMois(int i) {
    return i < 12 ? 5100 * i : (i == 12 ? 0 : 10200);
}

// The scroll offset that puts month m (1 to 12) in the middle of the three places, twips.
int decalageDuMois(int m) {
    return 5100 * m - 10200;
}

// Whether month i of the year lies in view with the months scrolled by `decalage` on `largeur`.
bool moisEnVue(int i, int decalage, int largeur) {
    const int gauche = gaucheMois(i) - decalage;
    return gauche < largeur && gauche + 5100 > 0;
}

QPixmap dessinFleche(bool versGauche) {
    QPixmap p(25, 25);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(0, 130, 190));
    g.setPen(Qt::NoPen);
    const QPolygon triangle = versGauche ? QPolygon({QPoint(4, 12), QPoint(20, 3), QPoint(20, 21)})
                                         : QPolygon({QPoint(20, 12), QPoint(4, 3), QPoint(4, 21)});
    g.drawPolygon(triangle);
    return p;
}

QPixmap dessinSortie() {
    QPixmap p(109, 30);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(160, 0, 0), 2));
    g.setBrush(QColor(220, 40, 40));
    g.drawRoundedRect(QRectF(30, 3, 48, 24), 5, 5);
    g.setPen(QPen(Qt::white, 3));
    g.drawLine(40, 15, 66, 15);
    g.drawLine(58, 8, 66, 15);
    g.drawLine(58, 22, 66, 15);
    return p;
}

}  // namespace

Agenda::Agenda() : Fenetre(nom()) {}

void Agenda::construire() {
    // A save that a kill or a failed write left in the journal is completed before anything reads.
    if (const QString fichier = Journal::reprend(); !fichier.isEmpty()) SignaleDiffere(fichier);
    prevoitLectureDesJours();
    setCaption(TitreConcu);
    setWindowFlag(Qt::FramelessWindowHint, true);
    QWidget* s = surface();
    Controles::fond(s, Blanc);
    s->setFont(Controles::police(8.25));

    // The month grids are built when a month comes into view (the others after the first paint).
    grid1_ = QVector<Grille*>(14, nullptr);
    grid2_ = QVector<Grille*>(14, nullptr);
    rempli_ = false;
    peint_ = false;
    restantsPrevus_ = false;
    aRemplir_.clear();
    label1_.clear();
    rendezVous_.clear();
    for (int i = 0; i < 14; ++i) {
        auto* l = new QLabel(s);
        nomme(l, QStringLiteral("Label1"), i);
        Twips::place(l, i < 12 ? 5100 * i : (i == 12 ? 0 : 10230), 600, 5100, 330);
        if (i == 2) Twips::place(l, 10230, 600, 5100, 330);
        l->setText(i < 12 ? QString::fromUtf16(NomsMois[i]) : QString());
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        Controles::applique(l, {Controles::police(9.75, true, false, QStringLiteral("Arial")), QColor(0, 130, 190), Blanc});
        label1_ << l;
    }

    gridTitre_.clear();
    const int gauchesTitre[3] = {0, 5040, 10200};
    for (int i = 0; i < 3; ++i) {
        auto* g = new Grille(s);
        nomme(g, QStringLiteral("GridTitre"), i);
        Twips::place(g, gauchesTitre[i], 960, 5100, 330);
        gridTitre_ << g;
    }

    frame1_ = new QFrame(s);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    Twips::place(frame1_, 120, 10320, 15500, 495);
    labelTitre_.clear();
    for (int i = 0; i < 12; ++i) {
        auto* l = new QLabel(frame1_);
        nomme(l, QStringLiteral("LabelTitre"), i);
        Twips::place(l, 2600 * (i % 6), i < 6 ? 0 : 300, 2175, 200);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(Controles::police(8.25, true, false, QStringLiteral("Arial")));
        l->setAutoFillBackground(true);
        labelTitre_ << l;
    }

    hscroll1_ = new QScrollBar(Qt::Horizontal, s);
    hscroll1_->setObjectName(QStringLiteral("HScroll1"));
    Twips::place(hscroll1_, 0, 10050, 15300, 255);
    hscroll1_->setRange(0, 4590);
    hscroll1_->setSingleStep(510);
    hscroll1_->setPageStep(1530);
    connect(hscroll1_, &QScrollBar::valueChanged, this, &Agenda::HScroll1_Change);

    annee_box_ = new QLineEdit(s);
    annee_box_->setObjectName(QStringLiteral("Année"));
    Twips::place(annee_box_, 4600, 120, 735, 405);
    annee_box_->setAlignment(Qt::AlignCenter);
    annee_box_->setMaxLength(4);
    annee_box_->setFont(Controles::police(12, true, false, QStringLiteral("Arial")));
    annee_box_->installEventFilter(this);

    auto fleche = [&](const QString& nomImage, int gauche, bool versGauche, void (Agenda::*clic)()) {
        auto* image = new Image(s);
        image->setObjectName(nomImage);
        Twips::place(image, gauche, 120, 375, 375);
        image->setPixmap(dessinFleche(versGauche));
        image->setCursor(Qt::PointingHandCursor);
        connect(image, &Image::Click, this, clic);
        return image;
    };
    image2_ = fleche(QStringLiteral("Image2"), 4005, true, &Agenda::Image2_Click);
    image3_ = fleche(QStringLiteral("Image3"), 5520, false, &Agenda::Image3_Click);

    // Leaving the program.
    auto* image1 = new Image(s);
    image1->setObjectName(QStringLiteral("Image1"));
    Twips::place(image1, 120, 360, 1635, 450);
    image1->setPixmap(dessinSortie());
    image1->setCursor(Qt::PointingHandCursor);
    auto* label3 = new Image(s);
    label3->setObjectName(QStringLiteral("Label3"));
    Twips::place(label3, 480, 120, 975, 255);
    label3->setText(QStringLiteral("QUITTER "));
    label3->setFont(Controles::police(8.25, true));
    label3->setCursor(Qt::PointingHandCursor);
    for (Image* sortie : {image1, label3}) connect(sortie, &Image::Click, this, &Agenda::Quitter);

    // The "Rendez-vous" buttons in the top right corner.
    for (const RendezVous& r : BoutonsRendezVous) {
        auto* b = new BoutonGraphique(QString::fromUtf16(r.legende), s);
        b->setObjectName(QStringLiteral("Command1(%1)").arg(r.index));
        Twips::place(b, 0, 0, 1200, 615);
        rendezVous_ << b;
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(255,255,220); border: 1px solid grey; }"));
        b->setFont(Controles::police(8.25));
        const QString fenetre = QString::fromUtf16(r.fenetre);
        connect(b, &QPushButton::clicked, this, [fenetre] { OuvreFenetre(fenetre); });
    }
    s->installEventFilter(this);
    placeRendezVous();
    construitMenus();

    label2_ = new QLabel(s);
    label2_->setObjectName(QStringLiteral("Label2"));
    Twips::place(label2_, 1440, 100, 2535, 375);
    label2_->setAlignment(Qt::AlignCenter);
    label2_->setFont(Controles::police(8.25, true));

    timer1_ = new QTimer(s);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, &Agenda::Timer1_Timer);
}

void Agenda::Form_Load() {
    // What was read for the load serves its fill and no later one.
    const auto oublieLesJoursLus = qScopeGuard([this] { joursLus_ = {}; });
    demarrageEchoue_ = false;
    setCaption(Caption() + Version);
    if (!premierDemarrageSiBesoin()) {
        demarrageEchoue_ = true;
        return;
    }
    litFicheExploitation();
    setCaption(Caption() + Module1.SuffixeTitre);
    disposePlanning();

    Module1.DateJour = Conversions::TexteDate(Horloge::aujourdhui());
    const QString dateJour = Module1.DateJour;
    annee_box_->setText(dateJour.right(4));
    annee_ = dateJour.right(4).toInt();
    Affichage(annee_);

    nomJour_ = NomJourComplet(JourSemaine(Conversions::JourDeSemaine(Horloge::aujourdhui())));
    Timer1_Timer();
    timer1_->start();

    // The current month in the middle of the three visible places.
    const int mois = dateJour.mid(3, 2).toInt();
    placeMois(decalageDuMois(mois));
    decalage_ = decalageDuMois(mois);
    masqueMoisSupplementaires();
    marque_ = Marque::Aucune;
    if (decalage_ < 0) {
        decalage_ = -1;
        marque_ = Marque::DebutJanvier;
    } else if (decalage_ > DecalageMax) {
        decalage_ = DecalageMax + 1;
        marque_ = Marque::DebutDecembre;
    }
    ecritMoisSupplementaire();
    pleinEcran();
    // Filled before it shows, so that its first paint is the filled planner; the activation that
    // follows the showing has nothing to read again.
    Recharge();
    rempliAuChargement_ = true;
}

bool Agenda::premierDemarrageSiBesoin() {
    const EtatInit etat = etatInit();
    if (etat == EtatInit::Absent || etat == EtatInit::Illisible) {
        // An empty or unreadable flag ends the start-up like a missing one: it is no proof that the
        // folder was never used, and a first run would wipe it.
        Messages::boite((etat == EtatInit::Absent ? QStringLiteral("Dossier de travail non initialisé : Init.fic introuvable")
                                                  : QStringLiteral("Dossier de travail non initialisé : Init.fic illisible")) +
                            u'\r' + QDir::toNativeSeparators(Chemins::dossierTravail()),
                        Messages::IconeCritique);
        return false;
    }
    if (etat == EtatInit::Initialise) return true;
    // Never wipe a farm's data without a question.
    if (Initialisation::dossiersContiennentDonnees()) {
        const int r = Messages::boite(QStringLiteral("Les fichiers de l'exploitation vont être réinitialisés.") + u'\r' +
                                          QStringLiteral("CONFIRMATION DE LA REINITIALISATION ?"),
                                      Messages::BoutonsOuiNon | Messages::IconeCritique | Messages::DefautDeuxieme);
        if (r != Messages::Oui) return false;
    }
    // The flag first, so that a first run that stops part way is not repeated.
    FichierLigne::ecrit(FichierInit, {FichierLigne::Valeur::N(1)});
    Initialisation::PremierDemarrage();
    return true;
}

void Agenda::litFicheExploitation() {
    constexpr int NombreValeurs = 19;
    QStringList valeurs;
    if (auto lues = FichierLigne::lit(FichierExploitation, NombreValeurs)) {
        valeurs = *lues;
    } else {
        Messages::boite(QStringLiteral("Fiche de l'exploitation illisible : ExplAdmin.fic"), Messages::IconeCritique);
        // The values that are there, the missing ones taken as empty.
        valeurs = FichierLigne::litCeQuiExiste(FichierExploitation, NombreValeurs);
    }
    while (valeurs.size() < NombreValeurs) valeurs << QString();
    Module1.SuffixeTitre = Exploitation::suffixeTitre(valeurs);
}

void Agenda::disposePlanning() {
    // Heading strips.
    for (int i = 0; i < 3; ++i) {
        Grille* g = gridTitre_[i];
        g->setFixedRows(0);
        g->setFixedCols(0);
        g->setRows(1);
        g->setCols(16);
        g->setColWidth(0, 1);
        for (int c = 2; c < 16; ++c) {
            g->setColWidth(c, 200);
            g->setColAlignment(c, Grille::CentreCentre);
        }
        g->setColWidth(14, 1);
        g->setColWidth(15, 2000);
        for (const Genre& genre : Genres) {
            if (!genre.legende) continue;
            g->setTextMatrix(0, genre.colonne, QString::fromUtf16(genre.lettre));
            g->setCellBackColor(0, genre.colonne, genre.couleur);
            g->setCellForeColor(0, genre.colonne, genre.texteNoir ? Noir : Blanc);
        }
        g->setTextMatrix(0, 15, QStringLiteral("Alerte"));
        g->setCellForeColor(0, 15, Noir);
    }
    // Legend.
    int i = 0;
    for (const Genre& genre : Genres) {
        if (!genre.legende) continue;
        QLabel* l = labelTitre_[i++];
        l->setText(QString::fromUtf16(genre.legende));
        Colore(l, genre.couleur, genre.texteNoir ? Noir : Blanc);
    }
    gridTitre_[0]->setColWidth(1, 770);
    gridTitre_[1]->setColWidth(1, 830);
    gridTitre_[2]->setColWidth(1, 770);
    gaucheLabel1_.clear();
    for (int i = 0; i < 12; ++i) gaucheLabel1_ << Twips::gauche(label1_[i]);
}

bool Agenda::moisConstruit(int i) const {
    return grid1_.size() == 14 && grid1_[i];
}

void Agenda::construitMois(int i, bool remplir) {
    if (!estChargee() || moisConstruit(i)) return;
    QWidget* s = surface();
    const int gauche = gaucheMois(i) - (i < 12 ? position_ : 0);
    auto* g = new Grille(s);
    nomme(g, QStringLiteral("Grid1"), i);
    g->setFixedRows(0);
    g->setFixedCols(0);
    g->setRows(31);
    g->setCols(15);
    g->setBackColor(Blanc);
    Twips::place(g, gauche, 1200, 5100, 8850);
    g->setColWidth(0, 1);
    g->setColWidth(1, 750);
    for (int c = 2; c < 14; ++c) g->setColWidth(c, 200);
    g->setColWidth(14, 1);
    auto* n = new Grille(s);
    nomme(n, QStringLiteral("Grid2"), i);
    n->setFixedRows(0);
    n->setFixedCols(0);
    n->setRows(31);
    n->setCols(1);
    Twips::place(n, gauche + 3200, 1250, 1800, 8850);
    n->setColWidth(0, 1850);
    connect(g, &Grille::MouseDown, this, [this, i](Qt::MouseButton b) { Grid1_MouseDown(i, b); });
    connect(n, &Grille::Click, this, [this, i] { Grid2_Click(i); });
    grid1_[i] = g;
    grid2_[i] = n;
    // A month of the year takes its days and, once the planner is filled, its reminders; the
    // strips are written by ecritMoisSupplementaire.
    if (i < 12 && annee_ > 0) ecritMois(i, annee_);
    const bool visible = i < 12 || (i == 12 && decalage_ < 0) || (i == 13 && decalage_ > DecalageMax);
    g->setVisible(visible);
    n->setVisible(visible);
    n->raise();
    if (!remplir) aRemplir_ << i;
    else if (rempli_) rechargeMois({i});
}

void Agenda::changeEvent(QEvent* e) {
    Fenetre::changeEvent(e);
    if (e->type() == QEvent::ActivationChange) prevoitMoisRestants();
}

void Agenda::prevoitMoisRestants() {
    // The months out of view are built once the filled planner has shown and the user has it.
    if (restantsPrevus_ || !rempli_ || !peint_ || !isActiveWindow()) return;
    restantsPrevus_ = true;
    QTimer::singleShot(0, this, &Agenda::construitMoisSuivant);
}

void Agenda::construitMoisSuivant() {
    if (!estChargee() || demarrageEchoue_) return;
    // One month a turn of the event loop, so that the user's input and the screen wait on one
    // month at most; their reminders and notes together at the end.
    for (int i = 0; i < 12; ++i) {
        if (moisConstruit(i)) continue;
        construitMois(i, false);
        QTimer::singleShot(0, this, &Agenda::construitMoisSuivant);
        return;
    }
    remplitEnAttente();
}

void Agenda::remplitEnAttente() {
    if (aRemplir_.isEmpty()) return;
    const QVector<int> mois = std::exchange(aRemplir_, {});
    if (rempli_) rechargeMois(mois);
}

void Agenda::masqueMoisSupplementaires() {
    for (int i : {12, 13}) {
        if (moisConstruit(i)) {
            grid1_[i]->hide();
            grid2_[i]->hide();
        }
        label1_[i]->hide();
    }
}

void Agenda::placeMois(int decalage) {
    position_ = decalage;
    const int largeur = largeurVue();
    for (int i = 0; i < 12; ++i) {
        const int gauche = gaucheMois(i) - decalage;
        const bool enVue = moisEnVue(i, decalage, largeur);
        if (enVue && aRemplir_.contains(i)) remplitEnAttente();
        if (enVue && !moisConstruit(i)) construitMois(i);
        if (moisConstruit(i)) {
            Twips::deplace(grid1_[i], gauche);
            Twips::deplace(grid2_[i], gauche + 3200);
        }
        Twips::deplace(label1_[i], gaucheLabel1_[i] - decalage);
    }
}

void Agenda::ecritJour(Grille* g, int ligne, int annee, int mois, int jour) {
    const QDate d(annee, mois, jour);
    const int js = Conversions::JourDeSemaine(d);
    g->setTextMatrix(ligne, 0, Conversions::TexteDate(d) + u' ' + QString::number(js));
    g->setTextMatrix(ligne, 1, QStringLiteral("%1 ").arg(jour, 2, 10, QChar(u'0')) + JourSemaine(js));
}

void Agenda::Affichage(int annee) {
    for (int i = 0; i < 12; ++i)
        if (moisConstruit(i)) ecritMois(i, annee);
}

void Agenda::ecritMois(int i, int annee) {
    const int mois = i + 1;
    const bool bissextile = annee % 4 == 0;
    Grille* g = grid1_[i];
    int fin = 31;
    if (mois == 4 || mois == 6 || mois == 9 || mois == 11) fin = 30;
    if (mois == 2) {
        fin = bissextile ? 29 : 28;
        if (!bissextile) {
            g->setTextMatrix(28, 0, QString());
            g->setTextMatrix(28, 1, QString());
        }
    }
    for (int jour = 1; jour <= fin; ++jour) ecritJour(g, jour - 1, annee, mois, jour);
}

void Agenda::Recharge() {
    if (!estChargee() || demarrageEchoue_) return;
    QVector<int> construits;
    for (int i = 0; i < 14; ++i)
        if (moisConstruit(i)) construits << i;
    aRemplir_.clear();
    {
        // The first fill, before the planner shows, needs no wait cursor (nor its loading).
        std::optional<Grille::Sablier> sablier;
        if (rempli_) sablier.emplace();
        rechargeMois(construits);
    }
    rempli_ = true;
}

void Agenda::rechargeMois(const QVector<int>& lesMois) {
    for (int i : lesMois) {
        grid1_[i]->hide();
        grid2_[i]->hide();
    }
    const QString dateJour = Module1.DateJour;
    // The rows of each date (its Windows-1252 bytes).
    QHash<QByteArray, QVector<QPair<int, int>>> lignesDuJour;
    for (int i : lesMois) {
        Grille* g = grid1_[i];
        Grille* n = grid2_[i];
        g->commenceRemplissage();
        n->commenceRemplissage();
        for (int r = 0; r < 31; ++r) {
            for (int c = 2; c < 14; ++c) {
                g->setCellBackColor(r, c, Blanc);
                g->setTextMatrix(r, c, QString());
                g->setCellForeColor(r, c, QColor());
            }
            const QString cle = g->TextMatrix(r, 0);
            const QString date = cle.left(10);
            g->setCellForeColor(r, 1, !cle.isEmpty() && date == dateJour ? Rouge : Noir);
            n->setTextMatrix(r, 0, QString());
            if (cle.size() >= 10) lignesDuJour[date.toLatin1()].append({i, r});
            if (r % 2 == 0) {
                g->setCellBackColor(r, 1, Teinte);
                n->setCellBackColor(r, 0, Teinte);
            }
        }
    }
    const Jours jours = joursDe(lignesDuJour.keys());
    for (auto it = lignesDuJour.cbegin(); it != lignesDuJour.cend(); ++it) {
        const auto jour = jours.constFind(it.key());
        if (jour == jours.cend()) continue;
        for (const auto& [i, r] : *it) {
            if (!jour->note.isEmpty()) grid2_[i]->setTextMatrix(r, 0, jour->note);
            Grille* g = grid1_[i];
            for (int c = 0; c < 12; ++c) {
                if (jour->genres[c] < 0) continue;
                g->setCellBackColor(r, c + 2, Genres[jour->genres[c]].couleur);
                if (jour->noirs & (1u << c)) g->setCellForeColor(r, c + 2, Noir);
            }
            if (jour->lettre) g->setTextMatrix(r, 11, QString(QChar(jour->lettre)));
        }
    }
    for (int i : lesMois) {
        grid1_[i]->termineRemplissage();
        grid2_[i]->termineRemplissage();
        const bool visible = i < 12 || (i == 12 && decalage_ < 0) || (i == 13 && decalage_ > DecalageMax);
        grid1_[i]->setVisible(visible);
        grid2_[i]->setVisible(visible);
        if (visible) grid2_[i]->raise();
    }
}

Agenda::Jours Agenda::litJours(const QList<QByteArray>& dates) {
    Jours jours;
    jours.reserve(dates.size());
    for (const QByteArray& date : dates) jours.insert(date, Jour());
    // The day notes present, listed once.
    const QDir dossierNotes(Chemins::chemin(QStringLiteral("\\Agendas")));
    const QStringList presentes = dossierNotes.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Unsorted);
    const QSet<QString> notes(presentes.begin(), presentes.end());
    for (auto it = jours.begin(); it != jours.end(); ++it) {
        const QString nomNote = Agendas::fichierNote(QString::fromLatin1(it.key())).section(u'\\', -1);
        if (!notes.contains(nomNote)) continue;
        if (auto texte = Rtf::texteBrutFichier(dossierNotes.filePath(nomNote))) it->note = texte->left(15);
    }
    // The reminders streamed through one buffer: a record is decoded only when its date is asked
    // for. In each column the last reminder in the file gives the colour.
    const int nombre = FichierCompteOps::lisibles<FicheAgenda>(Agendas::Rappels);
    FluxEnregistrements flux(Agendas::Rappels.fichier, FicheAgenda::Longueur);
    for (int numero = 1; numero <= nombre; ++numero) {
        const char* octets = flux.suivant();
        if (!octets) break;
        if (std::memcmp(octets + offsetof(FicheAgenda, Domaine), "@@@", 3) == 0) continue;
        const auto jour = jours.find(QByteArray::fromRawData(octets + offsetof(FicheAgenda, DateAgenda), 10));
        if (jour == jours.end()) continue;
        FicheAgenda rappel;
        std::memcpy(static_cast<void*>(&rappel), octets, sizeof rappel);
        const QString domaine = rappel.Domaine.trimmed();
        const Genre* genre = genreDe(domaine, rappel.Objet.trimmed());
        if (!genre) continue;
        const int c = genre->colonne - 2;
        jour->genres[c] = int8_t(genre - Genres);
        if (genre->texteNoir) jour->noirs |= uint16_t(1u << c);
        if (genre->colonne == 11 && !jour->lettre) {
            if (domaine == u"PSG") jour->lettre = u'g';
            else if (domaine == u"PSP") jour->lettre = u'p';
        }
    }
    return jours;
}

Agenda::Jours Agenda::joursDe(const QList<QByteArray>& dates) {
    if (joursLus_.valid()) {
        std::optional<Jours> lus;
        try {
            lus = joursLus_.get();
        } catch (...) {
            // Read again below.
        }
        if (lus && std::all_of(dates.cbegin(), dates.cend(), [&](const QByteArray& d) { return lus->contains(d); }))
            return std::move(*lus);
    }
    return litJours(dates);
}

void Agenda::prevoitLectureDesJours() {
    joursLus_ = {};
    // A folder not yet initialised gets its files from the load itself.
    if (etatInit() != EtatInit::Initialise) return;
    // The months the load puts in view, and the strip of the month beside the year's ends.
    const QDate aujourdhui = Horloge::aujourdhui();
    const int annee = aujourdhui.year(), mois = aujourdhui.month();
    const int decalage = decalageDuMois(mois), largeur = largeurVue();
    QList<QDate> premiersJours;
    for (int i = 0; i < 12; ++i)
        if (moisEnVue(i, decalage, largeur)) premiersJours << QDate(annee, i + 1, 1);
    if (decalage < 0) premiersJours << QDate(annee - 1, 12, 1);
    if (decalage > DecalageMax) premiersJours << QDate(annee + 1, 1, 1);
    QList<QByteArray> dates;
    for (const QDate& premier : premiersJours)
        for (QDate d = premier; d.month() == premier.month(); d = d.addDays(1)) dates << Conversions::TexteDate(d).toLatin1();
    try {
        joursLus_ = std::async(std::launch::async, &Agenda::litJours, std::move(dates));
    } catch (const std::system_error&) {
        // No thread to spare: the fill reads them itself.
    }
}

int Agenda::largeurVue() const {
    // The widest the window can be.
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return Twips::twips(std::max(surface()->width(), ecran ? ecran->availableGeometry().width() : 0));
}

void Agenda::Form_Activate() {
    if (std::exchange(rempliAuChargement_, false)) return;
    Recharge();
}

void Agenda::HScroll1_Change() {
    if (marque_ != Marque::Aucune) {
        masqueMoisSupplementaires();
        const Marque m = marque_;
        marque_ = Marque::Aucune;
        const QSignalBlocker bloque(hscroll1_);
        hscroll1_->setValue(m == Marque::DebutJanvier ? 0 : 4590);
    }
    decalage_ = 10 * hscroll1_->value();
    placeMois(decalage_);
}

void Agenda::ecritMoisSupplementaire() {
    if (marque_ == Marque::Aucune) return;
    const bool janvier = marque_ == Marque::DebutJanvier;
    const int i = janvier ? 12 : 13;
    const int annee = janvier ? annee_ - 1 : annee_ + 1;
    construitMois(i);
    label1_[i]->setText((janvier ? QStringLiteral("Décembre ") : QStringLiteral("Janvier ")) + QString::number(annee));
    for (int j = 1; j <= 31; ++j) ecritJour(grid1_[i], j - 1, annee, janvier ? 12 : 1, j);
    grid1_[i]->show();
    grid2_[i]->show();
    label1_[i]->show();
}

void Agenda::changeAnnee(int annee) {
    annee = std::clamp(annee, AnneeMin, AnneeMax);
    annee_ = annee;
    annee_box_->setText(QString::number(annee));
    Affichage(annee_);
    // The strip of the start-up, still in view, follows the year shown beside it.
    ecritMoisSupplementaire();
    Recharge();
}

void Agenda::montreJanvier() {
    // The year arrows put January to March in view with the scroll bar at 0; the start-up strip
    // goes.
    if (marque_ != Marque::Aucune) {
        masqueMoisSupplementaires();
        marque_ = Marque::Aucune;
    }
    {
        const QSignalBlocker bloque(hscroll1_);
        hscroll1_->setValue(0);
    }
    decalage_ = 0;
    placeMois(decalage_);
}

void Agenda::Image2_Click() {
    if (annee_ <= AnneeMin) return;
    montreJanvier();
    changeAnnee(annee_ - 1);
}

void Agenda::Image3_Click() {
    if (annee_ >= AnneeMax) return;
    montreJanvier();
    changeAnnee(annee_ + 1);
}

void Agenda::Annee_Valide() {
    const double n = Conversions::Val(annee_box_->text());
    if (n < AnneeMin || n > AnneeMax) {
        annee_box_->setText(QString::number(annee_));
        return;
    }
    changeAnnee(static_cast<int>(n));
}

void Agenda::placeRendezVous() {
    // Left to right, the last one against the right edge of the window, whatever its width.
    const int droite = surface()->width();
    const int n = static_cast<int>(rendezVous_.size());
    for (int i = 0; i < n; ++i) rendezVous_[i]->move(droite - (n - i) * rendezVous_[i]->width(), 0);
}

bool Agenda::eventFilter(QObject* objet, QEvent* e) {
    if (objet == surface() && e->type() == QEvent::Resize) placeRendezVous();
    if (objet == surface() && e->type() == QEvent::Paint) {
        peint_ = true;
        prevoitMoisRestants();
    }
    if (objet != annee_box_) return Fenetre::eventFilter(objet, e);
    switch (e->type()) {
        case QEvent::FocusIn:
            ColoreTexteFocus(annee_box_, true);
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                Annee_Valide();
                return true;
            }
            const QString t = k->text();
            const bool chiffre = t.size() == 1 && t[0] >= u'0' && t[0] <= u'9';
            // Keys that type no character (Delete, Escape, arrows) are not other keys; Backspace is.
            const bool controle = t.size() == 1 && (t[0] < u' ' || t[0] == u'\x7f');
            const bool navigation = k->key() != Qt::Key_Backspace && (t.isEmpty() || controle);
            if (!chiffre && !navigation) {
                // Any other character empties the box.
                annee_box_->clear();
                return true;
            }
            break;
        }
        case QEvent::FocusOut: {
            auto* f = static_cast<QFocusEvent*>(e);
            if (f->reason() == Qt::ActiveWindowFocusReason || f->reason() == Qt::PopupFocusReason) break;
            const double n = Conversions::Val(annee_box_->text());
            if (n < AnneeMin || n > AnneeMax) {
                // The focus cannot leave the box until it holds a year it can draw.
                annee_box_->clear();
                QTimer::singleShot(0, annee_box_, [b = annee_box_] { b->setFocus(); });
                break;
            }
            ColoreSaisie(annee_box_, Blanc, Rouge);
            changeAnnee(static_cast<int>(n));
            break;
        }
        default:
            break;
    }
    return Fenetre::eventFilter(objet, e);
}

void Agenda::Timer1_Timer() {
    label2_->setText(nomJour_ + u' ' + Module1.DateJour.texte() + QStringLiteral("    ") +
                     Horloge::heureLongue(Horloge::maintenant().time()));
}

void Agenda::construitMenus() {
    QMenuBar* barre = barreMenus();
    QMenu* courant = nullptr;
    QList<QMenu*> pile;
    for (const EntreeMenu& e : Menus) {
        const QString nom = QString::fromUtf16(e.nom);
        QString legende = QString::fromUtf16(e.legende);
        QString cible = QString::fromUtf16(e.cible);
        if (e.genre == EntreeMenu::Module && legende.isEmpty()) {
            if (const ChangeModule::Entree* m = ChangeModule::entree(nom)) {
                legende = QString::fromUtf16(m->legendePrincipale);
                cible = QString::fromUtf16(m->fenetre);
            }
        }
        switch (e.genre) {
            case EntreeMenu::Menu: {
                QMenu* m = courant ? courant->addMenu(legende) : barre->addMenu(legende);
                m->setObjectName(nom);
                m->menuAction()->setObjectName(nom);
                pile << courant;
                courant = m;
                continue;
            }
            case EntreeMenu::FinMenu:
                courant = pile.isEmpty() ? nullptr : pile.takeLast();
                continue;
            case EntreeMenu::Separateur:
                if (courant) courant->addSeparator()->setObjectName(nom);
                continue;
            default:
                break;
        }
        QAction* a = courant ? courant->addAction(legende) : barre->addAction(legende);
        a->setObjectName(nom);
        if (e.genre == EntreeMenu::Module)
            connect(a, &QAction::triggered, this, [this, cible] { ElementModule(cible); });
        else if (e.genre == EntreeMenu::Fenetre)
            connect(a, &QAction::triggered, this, [cible] { OuvreFenetre(cible); });
        else if (nom == u"MenuManuel")
            connect(a, &QAction::triggered, this, [] { OuvreAide(); });
        else if (nom == u"MenuInitFic")
            connect(a, &QAction::triggered, this, [] { Reinitialisations::MenuInitFic(); });
        else if (nom == u"MenuInitProp")
            connect(a, &QAction::triggered, this, [] { Reinitialisations::MenuInitProp(); });
    }
}

void Agenda::ElementModule(const QString& fenetre) {
    // A module whose window the program does not have yet does nothing, not even the closing.
    if (!Fenetres::parNom(fenetre)) return;
    FermetureFenetresLiees(FenetresAgenda);
    OuvreFenetre(fenetre);
}

void Agenda::Grid1_MouseDown(int index, Qt::MouseButton bouton) {
    if (bouton != Qt::RightButton) return;
    auto* liste = qobject_cast<Agenda_Grille*>(OuvreFenetre(QStringLiteral("Agenda_Grille")));
    if (!liste) return;
    Grille* mois = grid1_[index];
    const int premiere = std::min(mois->Row(), mois->RowSel());
    const int derniere = std::max(mois->Row(), mois->RowSel());
    QStringList jours;
    for (int r = premiere; r <= derniere; ++r) jours << mois->TextMatrix(r, 0).left(10);
    // The chosen day is the last one of the range.
    if (!jours.isEmpty()) Module1.DateChoisie = jours.last();
    liste->remplitJours(jours);
}

void Agenda::Grid2_Click(int index) {
    const int r = grid2_[index]->RowSel();
    const QString cle = grid1_[index]->TextMatrix(r, 0);
    if (cle.trimmed().isEmpty()) return;
    Module1.DateChoisie = cle.left(10);
    // Day notes already open for another day save their note and take the new day.
    if (auto* notes = qobject_cast<BlocNotes*>(Fenetres::trouve(BlocNotes::nom())); notes && notes->estChargee())
        notes->ChangeJour();
    OuvreFenetre(QStringLiteral("BlocNotes"));
}

bool Agenda::fermeAutresFenetres() {
    const QList<Fenetre*> fenetres = Fenetres::toutes();
    for (auto i = fenetres.crbegin(); i != fenetres.crend(); ++i) {
        Fenetre* f = *i;
        if (f == this || !f->estChargee()) continue;
        // A window with unsaved work of its own (the day notes) keeps it before it closes.
        bool garde = true;
        if (auto* notes = qobject_cast<BlocNotes*>(f)) garde = notes->FinProgramme();
        if (!garde || !f->decharger()) return false;
    }
    return true;
}

void Agenda::Quitter() {
    // Every window closes through its own closing first, so that lists and notes are written; one
    // that cannot (a file that could not be written) keeps the program running.
    if (fermeAutresFenetres()) Programme::termine(0);
}

void Agenda::Form_QueryUnload(bool& annule) {
    if (!fermeAutresFenetres()) annule = true;
}

void Agenda::Form_Unload(bool& /*annule*/) {
    Programme::termine(0);
}

DECLARE_FENETRE(Agenda)
