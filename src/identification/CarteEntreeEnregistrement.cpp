#include "identification/CarteEntree.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QCheckBox>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "identification/CarteSortie.h"
#include "identification/Genealogie.h"
#include "platform/Messages.h"
#include "store/Charges.h"
#include "store/Conversions.h"
#include "store/EnregistrementAnimal.h"
#include "store/EnregistrementPortee.h"
#include "store/FicheReproducteur.h"
#include "store/Module1.h"
#include "store/ReglesAnimaux.h"
#include "ui/ChampDateMasque.h"
#include "ui/ChampHeureMasque.h"
#include "ui/Echecs.h"
#include "ui/FenetreRegistre.h"
#include "ui/ListesChoix.h"
#include "ui/ListeDeroulante.h"
#include "ui/MarqueSuppression.h"
#include "ui/NombreNegatif.h"
#include "ui/Navigation.h"
#include "ui/Prerenseignable.h"
#include "ui/Twips.h"

// The card's saves: the checks of the entry, a new animal or a group, the correction of the
// animal the edit card shows, and what follows a save (the register row, the boars' list).

using namespace ListesChoix;

void CarteEntree::Command1_Click(int index) {
    if (Controles::refuseTropLong(this)) return;
    if (m_.genre == Genre::Consultation) enregistreCorrection(index);
    else enregistreNouveau();
}

void CarteEntree::Command2_Click() {
    // The exit card opens on the animal this card shows.
    if (numFiche_ > 0) Module1.NumFicheAnimal = static_cast<int16_t>(numFiche_);
    if (auto* carte = qobject_cast<CarteSortie*>(Fenetres::parNom(QStringLiteral("Ident_Sorties")))) carte->ouvre();
}

// Whether a control is in the user's sight: shown, and inside the card's client area (the birth
// frame of the edit card lies below it).
bool CarteEntree::enVue(QWidget* w) {
    if (!w->isVisibleTo(surface())) return false;
    const QRect client(0, 0, Twips::px(m_.fenetre.largeur), Twips::px(m_.fenetre.hauteur));
    return client.intersects(QRect(w->mapTo(surface(), QPoint(0, 0)), w->size()));
}

// A date or time box in sight must hold a whole date or time, or nothing: each box not empty is
// checked again as when it is left. Boxes out of sight carry what was read, which the user cannot
// mend.
bool CarteEntree::controleDatesHeures() {
    for (int i = 0; i < 5; ++i) {
        ChampDateMasque* d = MaskEdBoxDate(i);
        if (enVue(d) && !d->estVide() && !d->ControleDate()) {
            d->setFocus();
            return false;
        }
    }
    for (int i = 0; i < 2; ++i) {
        ChampHeureMasque* h = MaskEdBoxHeure(i);
        if (enVue(h) && !h->estVide() && !h->ControleHeure()) {
            h->setFocus();
            return false;
        }
    }
    return true;
}

