/*
 * Drives a register window's grid from the register's column table and record reader. Each listing
 * (the filtered reload, the unfiltered listing, a search, a sort) empties the grid, lays out
 * widths, alignments and headings, and narrows to zero the columns the settings file switches off.
 * It then hands the record numbers to the grid model, which writes each row later from one shared
 * read. The heavy steps run inside a `Remplissage` scope. The state shared between calls is
 * `courante_`, the list the next search examines (set by `Recharge`, `Ensemble` and `cherche`,
 * left alone by `trie`), along with the date range and the indicator flag `rouge_`.
 */
#include "ui/GrilleTroupeau.h"

#include <QLabel>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/Messages.h"
#include "store/Conversions.h"
#include "store/FichierLigne.h"
#include "store/Module1.h"
#include "ui/Grille.h"
#include "ui/ModeleGrille.h"

namespace {
using Remplissage = Grille::Remplissage;
using Sablier = Grille::Sablier;

// The record number a row holds in column 0: its digits read straight from the cell, any other
// text through the number rule. A row still to write is the record it will be written from, and
// stays unwritten.
int numeroLigne(const Grille& grille, int ligne) {
    if (int n = 0; grille.modele()->cleDifferee(ligne, n)) return n;
    const QByteArrayView v = grille.modele()->vue(ligne, 0);
    // Nine digits always fit in an int (999,999,999 < 2^31), so only longer or empty texts take
    // the slower, saturating conversion.
    if (v.isEmpty() || v.size() > 9) return Conversions::Sature<int>(Conversions::Val(grille.TextMatrix(ligne, 0)));
    int n = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return Conversions::Sature<int>(Conversions::Val(grille.TextMatrix(ligne, 0)));
        // "042" builds 0, then 4, then 42.
        n = n * 10 + (c - '0');
    }
    return n;
}

// Option 2 with destination 1 passes (2 == 1 + 1), option 2 with destination 0 does not, and
// option 0 lists every destination.
bool passeFiltre(int optionTroupeau, int destination) {
    // Option 1 lists destination 0 (breeding), option 2 destination 1 (fattening); records that are
    // not animals (destination -1) pass every option.
    return destination < 0 || optionTroupeau <= 0 || optionTroupeau == destination + 1;
}
}  // namespace

// A function-local static is built on the first call, and every caller then shares that one object
// through the reference.
const QColor& GrilleTroupeau::Teinte() {
    static const QColor c(255, 255, 225);
    return c;
}
const QColor& GrilleTroupeau::Vert() {
    static const QColor c(0, 255, 0);
    return c;
}
const QColor& GrilleTroupeau::Rouge() {
    static const QColor c(255, 0, 0);
    return c;
}

// `config_` is a reference member, so the `ConfigTroupeau` passed in must outlive this grid
// object.
GrilleTroupeau::GrilleTroupeau(Grille* grille, QLabel* etiquette, const ConfigTroupeau& config)
    : grille_(grille), indicateur_(etiquette), config_(config) {
    grille_->setCols(int(config_.colonnes.size()));
    grille_->setFixedRows(1);
    grille_->setFixedCols(0);
    if (indicateur_) indicateur_->setAutoFillBackground(true);
    // The indicator starts green, and `rouge_` starts false.
    indicateur(false);
}

// `rouge_` is kept even when there is no label, so `Details` still toggles between its two
// layouts.
void GrilleTroupeau::indicateur(bool rouge) {
    rouge_ = rouge;
    if (!indicateur_) return;
    QPalette p = indicateur_->palette();
    p.setColor(QPalette::Window, rouge ? Rouge() : Vert());
    indicateur_->setPalette(p);
}

std::vector<int> GrilleTroupeau::litReglages() const {
    // A missing or short file shows every column.
    std::vector<int> r(size_t(config_.nombreReglages), 1);
    const QStringList lues = FichierLigne::litCeQuiExiste(config_.fichierReglages, config_.nombreReglages);
    // Each line is converted, rounded and saturated to int. With five flags and a three-line file,
    // flags 4 and 5 stay 1.
    for (int i = 0; i < lues.size() && i < int(r.size()); ++i) r[size_t(i)] = Conversions::Sature<int>(Conversions::Arrondi(Conversions::Val(lues[i])));
    return r;
}

