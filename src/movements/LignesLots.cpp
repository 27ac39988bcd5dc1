#include "movements/LignesLots.h"

#include <QComboBox>
#include <QKeyEvent>

#include "store/Conversions.h"
#include "store/FicheLot.h"
#include "store/Module1.h"
#include "store/OperationsLots.h"
#include "ui/AjoutRapide.h"
#include "ui/Grille.h"
#include "ui/ListesChoix.h"

std::vector<ColonneTroupeau> LignesLots::Colonnes(const std::vector<QString>& titres, const std::vector<int>& largeurs) {
    std::vector<ColonneTroupeau> r;
    for (size_t i = 0; i < titres.size(); ++i) {
        ColonneTroupeau c;
        c.titre = c.titreRecherche = c.titreTri = titres[i];
        c.largeur = c.largeurEnsemble = c.largeurReglage = c.largeurRecherche = largeurs[i];
        r.push_back(c);
    }
    return r;
}

void LignesLots::Prepare(Grille& g, const std::vector<QString>& titres, const std::vector<int>& largeurs) {
    g.Clear();
    g.setRows(2);
    g.setCols(int(titres.size()));
    g.setFixedRows(1);
    g.setFixedCols(0);
    for (int c = 0; c < int(titres.size()); ++c) {
        g.setCellAlignment(0, c, Grille::CentreHaut);
        g.setColWidth(c, largeurs[size_t(c)]);
        g.setTextMatrix(0, c, titres[size_t(c)]);
    }
}

void LignesLots::Ecrit(Grille& g, int ligne, int cle, const FicheLot& f) {
    g.setTextMatrix(ligne, 0, QString::number(cle));
    g.setTextMatrix(ligne, 1, Conversions::Format(f.NumLot, QStringLiteral("0000")));
    g.setTextMatrix(ligne, 2, f.NomLot.trimmed());
    g.setTextMatrix(ligne, 3, f.Localisation.trimmed());
    g.setTextMatrix(ligne, 4, f.SiteBatiment.trimmed());
    g.setTextMatrix(ligne, 5, f.DateDebut.texte());
    g.setTextMatrix(ligne, 6, f.DateFin.texte());
    g.setTextMatrix(ligne, 7, f.Observation.trimmed());
}

int LignesLots::LigneDe(const Grille& g, int cle) {
    const QByteArray n = QByteArray::number(cle);
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (g.Octets(r, 0).trimmed() == n) return r;
    return -1;
}

void LignesLots::Teinte(Grille& g) {
    for (int l = 1; l < g.Rows(); l += 2) g.setRowBackColor(l, GrilleTroupeau::Teinte());
}

void Lieux::RemplitBatiments(QComboBox* c) {
    c->clear();
    for (const Lots::Lieu& l : Lots::Batiments()) {
        c->addItem(l.texte);
        c->setItemData(c->count() - 1, l.numero, ListesChoix::RoleNumero);
        c->setItemData(c->count() - 1, l.texte, ListesChoix::RoleCle);
    }
    c->setCurrentIndex(c->count() > 0 ? 0 : -1);
}

void Lieux::ChoisitLieu(QComboBox* c, const QString& texte) {
    const QString t = texte.trimmed();
    if (t.isEmpty()) {
        c->setCurrentIndex(-1);
        return;
    }
    int i = c->findText(t, Qt::MatchExactly);
    if (i < 0) {
        c->addItem(t);
        i = c->count() - 1;
        c->setItemData(i, t, ListesChoix::RoleCle);
    }
    c->setCurrentIndex(i);
}

void Lieux::OuvreListeLieux(int i) {
    if (i == 0) {
        Module1.ListeAppelee = QStringLiteral("PropExplParc");
        return;
    }
    AjoutRapide::ouvre(QStringLiteral("PropExplBat"));
}

void Lieux::RechargeApresAjout(QComboBox* batiments) {
    AjoutRapide::rechargeApresAjout({{QStringLiteral("PropExplBat"), [batiments] { return batiments; }, [batiments] { RemplitBatiments(batiments); }}});
}

namespace {
class FiltreFrappe : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return false;
        return !k->text().isEmpty() && k->text().at(0).isPrint();
    }
};
}  // namespace

void Lieux::RefuseFrappe(QComboBox* c) {
    c->installEventFilter(new FiltreFrappe(c));
}