bool CarteEntree::controleSaisie() {
    const int critique = Messages::BoutonOK | Messages::IconeCritique;
    const bool groupe = m_.genre == Genre::Groupe;
    ChampMasque* ident = MaskEdBoxIdent();
    const QString t = ident->text();
    int caracteres = 0;
    for (const QChar c : t)
        if (c != ChampMasque::Invite && c != u' ') ++caracteres;
    if (groupe ? t.left(7).contains(ChampMasque::Invite) || caracteres < 5 : caracteres < 5) {
        Messages::boite(groupe ? NumeroInvalide : IdentificationIncorrecte, critique);
        ident->setFocus();
        return false;
    }
    if (MarqueSuppression::refuse(t, ident)) return false;
    if (groupe && MaskEdBoxDate(0)->estVide()) {
        Messages::boite(DateEntreeVide, critique);
        MaskEdBoxDate(0)->setFocus();
        return false;
    }
    if (!controleDatesHeures()) return false;
    // The weights, and a group's head counts.
    if (groupe ? NombreNegatif::refuse({TextNb(1), TextNb(2), TextNb(3), TextNb(4), TextNb(5), TextNb(6), TextNb(7), TextNb(10),
                                        TextNb(11), TextNb(14)})
               : NombreNegatif::refuse({TextNb(0), TextNb(3), TextNb(5), TextNb(6)}))
        return false;
    if (groupe) {
        // An order number emptied or never given is taken afresh; three digits at most.
        int rang = Conversions::Sature<int>(Conversions::Arrondi(Conversions::Val(TextNb(0)->text())));
        if (rang < 1) {
            rang = EnregistrementAnimal::prochainRang(t);
            if (rang <= 999) TextNb(0)->setText(Conversions::Format(rang, QStringLiteral("000")));
        }
        if (rang > 999) {
            Messages::boite(OrdreTropGrand, critique);
            TextNb(0)->setFocus();
            return false;
        }
        // The total, the males, the females and the hidden copy of the total: each is stored in a
        // three-digit count.
        for (int k : {1, 2, 3, 14}) {
            if (Conversions::Arrondi(Conversions::Val(TextNb(k)->text())) <= EnregistrementPortee::EffectifMaximum) continue;
            Messages::boite(EnregistrementPortee::EffectifTropGrand, critique);
            TextNb(2)->setFocus();
            return false;
        }
    }
    if (Conversions::Val(MaskEdBoxDate(3)->text()) == 0 &&
        Messages::boite(SansNaissance, Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme,
                        TitreNaissance) != Messages::Oui)
        return false;
    if (Combo1(2)->currentText().trimmed().isEmpty()) {
        Messages::boite(TypeVide, critique);
        Combo1(2)->setFocus();
        return false;
    }
    if (Combo1(6)->currentText().trimmed().isEmpty()) {
        Messages::boite(CategorieVide, critique);
        Combo1(6)->setFocus();
        return false;
    }
    const int rang = Conversions::Sature<int>(Conversions::Arrondi(Conversions::Val(TextNb(groupe ? 0 : 1)->text())));
    if (EnregistrementAnimal::identificationPresente(t, rang, m_.genre == Genre::Consultation ? numFiche_ : 0) &&
        Messages::boite(DejaEnregistre, Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme) !=
            Messages::Oui)
        return false;
    return true;
}

QString CarteEntree::libelleFournisseur(int index) {
    QComboBox* c = Combo1(index);
    const int i = c->currentIndex();
    if (i >= 0 && ListeDeroulante::montreElement(c, i)) return c->itemData(i, RoleLibelle).toString();
    return c->currentText();
}

// The purchase fields, the same on every card.
void CarteEntree::posteAchat(FicheIdentite& id) {
    id.OrigineAchat = libelleFournisseur(4);
    id.Transporteur = libelleFournisseur(5);
    id.Vehicule = Text(2)->text();
    id.Facture = Text(3)->text();
}

// The entry observation, category and lot fields, the same on every card.
void CarteEntree::posteLot(FicheIdentite& id) {
    id.ObservationEntree = Controles::texteEnregistre(RichTextBox(1));
    id.Categorie = Combo1(6)->currentText();
    id.Lot = Combo1(7)->currentText();
    id.Localisation = Text(4)->text();
    id.SiteBatiment = Text(5)->text();
    id.DateDebutLot = MaskEdBoxDate(4)->text();
    id.ObservationLot = Controles::texteEnregistre(RichTextBox(2));
}

void CarteEntree::posteCarte(FicheIdentite& id) {
    auto entier = [](const QString& t) { return Conversions::Sature<int16_t>(Conversions::Arrondi(Conversions::Val(t))); };
    id.CodePays = Text(0)->text();
    id.NumIdentification = SansInsecablesAuxBords(MaskEdBoxIdent()->text());
    id.Bande = entier(TextNb(1)->text());
    id.Nom = TextNb(2)->text();
    id.Race = Combo1(1)->currentText();
    id.Destination = Option1(0)->isChecked() ? 0 : 1;
    id.TypeEntree = Combo1(2)->currentText();
    id.DateEntree = MaskEdBoxDate(0)->text();
    id.HeureEntree = MaskEdBoxHeure(0)->text();
    id.PoidsTotal = TextNb(0)->text();
    id.Notification = Check1(0)->isChecked() ? 1 : 0;
    id.DateNotification = MaskEdBoxDate(1)->text();
    id.Passeport = Check1(1)->isChecked() ? 1 : 0;
    id.DatePasseport = MaskEdBoxDate(2)->text();
    id.DateNaissance = MaskEdBoxDate(3)->text();
    id.HeureNaissance = MaskEdBoxHeure(1)->text();
    id.PoidsNaissance = TextNb(3)->text();
    id.ObservationNaissance = Controles::texteEnregistre(RichTextBox(0));
    id.Origine = libelleFournisseur(3);
    for (int i = 0; i < 3; ++i)
        if (Option2(i)->isChecked()) id.Sexe = Option2(i)->text();
    for (int i = 0; i < 5; ++i)
        if (Option3(i)->isChecked()) id.AideNaissance = static_cast<int16_t>(i);
    posteAchat(id);
    id.NbAnimaux = TextNb(4)->text();
    id.Poids = TextNb(5)->text();
    id.PoidsUnitaire = TextNb(6)->text();
    id.Prix = TextNb(7)->text();
    id.PrixUnitaire = TextNb(8)->text();
    posteLot(id);
}