void GrilleTroupeau::disposition(Largeurs largeurs, bool alignementCellules) {
    const int n = int(config_.colonnes.size());
    for (int c = 0; c < n; ++c) {
        const ColonneTroupeau& col = config_.colonnes[size_t(c)];
        // The heading row is always centred-top, whatever the body alignment.
        grille_->setCellAlignment(0, c, Grille::CentreHaut);
        if (alignementCellules)
            grille_->setColAlignment(c, c < int(config_.alignements.size()) ? config_.alignements[size_t(c)] : int(Grille::GaucheCentre));
        // For `Details`, its own width is used when one is set (>= 0). Otherwise registers whose
        // indicator is `Recharge` use the reload width, and the others use the settings width.
        const int l = largeurs == Largeurs::Registre   ? col.largeur
                      : largeurs == Largeurs::Ensemble  ? col.largeurEnsemble
                      : largeurs == Largeurs::Recherche ? col.largeurRecherche
                      : largeurs == Largeurs::Reglage   ? col.largeurReglage
                      : col.largeurDetails >= 0         ? col.largeurDetails
                      : config_.indicateur != IndicateurTroupeau::Recharge ? col.largeurReglage
                                                        : col.largeur;
        grille_->setColWidth(c, l);
    }
}

void GrilleTroupeau::enTetes(QString ColonneTroupeau::*titre) {
    // The member pointer picks which heading set is written: reload, search or sort.
    for (int c = 0; c < int(config_.colonnes.size()); ++c) grille_->setTextMatrix(0, c, config_.colonnes[size_t(c)].*titre);
}

void GrilleTroupeau::masqueColonnes(const std::vector<int>& reglages, int premiere, bool colore) {
    // Flag k governs column k + premiereColonneReglee - 1. With premiereColonneReglee 3, flag 1 is
    // column 3.
    const int decalage = config_.premiereColonneReglee - 1;
    for (int k = 1; k <= config_.colonnesReglees && k <= int(reglages.size()); ++k) {
        const int c = k + decalage;
        // Column 0, which holds the record number, is never hidden because of max(1, premiere).
        // Only a flag of exactly 0 hides a column.
        if (c < std::max(1, premiere) || c >= int(config_.colonnes.size()) || reglages[size_t(k - 1)] != 0) continue;
        grille_->setColWidth(c, 0);
        // This only ever turns the indicator red; turning it green is left to the callers.
        if (colore) indicateur(true);
    }
}

// Every text and every cell colour goes; the heading row stays as the only row.
void GrilleTroupeau::vide() {
    // The rows go first, so that those not yet written are not written to be cleared.
    grille_->setRows(1);
    grille_->Clear();
}

void GrilleTroupeau::remplit(const std::shared_ptr<const FichesLues>& lu, const std::vector<int>& animaux, bool dernierEnHaut,
                             ModeLigne mode) {
    // At least two rows, so an empty list still leaves one blank row under the heading.
    grille_->setRows(std::max(2, int(animaux.size()) + 1));
    // The list is copied, so reversing it leaves the caller's list untouched.
    std::vector<int> cles(animaux);
    if (dernierEnHaut) std::reverse(cles.begin(), cles.end());
    Grille* g = grille_;
    // The lambda holds the shared read, so the read lives as long as the model keeps rows still to
    // write.
    g->modele()->differe(1, cles, [g, lu, mode](int ligne, int n) { lu->ecritLigne(*g, ligne, n, mode); });
}

void GrilleTroupeau::teinte(int premiere, int pas) {
    // With premiere 2 and pas 2, rows 2, 4, 6 and so on are tinted.
    for (int l = premiere; l < grille_->Rows(); l += pas) grille_->setRowBackColor(l, Teinte());
}

