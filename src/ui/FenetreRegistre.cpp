#include "ui/FenetreRegistre.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "platform/Horloge.h"
#include "store/Conversions.h"
#include "store/Module1.h"
#include "ui/CadresRecherche.h"
#include "ui/ChangeModule.h"
#include "ui/Couleurs.h"
#include "ui/Grille.h"
#include "ui/JourSemaine.h"
#include "ui/Navigation.h"
#include "ui/Twips.h"

namespace {
const QColor FondRegistre(5, 40, 80);

}  // namespace

FenetreRegistre::FenetreRegistre(const QString& nom, const ConfigRegistre& config) : Fenetre(nom), config_(config) {}

FenetreRegistre::~FenetreRegistre() = default;

Grille* FenetreRegistre::Grid1() { return controle<Grille>(QStringLiteral("Grid1")); }
Grille* FenetreRegistre::Grid1bis() { return controle<Grille>(QStringLiteral("Grid1bis")); }
QLabel* FenetreRegistre::Label0() { return controle<QLabel>(QStringLiteral("Label0")); }
QMenu* FenetreRegistre::MenuFlot() { return controle<QMenu>(QStringLiteral("MenuFlot")); }

void FenetreRegistre::construire() {
    setCaption(config_.legende);
    bordureFixe();
    QWidget* s = surface();
    Colore(s, FondRegistre, Qt::white);

    auto* frame1 = new QFrame(s);
    frame1->setObjectName(QStringLiteral("Frame1"));
    Twips::place(frame1, 8280, 0, 5775, 375);
    Colore(frame1, FondRegistre, Qt::white);
    const char16_t* filtres[3] = {u"Ensemble", u"Reproducteurs", u"Engraissement"};
    const int gauches[3] = {0, 1320, 3120}, largeurs[3] = {1215, 1455, 1455};
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(QString::fromUtf16(filtres[i]), frame1);
        o->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        Twips::place(o, gauches[i], 0, largeurs[i], 375);
        Colore(o, FondRegistre, Qt::white);
        connect(o, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        options_[i] = o;
    }
    options_[0]->setChecked(true);
    sortis_ = new QCheckBox(QStringLiteral("Sortis"), frame1);
    sortis_->setObjectName(QStringLiteral("Check1"));
    Twips::place(sortis_, 4920, 0, 855, 375);
    Colore(sortis_, FondRegistre, Qt::white);
    connect(sortis_, &QCheckBox::clicked, this, &FenetreRegistre::Check1_Click);

    auto* label0 = new QLabel(s);
    label0->setObjectName(QStringLiteral("Label0"));
    Twips::place(label0, 14160, 0, 210, 330);
    auto* details = new QPushButton(QStringLiteral("Détails"), s);
    details->setObjectName(QStringLiteral("CommandDétails"));
    Twips::place(details, 14400, 0, 975, 375);
    // An ordinary button on the dark strip.
    QPalette pd = details->palette();
    pd.setColor(QPalette::ButtonText, Qt::black);
    details->setPalette(pd);
    connect(details, &QPushButton::clicked, this, &FenetreRegistre::Details);

    auto* grille = new Grille(s);
    grille->setObjectName(QStringLiteral("Grid1"));
    Twips::place(grille, 0, 360, 15400, 10485);
    connect(grille, &Grille::DblClick, this, &FenetreRegistre::Grid1_DblClick);
    auto* table = new Grille(s);
    table->setObjectName(QStringLiteral("Grid1bis"));
    table->hide();

    troupeau_ = std::make_unique<GrilleTroupeau>(grille, label0, config_.troupeau);
    cadres_ = new CadresRecherche(s, {troupeau_.get()});

    timer1_ = new QTimer(s);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, &FenetreRegistre::HorlogeTitre);

    construitMenus();
    tailleClient(15405, 10860);
}