FicheIdentite CarteEntree::ficheCarte(const FicheIdentite& lu) {
    FicheIdentite id = lu;
    posteCarte(id);
    // A date or time out of sight goes back as it was read.
    if (!enVue(MaskEdBoxDate(0))) id.DateEntree = lu.DateEntree;
    if (!enVue(MaskEdBoxDate(1))) id.DateNotification = lu.DateNotification;
    if (!enVue(MaskEdBoxDate(2))) id.DatePasseport = lu.DatePasseport;
    if (!enVue(MaskEdBoxDate(3))) id.DateNaissance = lu.DateNaissance;
    if (!enVue(MaskEdBoxDate(4))) id.DateDebutLot = lu.DateDebutLot;
    if (!enVue(MaskEdBoxHeure(0))) id.HeureEntree = lu.HeureEntree;
    if (!enVue(MaskEdBoxHeure(1))) id.HeureNaissance = lu.HeureNaissance;
    return id;
}

void CarteEntree::enregistreNouveau() {
    if (!controleSaisie()) return;
    const bool groupe = m_.genre == Genre::Groupe;
    EnregistrementAnimal::NouvelAnimal a;
    FicheIdentite& id = a.identite;
    FicheViande& v = a.viande;
    auto val = [this](int k) { return Conversions::Val(TextNb(k)->text()); };

    if (groupe) {
        const QString ident = MaskEdBoxIdent()->text().trimmed();
        a.ordre = TextNb(0)->text().trimmed();
        const int rang = Conversions::Sature<int>(Conversions::Arrondi(Conversions::Val(a.ordre)));
        QString resume;
        for (int k = 1; k <= 5; ++k) resume += Conversions::Format(val(k), QStringLiteral("000")) + u'/';
        resume += Conversions::Format(val(6), QStringLiteral("000000.00"));
        TextNbGr(9)->setText(QStringLiteral("000"));
        TextNbGr(10)->setText(TextNbGr(1)->text());
        TextNbGr(11)->setText(TextNbGr(2)->text());
        QString effectifs;
        for (int k = 0; k < 12; ++k)
            effectifs += Conversions::Format(Conversions::Val(TextNbGr(k)->text()), QStringLiteral("000"));

        id.CodePays = QString();
        id.NumIdentification = ident;
        id.Bande = static_cast<int16_t>(rang);
        id.Nom = resume;
        id.Race = Combo1(1)->currentText();
        id.Destination = 1;
        id.TypeEntree = Combo1(2)->currentText();
        id.CodeSortie = QStringLiteral(" ");
        id.DateEntree = MaskEdBoxDate(0)->text();
        id.HeureEntree = MaskEdBoxHeure(0)->text();
        id.PoidsTotal = TextNb(6)->text();
        id.DateNaissance = MaskEdBoxDate(3)->text();
        id.HeureNaissance = MaskEdBoxHeure(1)->text();
        id.PoidsNaissance = TextNb(11)->text();
        id.Sexe.efface();
        posteAchat(id);
        id.NbAnimaux = TextNb(14)->text();
        id.Poids = TextNb(6)->text();
        id.PoidsUnitaire = TextNb(7)->text();
        id.Prix = TextNb(8)->text();
        id.PrixUnitaire = TextNb(9)->text();
        posteLot(id);
        id.Effectifs = effectifs;

        // The age in days at the working date, either way round; a birth more than 32767 days
        // away (a mistyped year) is held at the largest value the record can store.
        qint64 age = 0;
        const auto naissance = LitDateStockee(id.DateNaissance.texte());
        const auto jour = LitDateStockee(Module1.DateJour.texte());
        if (naissance && jour) age = std::min<qint64>(std::abs(naissance->daysTo(*jour)), INT16_MAX);
        v.DatePesee = MaskEdBoxDate(0)->text();
        v.AgeJours = static_cast<int16_t>(age);
        v.PoidsNaissance = TextNb(11)->text();
        v.PoidsTotal = TextNb(6)->text();
        v.NbAnimaux = Conversions::Sature<int16_t>(Conversions::Arrondi(val(1)));
        v.Poids = TextNb(7)->text();
        a.planSanitaire = true;
        a.animalAgenda = ident + u' ' + a.ordre;
        a.lotAgenda = Combo1(7)->currentText();
    } else {
        posteCarte(id);
        id.CodeSortie = QStringLiteral(" ");
        id.InterventionNaissance = Combo1(2)->currentText();
        a.ordre = TextNb(1)->text().trimmed();
        v.DatePesee = MaskEdBoxDate(3)->text();
        v.AgeJours = 1;
        v.PoidsNaissance = TextNb(3)->text();
        v.PoidsTotal = TextNb(3)->text();
        v.Poids = TextNb(3)->text();
        v.NbAnimaux = 1;
        a.animalAgenda = SansInsecablesAuxBords(MaskEdBoxIdent()->text());
        a.noteAgenda = Controles::texteEnregistre(RichTextBox(0));
    }
    v.NumIdentification = id.NumIdentification.texte();
    v.Bande = id.Bande;
    v.Nom = id.Nom.texte();
    v.Categorie = id.Categorie.texte();
    v.Lot = id.Lot.texte();
    a.entreeLot.CleAnimal = Lots::CleAnimal(id);
    a.entreeLot.Lot = id.Lot.texte();
    a.entreeLot.Mouvement = QStringLiteral("E");
    a.entreeLot.DateMouvement = MaskEdBoxDate(4)->text();
    a.entreeLot.Localisation = Text(4)->text();
    a.entreeLot.SiteBatiment = Text(5)->text();

    const ResultatAjout r = EnregistrementAnimal::cree(a);
    if (!SignaleErreurAjout(r, QString())) return;
    Module1.NumFicheAnimal = static_cast<int16_t>(r.premier);
    if (!groupe) ouvreFicheVerrat(id);
    ecritLigneRegistre(r.premier, true);
    Module1.NumFicheAnimal = 0;
    fermeApresEnregistrement(true);
}