LectureAnticipee::LectureAnticipee(const std::function<std::unique_ptr<FichesLues>(const Lecture&)>& lit, const Lecture& lecture)
    : debut_(lecture.debut), fin_(lecture.fin) {
    // The worker's copy of the request drops `partage`, so the background read leaves nothing in,
    // and takes nothing from, the reads of the window thread. With no reader, `lu_` stays empty.
    if (lit) lu_ = LectureEnAvance<std::unique_ptr<FichesLues>>([lit, lecture = Lecture{lecture.debut, lecture.fin, lecture.seule, nullptr}] { return lit(lecture); });
}

std::unique_ptr<FichesLues> LectureAnticipee::prend(const QString& debut, const QString& fin) {
    // The pending read is taken before the range is compared, so a read for another range is
    // consumed and discarded, never kept.
    std::optional<std::unique_ptr<FichesLues>> lu = lu_.prend();
    if (!lu || debut != debut_ || fin != fin_) return nullptr;
    return std::move(*lu);
}

std::shared_ptr<const FichesLues> GrilleTroupeau::lit(int seule, PartageLectures* partage) const {
    return config_.lit(Lecture{debut_, fin_, seule, partage});
}

void GrilleTroupeau::periode(const QString& debut, const QString& fin) {
    debut_ = debut;
    fin_ = fin;
}

// This writes at once, in Filtre mode, and tints by the row number's parity alone rather than by
// `premiereTeinte`.
bool GrilleTroupeau::ecritLigne(int n, bool nouvelle) {
    Grille* g = grille_;
    int ligne = -1;
    if (nouvelle) {
        ligne = g->Rows() - 1;
        // When only the heading exists (one row, so row 0), or the last row already has text in
        // column 1, a row is added.
        if (ligne < g->FixedRows() || !g->TextMatrix(ligne, 1).trimmed().isEmpty()) {
            g->setRows(g->Rows() + 1);
            ligne = g->Rows() - 1;
        }
    } else {
        // Column 0 is compared as bytes with the number's decimal text, and the first matching row
        // wins.
        const QByteArray numero = QByteArray::number(n);
        for (int r = g->FixedRows(); r < g->Rows() && ligne < 0; ++r)
            if (g->Octets(r, 0).trimmed() == numero) ligne = r;
        if (ligne < 0) return false;
    }
    const std::shared_ptr<const FichesLues> lu = lit(n);
    lu->ecritLigne(*g, ligne, n, ModeLigne::Filtre);
    if (ligne % 2 == 0) g->setRowBackColor(ligne, Teinte());
    if (g->Rows() > 1) {
        g->setRow(1);
        g->setCol(1);
    }
    return true;
}

void GrilleTroupeau::Recharge(PartageLectures* partage) {
    // The hourglass covers the whole call, including the final cursor move.
    Sablier sablier;
    const int ordre = config_.colonneOrdre;
    const bool parCle = ordre >= 0 && ordre < int(config_.colonnes.size());
    std::vector<int> animaux;
    {
        Remplissage r(grille_);
        // The rows of the last read go before this read, and the memory they held with them.
        vide();
        // `std::exchange` empties `anticipee_`, so a read started in advance is used at most once.
        std::shared_ptr<const FichesLues> lu = std::exchange(anticipee_, {}).prend(debut_, fin_);
        if (!lu) lu = lit(0, partage);
        const int optionTroupeau = Module1.OptionTroupeau, optionSortis = Module1.OptionSortis;
        // A negative count reserves nothing.
        animaux.reserve(size_t(std::max(0, lu->nombre())));
        for (int n = 1; n <= lu->nombre(); ++n)
            if (!lu->supprime(n) && lu->present(n, optionSortis) && passeFiltre(optionTroupeau, lu->destination(n)))
                animaux.push_back(n);
        disposition(Largeurs::Registre, true);
        enTetes(&ColonneTroupeau::titre);
        // Registers of the `DetailsReglage` kind hide columns here without turning the indicator
        // red.
        masqueColonnes(litReglages(), config_.premiereRegleeRecharge, config_.indicateur != IndicateurTroupeau::DetailsReglage);
        // Rows are laid out ascending by the key column, never reversed, while `animaux` itself
        // stays in ascending record order.
        if (parCle)
            remplit(lu, Tris::ordonne(animaux, config_.colonnes[size_t(ordre)].cle, [&](int n) { return lu->cle(n, ordre); }, true),
                    false, ModeLigne::Filtre);
        else
            remplit(lu, animaux, config_.ordre != OrdreTroupeau::Fiches, ModeLigne::Filtre);
        teinte(config_.premiereTeinte, 2);
    }
    // Here `animaux` is in ascending record order, so reversing it makes searches examine the
    // highest number first.
    if (config_.parcours == ParcoursRecherche::Lignes || parCle) std::reverse(animaux.begin(), animaux.end());
    courante_ = std::move(animaux);
    grille_->setRow(1);
    grille_->setCol(1);
}

