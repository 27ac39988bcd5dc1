// The main window: its controls, the start-up with the first run, the menus and the "Rendez-vous"
// buttons, the year box, the day list and notes opened from the planner, and the program's end.
// The planner's months are drawn in AgendaMois.cpp, its reminders and notes in AgendaRappels.cpp.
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
#include <QScrollBar>
#include <QTimer>
#include <QScopeGuard>
#include <algorithm>
#include <utility>

#include "agenda/Agenda_Grille.h"
#include "agenda/BlocNotes.h"
#include "app/AgendaPlanning.h"
#include "app/Initialisation.h"
#include "app/Reinitialisations.h"
#include "platform/Horloge.h"
#include "platform/Messages.h"
#include "platform/Polices.h"
#include "platform/Programme.h"
#include "store/Chemins.h"
#include "store/Conversions.h"
#include "store/FicheExploitation.h"
#include "store/Fichiers.h"
#include "store/FichierLigne.h"
#include "store/Journal.h"
#include "store/Verrou.h"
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

using namespace AgendaPlanning;

namespace {
const QString TitreConcu = QStringLiteral("Tramivo - KESTRANE - Agenda");
const QString Version = QStringLiteral("  -  Version 1.02");
const QString FichierExploitation = QStringLiteral("\\ExplAdmin.fic");

const char16_t* const NomsMois[12] = {u"Janvier", u"Février", u"Mars", u"Avril", u"Mai", u"Juin",
                                      u"Juillet", u"Août", u"Septembre", u"Octobre", u"Novembre", u"Décembre"};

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

namespace {
// What the start-up's completion of the journal left to say: a save still to complete, or a journal
// that cannot be removed, which would refuse every save.
void signaleReprise(const QString& fichier) {
    if (fichier.isEmpty()) return;
    if (fichier != Journal::Fichier) {
        SignaleDiffere(fichier);
        return;
    }
    Messages::boite(QStringLiteral("Journal des enregistrements impossible à retirer : ") +
                        QDir::toNativeSeparators(Chemins::chemin(Journal::Fichier)) + u'\r' +
                        QStringLiteral("Le dossier de travail doit être accessible en écriture et Tramivo.journal doit y être un "
                                       "fichier : aucun enregistrement n'est possible d'ici là."),
                    Messages::IconeCritique);
}
}  // namespace

EtatInit AgendaPlanning::etatInit() {
    if (!Fichiers::existe(Initialisation::Drapeau)) return EtatInit::Absent;
    const auto valeurs = FichierLigne::lit(Initialisation::Drapeau, 1);
    if (!valeurs || valeurs->at(0).trimmed().isEmpty()) return EtatInit::Illisible;
    return Conversions::Val(valeurs->at(0)) == 0 ? EtatInit::Vierge : EtatInit::Initialise;
}

Agenda::Agenda() : Fenetre(nom()) {
    // The main window stays loaded for the whole run (its load takes the folder's lock).
    setProperty(Fenetre::Principale, true);
}

void Agenda::construire() {
    // One program per working folder, its lock taken before anything of the folder is read: every
    // read completes a waiting save, so a second program would complete the first one's journal,
    // redo its start-up (its temporary files) and both would write what each loaded. The lock
    // creates no file; a second program reads and writes nothing there. A folder without the
    // first-run flag is left untouched: the start-up ends there.
    dejaOuvert_ = Verrou::prend() == Verrou::Etat::DejaOuvert;
    // A save that a kill or a failed write left in the journal is completed before anything reads.
    if (!dejaOuvert_ && Fichiers::existe(Initialisation::Drapeau)) signaleReprise(Journal::reprend());
    if (!dejaOuvert_) prevoitLectureDesJours();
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

    // The first text measured: the font configuration loaded meanwhile is ready.
    Polices::pretes();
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
    // What was read for the load serves its fill and the months built after it, not a failed load.
    const auto oublieLesJoursLus = qScopeGuard([this] {
        if (demarrageEchoue_) oublieJoursLus();
    });
    demarrageEchoue_ = false;
    if (dejaOuvert_) {
        // Failed before the box, so that nothing of the planner reads the folder while it is shown.
        demarrageEchoue_ = true;
        Messages::boite(QStringLiteral("Le programme est déjà ouvert sur ce dossier de travail :") + u'\r' +
                            QDir::toNativeSeparators(Chemins::dossierTravail()),
                        Messages::IconeExclamation);
        return;
    }
    setCaption(Caption() + Version);
    if (!premierDemarrageSiBesoin()) {
        demarrageEchoue_ = true;
        return;
    }
    // A reset stopped part way left the farm half reset: the farmer runs it again.
    if (const QString avis = Initialisation::avisInterruption(); !avis.isEmpty()) Messages::boite(avis, Messages::IconeCritique);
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
    // A first run stopped part way is run again while no farm data can have been made since.
    const bool reprise = Initialisation::premierDemarrageARefaire();
    if (etat == EtatInit::Initialise && !reprise) return true;
    // Never wipe a farm's data without a question.
    if (!reprise && Initialisation::dossiersContiennentDonnees()) {
        const int r = Messages::boite(QStringLiteral("Les fichiers de l'exploitation vont être réinitialisés.") + u'\r' +
                                          QStringLiteral("CONFIRMATION DE LA REINITIALISATION ?"),
                                      Messages::BoutonsOuiNon | Messages::IconeCritique | Messages::DefautDeuxieme);
        if (r != Messages::Oui) return false;
    }
    // Its marker, then the flag, then both halves: a first run stopped part way is completed or told
    // at the next start.
    const Initialisation::Echec echec = Initialisation::PremierDemarrage();
    if (echec.vide()) return true;
    // A folder that could not be built is not used: the start says where and why, and ends there (a
    // farm sheet or list missing for that reason is no fault of its own). The next start makes the
    // first run again, or tells the half that is still to be made.
    Messages::boite(QStringLiteral("Initialisation impossible : ") + QDir::toNativeSeparators(Chemins::chemin(echec.dossier)) +
                        (echec.raison.isEmpty() ? QString() : u'\r' + echec.raison),
                    Messages::IconeCritique);
    return false;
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

void Agenda::changeEvent(QEvent* e) {
    Fenetre::changeEvent(e);
    if (e->type() != QEvent::ActivationChange) return;
    // Another window may write while the planner is not the active window.
    if (!isActiveWindow()) oublieJoursLus();
    prevoitMoisRestants();
}

void Agenda::Form_Activate() {
    if (std::exchange(rempliAuChargement_, false)) return;
    Recharge();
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
