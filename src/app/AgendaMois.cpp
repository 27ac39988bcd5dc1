// The year planner's months: their grids built as they come into view, their days written, placed
// as the months scroll, and the year shown changed.
#include "app/Agenda.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "app/AgendaPlanning.h"
#include "store/Conversions.h"
#include "ui/Grille.h"
#include "ui/JourSemaine.h"
#include "ui/Twips.h"

using namespace AgendaPlanning;

int Agenda::largeurVue() const {
    // The widest the window can be.
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return Twips::twips(std::max(surface()->width(), ecran ? ecran->availableGeometry().width() : 0));
}

bool Agenda::moisConstruit(int i) const {
    return grid1_.size() == 14 && grid1_[i];
}

bool Agenda::moisVisible(int i) const {
    return i < 12 || (i == 12 && decalage_ < 0) || (i == 13 && decalage_ > DecalageMax);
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
    const bool visible = moisVisible(i);
    g->setVisible(visible);
    n->setVisible(visible);
    n->raise();
    if (!remplir) aRemplir_ << i;
    else if (rempli_) rechargeMois({i});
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
    Grille::Sablier::prepare();
}

void Agenda::remplitEnAttente() {
    if (!aRemplir_.isEmpty()) {
        const QVector<int> mois = std::exchange(aRemplir_, {});
        if (rempli_) rechargeMois(mois);
    }
    // Every month of the year is built: what the load read has served.
    if (std::all_of(grid1_.cbegin(), grid1_.cbegin() + std::min<qsizetype>(12, grid1_.size()), [](Grille* g) { return g; }))
        oublieJoursLus();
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