void GrilleTroupeau::Ensemble() {
    // The read happens before the grid is emptied, with no date-range reuse of an advance read and
    // no herd filter.
    const std::shared_ptr<const FichesLues> lu = lit();
    std::vector<int> animaux;
    animaux.reserve(size_t(std::max(0, lu->nombre())));
    for (int n = 1; n <= lu->nombre(); ++n)
        if (!lu->supprime(n)) animaux.push_back(n);

    {
        Remplissage r(grille_);
        vide();
        disposition(Largeurs::Ensemble, false);
        enTetes(&ColonneTroupeau::titre);
        masqueColonnes(litReglages(), config_.premiereReglee);
        // Newest first, with tinting from row 1, so the odd rows are tinted.
        remplit(lu, animaux, true, ModeLigne::Ensemble);
        teinte(1, 2);
    }
    if (config_.parcours == ParcoursRecherche::Lignes) std::reverse(animaux.begin(), animaux.end());
    courante_ = std::move(animaux);
    grille_->setRow(1);
    grille_->setCol(1);
}

int GrilleTroupeau::cherche(int colonne, const CritereRecherche& critere) {
    const std::shared_ptr<const FichesLues> lu = lit();
    std::vector<int> trouves;
    bool examine = false;
    std::vector<int> toutes;
    const bool toutesLesFiches = config_.parcours == ParcoursRecherche::Toutes;
    if (toutesLesFiches) {
        toutes.reserve(size_t(std::max(0, lu->nombre())));
        // Built from the highest number down, ignoring the current list and its herd filter.
        for (int n = lu->nombre(); n >= 1; --n) toutes.push_back(n);
    }
    for (int n : toutesLesFiches ? toutes : courante_) {
        // An animal deleted since the listing is not examined.
        if (n > lu->nombre() || lu->supprime(n)) continue;
        examine = true;
        // The column's values are tested; an empty test accepts every record examined.
        if (!critere.accepte || critere.accepte(lu->valeurs(n, colonne))) trouves.push_back(n);
    }
    if (trouves.empty()) {
        // The value searched; nothing when there was no animal to examine.
        const QString valeur = examine ? critere.valeur : QString();
        if (config_.rechercheVaine == RechercheVaine::Vide) {
            Remplissage r(grille_);
            vide();
            dispositionRecherche();
            // Heading plus one blank row, laid out as the search lays it, before the message
            // appears.
            grille_->setRows(2);
        }
        Messages::boite(valeur + u'\r' + config_.rienEnFichier, Messages::IconeCritique);
        // With `GardeLesLignes`, neither the rows nor `courante_` change.
        if (config_.rechercheVaine == RechercheVaine::Recharge) Recharge();
        return 0;
    }
    {
        Remplissage r(grille_);
        vide();
        dispositionRecherche();
        // For a current list {3, 7, 9} where 3 and 9 pass, `Alterne` shows 3 then 9 and the next
        // search examines 9 then 3, while `AlterneInverse` shows 9 then 3.
        remplit(lu, trouves, config_.parcours == ParcoursRecherche::AlterneInverse, ModeLigne::Recherche);
        teinte(1, 2);
    }
    const int nombre = int(trouves.size());
    // The next search examines the animals found, in the order of the rows or in the reverse one.
    if (config_.parcours == ParcoursRecherche::Lignes || config_.parcours == ParcoursRecherche::AlterneGardeOrdre)
        courante_ = std::move(trouves);
    else courante_.assign(trouves.rbegin(), trouves.rend());
    grille_->setRow(1);
    grille_->setCol(1);
    return nombre;
}