void FenetreRegistre::construitMenus() {
    QMenuBar* barre = barreMenus();
    ChangeModule::installe(this, barre);
    auto relie = [this](QAction* a, const ElementMenuRegistre& e) {
        a->setObjectName(QString::fromUtf16(e.nom));
        const auto action = e.action;
        connect(a, &QAction::triggered, this, [this, action] {
            if (menuFlot_) menuFlot_->hide();
            if (action) action(*this);
        });
    };
    for (const ElementMenuRegistre& e : config_.menus) relie(barre->addAction(QString::fromUtf16(e.texte)), e);

    menuFlot_ = new QMenu(QStringLiteral("Menu Flottant"), surface());
    menuFlot_->setObjectName(QStringLiteral("MenuFlot"));
    for (const ElementMenuRegistre& e : config_.menuFlot) {
        if (QString::fromUtf16(e.texte) == u"-") menuFlot_->addSeparator()->setObjectName(QString::fromUtf16(e.nom));
        else relie(menuFlot_->addAction(QString::fromUtf16(e.texte)), e);
    }
}

void FenetreRegistre::Form_Load() {
    setCaption(Caption() + Module1.SuffixeTitre);
    Module1.BandeAnimal = 0;
    Module1.NumFicheAnimal = 0;
    const QDate jour = Conversions::LitDate(Module1.DateJour);
    numJour_ = jour.isValid() ? Conversions::JourDeSemaine(jour) : 0;
    nomJour_ = NomJourComplet(JourSemaine());
    for (int i = 0; i < 3; ++i)
        if (Module1.OptionTroupeau == i) options_[i]->setChecked(true);
    sortis_->setChecked(Module1.OptionSortis != 0);
    timer1_->start();
    setWindowState(Qt::WindowMaximized);
}

void FenetreRegistre::Form_Activate() {
    Recharge();
}

void FenetreRegistre::Form_Unload(bool& /*annule*/) {
    Module1.NumFicheAnimal = 0;
    FermetureFenetresLiees(config_.fermeture);
}

void FenetreRegistre::Recharge() {
    charger();
    troupeau_->Recharge();
}

QString FenetreRegistre::JourSemaine() const {
    return ::JourSemaine(numJour_);
}

void FenetreRegistre::HorlogeTitre() {
    const QDateTime maintenant = Horloge::maintenant();
    setCaption(config_.legendeHorloge + nomJour_ + QStringLiteral("  ") + Conversions::TexteDate(maintenant.date()) + u' ' +
               Horloge::heureLongue(maintenant.time()) + Module1.SuffixeTitre);
}

void FenetreRegistre::Option1_Click(int index) {
    Module1.OptionTroupeau = int16_t(index);
    Recharge();
}

void FenetreRegistre::Check1_Click() {
    Module1.OptionSortis = sortis_->isChecked() ? 1 : 0;
    Recharge();
}

void FenetreRegistre::Grid1_DblClick() {
    Grille* g = Grid1();
    Module1.BandeAnimal = 0;
    colonneChoisie_ = g->ColSel();
    const int ligne = g->RowSel();
    g->setRow(ligne);
    g->setCol(0);
    Module1.NumFicheAnimal = int16_t(Conversions::Arrondi(Conversions::Val(g->TextMatrix(ligne, 0))));
    if (Module1.NumFicheAnimal == 0) return;
    Module1.NumIdentCourant = g->TextMatrix(ligne, 1).trimmed();
    Module1.BandeAnimal = int16_t(Conversions::Arrondi(Conversions::Val(g->TextMatrix(ligne, 2))));
    g->setCol(config_.colonneMenu);
    menuFlot_->popup(QCursor::pos());
}

void FenetreRegistre::TrieCroissant() {
    troupeau()->trie(colonneChoisie_, true);
}

void FenetreRegistre::TrieDecroissant() {
    troupeau()->trie(colonneChoisie_, false);
}

void FenetreRegistre::OuvreRecherche() {
    cadres()->OuvreRecherche(colonneChoisie_);
}

void FenetreRegistre::EnsembleTroupeau() {
    troupeau()->Ensemble();
}

void FenetreRegistre::Impression() {
    ImpressionRegistre(*Grid1(), *Grid1bis(), config_.impression);
}

void FenetreRegistre::Details() {
    troupeau()->Details();
}

void FenetreRegistre::appliqueReglages(const std::vector<int>& valeurs) {
    troupeau()->appliqueReglages(valeurs);
}
