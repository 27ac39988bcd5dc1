#include "ui/ImpressionRegistre.h"

#include "platform/Imprimante.h"
#include "platform/Messages.h"
#include "store/Conversions.h"
#include "store/FicheExploitation.h"
#include "store/Module1.h"
#include "ui/Grille.h"

namespace {
// A printed cell stands on one line: each line break becomes a blank.
QString surUneLigne(QString t) {
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    return t;
}

struct Page {
    const Grille& table;
    const ConfigImpression& config;
    std::vector<double> x;        // the boundaries of the printed columns, then the right edge
    std::vector<int> imprimees;   // the table columns printed: those of a width above 0
    QString ligneExploitation, ligneTitre;
    int numero = 1;

    void entete() {
        Imprimante& p = Printer();
        p.CurrentY(200);
        p.FontBold(true);
        p.CurrentX(0);
        p.Print({ligneExploitation});
        p.Print({ligneTitre, Imprimante::Tab(100), "Page ", numero});
        p.Print();
        const double y = p.CurrentY();
        p.Line(x.front(), y, config.finRegle, y);
    }

    // Prints a table row whose box starts at `haut` and its text at `y` (10 twips below the rule
    // of the heading, the top of the box otherwise). Returns the row's bottom.
    double ligne(int r, double haut, double y, bool gras) {
        Imprimante& p = Printer();
        p.FontBold(gras);
        double bas = haut;
        for (size_t k = 0; k < imprimees.size(); ++k) {
            p.CurrentX(x[k]);
            p.CurrentY(y);
            const QString texte = table.TextMatrix(r, imprimees[k]);
            // Where asked, a text wider than its column runs from the boundary itself.
            const bool large = config.blancSiTient && p.TextWidth(texte) > x[k + 1] - x[k];
            p.Print({large ? texte : QStringLiteral(" ") + texte});
            bas = p.CurrentY();
        }
        p.Line(x.front(), bas, config.finRegle, bas);
        for (double xv : x) p.Line(xv, haut, xv, bas);
        return bas;
    }
};
}  // namespace

QString LigneExploitation() {
    return Exploitation::enteteImpression(Exploitation::lit());
}

void RemplitTableImpression(const Grille& source, Grille& table, const ConfigImpression& config, int lignes) {
    if (lignes < 0) lignes = source.Rows();
    const int colonnes = int(config.colonnes.size());
    table.commenceRemplissage();
    table.Clear();
    table.setRows(1);
    table.setFixedRows(1);
    table.setFixedCols(0);
    table.setCols(colonnes);
    for (int j = 0; j < colonnes; ++j) {
        table.setColWidth(j, config.colonnes[size_t(j)].largeur);
        table.setTextMatrix(0, j, config.colonnes[size_t(j)].titre);
    }
    table.setRows(std::max(1, lignes));
    for (int r = 1; r < lignes; ++r) {
        for (int j = 0; j < colonnes; ++j) {
            const ColonneImpression& c = config.colonnes[size_t(j)];
            QString texte;
            for (int s : c.sources) texte += config.rogne ? source.TextMatrix(r, s).trimmed() : source.TextMatrix(r, s);
            if (config.sautsEnBlancs) texte = surUneLigne(texte);
            if (c.coupe > 0) texte.truncate(c.coupe);
            table.setTextMatrix(r, j, texte);
        }
    }
    table.termineRemplissage();
}

bool ImpressionRegistre(const Grille& registre, Grille& table, const ConfigImpression& config) {
    RemplitTableImpression(registre, table, config);
    return ImprimeTable(table, config);
}

bool ImprimeTable(const Grille& table, const ConfigImpression& config) {
    Page page{table, config, {}, {}, LigneExploitation(),
              (config.dateAuTitre ? config.titre + Module1.DateJour.texte() : config.titre) + config.suiteTitre};

    Imprimante& p = Printer();
    const Imprimante::Choix choix = p.ShowPrinter();
    if (choix == Imprimante::Choix::Annulee) return false;
    if (choix != Imprimante::Choix::Choisie) {
        Messages::boite(QStringLiteral("Erreur d'impression"), Messages::IconeCritique);
        return false;
    }
    if (!config.police.isEmpty()) p.FontName(config.police);
    p.FontSize(8);
    p.Orientation(Imprimante::Paysage);
    p.DrawWidth(2);

    // Each column takes its share of the page width less the margins, less 100 twips. A column of
    // width 0 or less is a hidden one: it is not printed and takes no boundary, so no rule crosses
    // the column after it.
    const double largeur = (config.largeurEchelle ? p.ScaleWidth() : p.Width()) - 400;
    double x = 200;
    page.x.push_back(x);
    for (size_t j = 0; j < config.colonnes.size(); ++j) {
        const ColonneImpression& c = config.colonnes[j];
        if (c.largeur <= 0) continue;
        page.imprimees.push_back(int(j));
        const double part = double(Conversions::Arrondi(c.largeur * 100.0 / config.largeurReference));
        x = double(Conversions::Arrondi(x + largeur * part / 100 - 100));
        page.x.push_back(x);
    }
    page.x.push_back(largeur + 200);

    page.entete();
    double regle = p.CurrentY();
    double haut = page.ligne(0, regle, regle + 10, true);
    for (int r = 1; r < table.Rows(); ++r) {
        if (r % config.lignesParPage == 0) {
            ++page.numero;
            p.NewPage();
            page.entete();
            regle = p.CurrentY();
            haut = page.ligne(0, regle, regle + 10, true);
        }
        haut = page.ligne(r, haut, haut, false);
    }
    if (!p.EndDoc()) {
        Messages::boite(QStringLiteral("Erreur d'impression"), Messages::IconeCritique);
        return false;
    }
    return true;
}