void GrilleTroupeau::trie(int colonne, bool croissant) {
    if (colonne < 0 || colonne >= int(config_.colonnes.size())) return;
    {
        Remplissage r(grille_);
        std::vector<int> animaux;
        animaux.reserve(size_t(std::max(0, grille_->Rows() - 1)));
        for (int l = 1; l < grille_->Rows(); ++l)
            if (const int n = numeroLigne(*grille_, l); n > 0) animaux.push_back(n);
        // The rows of the listing go before the files are read again, and the memory their
        // unwritten rows held with them.
        vide();
        const std::shared_ptr<const FichesLues> lu = lit();
        // An animal deleted since the listing is passed over.
        std::erase_if(animaux, [&lu](int n) { return n > lu->nombre() || lu->supprime(n); });
        const GenreCle genre = config_.colonnes[size_t(colonne)].cle;
        // A sort starts either from record order or from the rows as they stood, and that starting
        // order is the one ties keep.
        if (config_.ordre == OrdreTroupeau::Fiches || (config_.ordre == OrdreTroupeau::RecentsEnHautTriFiches && genre != GenreCle::Aucune))
            std::sort(animaux.begin(), animaux.end());
        const std::vector<int> ordre = Tris::ordonne(animaux, genre, [&](int n) { return lu->cle(n, colonne); }, croissant);
        if (config_.dispositionTri != DispositionTri::Garde) disposition(Largeurs::Registre, true);
        if (config_.dispositionTri == DispositionTri::RegistreEtReglages) masqueColonnes(litReglages(), config_.premiereReglee);
        enTetes(&ColonneTroupeau::titreTri);
        // The sort does not change `courante_`, so searches still examine the list from the last
        // reload, listing or search.
        remplit(lu, ordre, false, ModeLigne::Ensemble);
        // An empty sort leaves its blank row untinted.
        if (!ordre.empty()) teinte(1, 2);
    }
    grille_->setRow(1);
    grille_->setCol(1);
}

void GrilleTroupeau::Details() {
    // From green, the indicator turns red even when no flag hides a column. The settings are
    // applied over the current widths, without resetting them first.
    if (!rouge_) {
        indicateur(true);
        masqueColonnes(litReglages(), config_.premiereReglee, false);
        return;
    }
    indicateur(false);
    // Laying out every column's width again reveals the columns that were narrowed to 0.
    disposition(Largeurs::Details, true);
}

void GrilleTroupeau::appliqueReglages(const std::vector<int>& valeurs) {
    // Widths are reset and the indicator goes green first, so it ends red only if some flag is 0.
    disposition(Largeurs::Reglage, false);
    indicateur(false);
    masqueColonnes(valeurs, config_.premiereReglee);
}

void GrilleTroupeau::dispositionRecherche() {
    switch (config_.dispositionRecherche) {
        case DispositionRecherche::Garde: break;
        case DispositionRecherche::Registre: disposition(Largeurs::Registre, true); break;
        case DispositionRecherche::Recherche:
            disposition(Largeurs::Recherche, true);
            masqueColonnes(litReglages(), config_.premiereReglee);
            break;
        case DispositionRecherche::RechercheSansReglages: disposition(Largeurs::Recherche, true); break;
    }
    // The search headings are written whichever layout was chosen, including `Garde`.
    enTetes(&ColonneTroupeau::titreRecherche);
}
