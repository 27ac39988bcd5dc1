#include "growth/FeuillePesee.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <algorithm>
#include <optional>

#include "growth/FeuillePeseeInterne.h"
#include "growth/Viande.h"
#include "platform/Messages.h"
#include "store/Conversions.h"
#include "store/DossierAnimal.h"
#include "store/FicheIdentite.h"
#include "store/FicheViande.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/Echecs.h"
#include "ui/Grille.h"
#include "ui/NombreNegatif.h"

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
// Whether weighing n (0: none) still names the animal its register row showed: a correction of her
// identification rewrites her birth weighing, and the row then names an identification replaced
// since. A weighing deleted since names no one else: the sheet's own history may have deleted it.
bool peseeMontree(int n, const QString& identification, int16_t bande) {
    FicheViande f{};
    if (n < 1 || !Enregistrements::lit(Viandes::Pesees.fichier, n, f) || f.NumIdentification.supprime()) return true;
    return f.NumIdentification.trimmed() == identification && f.Bande == bande;
}
}  // namespace

void FeuillePesee::Enregistre() {
    if (Controles::refuseTropLong(this)) return;
    auto refuse = [](const QString& texte) { Messages::boite(texte, Messages::IconeCritique, Echecs::Titre); };
    if (identites_.empty()) return refuse(SansAnimal);
    if (!dateDe(MaskEdBoxDate(0)->text()).isValid()) return refuse(SansDate);
    if (avantNaissance()) return refuse(AvantNaissance);
    if (Val(TextGris0(1)->text()) < 1) return refuse(SansAnimaux);
    if (!(Val(TextNb(0)->text()) > 0) || TextGris0(2)->text().isEmpty()) return refuse(SansPoids);
    if (NombreNegatif::refuse({TextNb(2)})) return;

    int16_t niveau = 0, age = 0, nb = 0;
    bool ok = entier16(TextNb(3)->text(), niveau) && entier16(TextGris0(0)->text(), age) && entier16(TextGris0(1)->text(), nb);
    std::vector<int16_t> bandes;
    for (const Identite& id : identites_) {
        int16_t b = 0;
        ok = ok && entier16(id.bande, b);
        bandes.push_back(b);
    }
    if (!ok) return refuse(ValeurIncorrecte);

    // An animal deleted since the sheet loaded gets nothing: the farmer is told, the sheet closes. A
    // save of several animals names the one deleted, or the one another animal of her number
    // followed.
    auto refusAnimal = [this](const ResultatAjout& r, const QString& animal) {
        if (r.etat == ResultatAjout::Supprime) {
            SignaleAnimalSupprime(animaux_.size() > 1 ? animal : QString());
            fermeApresEnregistrement();
            return;
        }
        SignaleErreurAjout(r);
    };
    // Each animal of the farm as her identity record now holds her: the weighing names her from
    // there and carries her number, and nothing is written once one is deleted or no longer as the
    // sheet showed her.
    std::vector<std::optional<FicheIdentite>> lues(identites_.size());
    std::vector<int16_t> numeros(identites_.size(), 0);
    for (size_t k = 0; k < identites_.size(); ++k) {
        const QString ident = identites_[k].identification.trimmed();
        const auto a = std::find_if(animaux_.begin(), animaux_.end(),
                                    [&](const AnimalPese& p) { return p.identification == ident && p.bande == bandes[k]; });
        if (a == animaux_.end()) continue;
        ResultatAjout r;
        if (a->numero > 0) {
            AnimalMontre montre;
            montre.numero = a->numero;
            montre.identification = ident;
            montre.bande = a->bande;
            FicheIdentite lue{};
            r = Charges::identiteActuelle(montre, lue);
            if (r.ok()) {
                lues[k] = lue;
                numeros[k] = int16_t(a->numero);
            }
        } else if (!peseeMontree(a->pesee, ident, a->bande)) {
            // No animal found for the row: its weighing must still name what the row showed.
            r.etat = ResultatAjout::Modifie;
            r.fichier = Viandes::Pesees.fichier;
        }
        if (!r.ok()) return refusAnimal(r, a->identification);
    }

    std::vector<FicheViande> fiches;
    for (size_t k = 0; k < identites_.size(); ++k) {
        const Identite& id = identites_[k];
        FicheViande f{};
        f.NumIdentification = id.identification;
        f.Bande = bandes[k];
        f.Nom = id.nom;
        f.Categorie = id.categorie;
        f.Lot = id.lot;
        if (const auto& lue = lues[k]) {
            f.NumIdentification = lue->NumIdentification.texte();
            f.Bande = lue->Bande;
            // A group's or litter's weighing keeps the head counts the sheet works out in place of a name.
            if (lue->Bande == 0) f.Nom = lue->Nom.texte();
            f.Categorie = lue->Categorie.texte();
            f.Lot = lue->Lot.texte();
        }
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
        f.Observation = Controles::texteEnregistre(RichTextBox(0));
        f.GmqObjectif = TextNb(1)->text();
        f.DateObjectif = MaskEdBoxDate(1)->text();
        f.PoidsEstime = TextGris2(0)->text();
        f.PoidsObjectif = TextNb(2)->text();
        f.DateEstimee = MaskEdBoxDate(2)->text();
        f.Reserve1 = numeros[k];
        f.Reserve2 = 0;
        f.ReserveDate1 = QString();
        f.ReserveDate2 = QString();
        f.ReserveTexte3 = QString();
        f.ReserveTexte4 = QString();
        fiches.push_back(f);
    }
    const ResultatAjout r = Viandes::ajoute(fiches, charges_);
    if (r.etat == ResultatAjout::Supprime) {
        const auto a = std::find_if(animaux_.begin(), animaux_.end(), [&r](const AnimalPese& p) { return p.numero == r.premier; });
        return refusAnimal(r, a != animaux_.end() ? a->identification : QString());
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
