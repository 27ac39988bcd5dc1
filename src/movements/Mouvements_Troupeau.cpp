// The whole-herd list of the movement module ("Liste de l'élevage"): every animal record that is
// not deleted, on the farm or gone, whatever its lot, in record order, in the lot lists' columns
// and settings, with the animal's entry card, the search of the whole herd and the sorts. No window
// opens it; the lot register closes it. Coming back to it rewrites the current animal's row.
#include "movements/ListeAnimaux.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/FicheIdentite.h"
#include "store/Module1.h"
#include "ui/Grille.h"

namespace {
const ListeAnimaux::Lecture LectureTroupeau{{}, true, true, 2600};

const ConfigFenetreTroupeau& configTroupeau() {
    static const ConfigFenetreTroupeau c = [] {
        ConfigFenetreTroupeau c = ListeAnimaux::configuration(QStringLiteral("Tramivo - KESTRANE - Liste de l'élevage"), LectureTroupeau);
        // The lot search lists the newest lot first; the buttons beside the search dates do nothing.
        c.troupeau.cadres = CadresTroupeau::LotsRecentsEnHaut;
        c.cadres.calendrierDates = false;
        return c;
    }();
    return c;
}
}  // namespace

class Mouvements_Troupeau : public ListeAnimaux {
public:
    static QString nom() { return QStringLiteral("Mouvements_Troupeau"); }
    Mouvements_Troupeau() : ListeAnimaux(nom(), configTroupeau()) {}
    // The right button hands nothing over here.
    void SelectionTroupeau() override {}

protected:
    void Form_Load() override {
        MetPremierPlan(this);
        setCaption(Caption() + Module1.SuffixeTitre);
        Module1.NumFicheAnimal = 0;
        RemplitListeTroupeau();
        demarreHorloge();
    }

    // The current animal's row written again, wherever it stands, from its records as they are
    // now; a row whose animal has since been deleted leaves the list.
    void Form_Activate() override {
        const int n = Module1.NumFicheAnimal;
        if (n <= 0) return;
        Grille* g = Grid1();
        const QByteArray numero = QByteArray::number(n);
        int ligne = -1;
        for (int l = 1; l < g->Rows() && ligne < 0; ++l)
            if (g->Octets(l, 0).trimmed() == numero) ligne = l;
        if (ligne < 0) return;
        FicheIdentite id{};
        if (!Enregistrements::lit(Animaux::Identites.fichier, n, id) || id.NumIdentification.supprime()) {
            if (g->Rows() > 2) {
                g->RemoveItem(ligne);
            } else {
                for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(ligne, c, QString());
            }
            return;
        }
        ::Lecture seule;
        seule.seule = n;
        troupeau()->config().lit(seule)->ecritLigne(*g, ligne, n, ModeLigne::Filtre);
    }

    // The caption with the day of the working date, the clock's date and time, the farm identity.
    QString legendeHorloge() const override { return QStringLiteral("Tramivo - KESTRANE - Liste de l'élevage -  "); }
    QString finLegendeHorloge() const override { return Module1.SuffixeTitre; }
};

DECLARE_FENETRE(Mouvements_Troupeau)