void CarteEntree::enregistreCorrection(int index) {
    const int n = numFiche_;
    // An animal deleted since the card opened is not brought back half: the farmer is told before
    // any question, the card closes; the save itself refuses one deleted later.
    auto supprime = [this] {
        SignaleAnimalSupprime(QString(), QString());
        fermeApresEnregistrement();
    };
    if (!EnregistrementAnimal::existe(n)) return supprime();
    if (!controleSaisie()) return;
    const QByteArray cle = Charges::cleAnimal(n, charge_).contenu;
    const ResultatAjout r = EnregistrementAnimal::corrige(n, charge_, montre_, ficheCarte(charge_));
    if (r.etat == ResultatAjout::Supprime) return supprime();
    if (!SignaleErreurAjout(r, QString())) return;
    FicheIdentite id{};
    if (Enregistrements::lit(Animaux::Identites.fichier, n, id)) ouvreFicheVerrat(id);
    if (index == 0) {
        // The card stays open on the record as now stored.
        chargeAnimal();
        resteApresEnregistrement();
        Module1.NumFicheAnimal = static_cast<int16_t>(n);
        // The pedigree window shown for another animal, or for this one under the identification it
        // had before this save, loads afresh.
        const bool autreCle = Charges::cleAnimal(n, charge_).contenu != cle;
        if (auto* genea = qobject_cast<FenetreGenealogie*>(Fenetres::parNom(QStringLiteral("Ident_Généalogie_Cons")));
            genea && genea->estChargee() && (genea->numeroFiche() != n || autreCle) && !genea->decharger())
            return;
        OuvreFenetre(QStringLiteral("Ident_Généalogie_Cons"));
        return;
    }
    ecritLigneRegistre(n, false);
    Module1.NumFicheAnimal = 0;
    fermeApresEnregistrement(true);
}

void CarteEntree::ecritLigneRegistre(int n, bool nouvelle) {
    if (auto* registre = qobject_cast<FenetreRegistre*>(Fenetres::trouve(QStringLiteral("Identification"))))
        registre->ecritLigne(n, nouvelle);
}

void CarteEntree::ouvreFicheVerrat(const FicheIdentite& id) {
    if (id.Categorie.trimmed() != u"Verrats") return;
    if (Reproducteurs::aFiche(Reproducteurs::Verrats, id.NumIdentification.trimmed())) return;
    Fenetre* verrats = OuvreFenetre(QStringLiteral("PropAnimReproMâles"));
    if (!verrats) return;
    // The list shows an identification that does not fit its mask as it stands.
    if (auto* carte = dynamic_cast<Prerenseignable*>(verrats))
        carte->prerenseigne(id.NumIdentification.trimmed(), id.Race.trimmed(), id.OrigineAchat.trimmed());
}
