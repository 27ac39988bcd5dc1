#include "growth/FeuillePesee.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <algorithm>

#include "growth/FeuillePeseeInterne.h"
#include "growth/Viande.h"
#include "platform/Messages.h"
#include "store/Conversions.h"
#include "store/FicheViande.h"
#include "ui/ChampDateMasque.h"
#include "ui/Echecs.h"
#include "ui/Grille.h"
#include "ui/ListesChoix.h"

using namespace FeuillePeseeInterne;

namespace {
using Conversions::Val;

// A whole number read from a text, halves to even; false when it does not fit 16 bits.
bool entier16(const QString& texte, int16_t& r) {
    const long long v = Conversions::Arrondi(Val(texte));
    if (v < -32768 || v > 32767) return false;
    r = int16_t(v);
    return true;
}
}  // namespace

void FeuillePesee::Enregistre() {
    auto refuse = [](const QString& texte) { Messages::boite(texte, Messages::IconeCritique, Echecs::Titre); };
    if (identites_.empty()) return refuse(SansAnimal);
    if (!dateDe(MaskEdBoxDate(0)->text()).isValid()) return refuse(SansDate);
    if (!(Val(TextNb(0)->text()) > 0) || TextGris0(2)->text().isEmpty()) return refuse(SansPoids);

    int16_t niveau = 0, age = 0, nb = 0;
    bool ok = entier16(TextNb(3)->text(), niveau) && entier16(TextGris0(0)->text(), age) && entier16(TextGris0(1)->text(), nb);
    std::vector<int16_t> bandes;
    for (const Identite& id : identites_) {
        int16_t b = 0;
        ok = ok && entier16(id.bande, b);
        bandes.push_back(b);
    }
    if (!ok) return refuse(ValeurIncorrecte);

    std::vector<FicheViande> fiches;
    for (size_t k = 0; k < identites_.size(); ++k) {
        const Identite& id = identites_[k];
        FicheViande f{};
        f.NumIdentification = id.identification;
        f.Bande = bandes[k];
        f.Nom = id.nom;
        f.Categorie = id.categorie;
        f.Lot = id.lot;
        f.Aptitude = Combo1(1)->currentText();
        f.NiveauAptitude = niveau;
        f.ReserveTexte1 = QString();
        f.ReserveTexte2 = QString();
        f.DatePesee = MaskEdBoxDate(0)->text();
        f.AgeJours = age;
        f.PoidsNaissance = TextGris0(7)->text();
        f.PoidsTotal = TextNb(0)->text();
        f.NbAnimaux = nb;
        f.Poids = TextGris0(2)->text();
        f.Gmq = TextGris0(3)->text();
        f.EcartGmq = TextGris0(4)->text();
        f.GainPoids = TextGris0(5)->text();
        f.EcartPoids = TextGris0(6)->text();
        f.Observation = ListesChoix::texteEnregistre(RichTextBox(0));
        f.GmqObjectif = TextNb(1)->text();
        f.DateObjectif = MaskEdBoxDate(1)->text();
        f.PoidsEstime = TextGris2(0)->text();
        f.PoidsObjectif = TextNb(2)->text();
        f.DateEstimee = MaskEdBoxDate(2)->text();
        f.Reserve1 = 0;
        f.Reserve2 = 0;
        f.ReserveDate1 = QString();
        f.ReserveDate2 = QString();
        f.ReserveTexte3 = QString();
        f.ReserveTexte4 = QString();
        fiches.push_back(f);
    }
    // An animal deleted since the sheet loaded gets nothing: the farmer is told, the sheet closes.
    ResultatAjout r;
    if (animalAbsent_) r.etat = ResultatAjout::Supprime;
    else r = Viandes::ajoute(fiches, charges_);
    if (r.etat == ResultatAjout::Supprime) {
        const auto a = std::find_if(animaux_.begin(), animaux_.end(), [&r](const auto& e) { return e.first == r.premier; });
        // A save of several animals names the one deleted.
        SignaleAnimalSupprime(animaux_.size() > 1 && a != animaux_.end() ? a->second : QString());
        fermeApresEnregistrement();
        return;
    }
    // A refused or failed write keeps what was typed.
    if (!SignaleErreurAjout(r)) return;
    ChargePesee();
    resteApresEnregistrement();
}

void FeuillePesee::SupprimePesee() {
    Grille* g = Grid1();
    const int ligne = g->RowSel();
    const int n = int(Val(g->TextMatrix(ligne, 0)));
    // Nothing to delete on the heading row or an empty row.
    if (ligne < 1 || n < 1) return;
    if (Messages::boite(Confirmation, Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme) != Messages::Oui)
        return;
    g->setRow(ligne);
    // Only a weighing of the history, deleted as it was loaded: when another window deleted it
    // since, the farmer is told and the history shown as it stands.
    const auto lue = std::find_if(pesees_.begin(), pesees_.end(), [n](const auto& p) { return p.numero == n; });
    if (lue != pesees_.end()) {
        const ResultatAjout r = Viandes::supprime(n, lue->fiche);
        if (!SignaleErreurAjout(r) && r.etat != ResultatAjout::Modifie) return;
    }
    ChargePesee();
}
