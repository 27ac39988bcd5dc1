#pragma once
// Windows left open while another window saves the same records: the table of cases, one row per
// window that saves over records another window can change. Each module's rows live in a file of
// tests/app (`INSTANTIATE_TEST_SUITE_P(Module, FenetresConcurrentes, ::testing::ValuesIn(...))`);
// the one test that runs them is in tests/app/test_concurrence.cpp.
#include <QStringList>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "support/Banc.h"

class FenetresConcurrentes;

struct CasConcurrent {
    std::string nom;  // the case's name in the test's output: letters, digits and '_' only
    // The farm the case needs, over a first-run working folder.
    std::function<void(FenetresConcurrentes&)> prepare;
    // The first window opened on its subject, a change typed but not saved.
    std::function<Fenetre*(FenetresConcurrentes&)> ouvre;
    // Another window's save that changes a record the first one loaded.
    std::function<void(FenetresConcurrentes&)> autreSauve;
    // The first window's save, as the farmer makes it (any question before the save answered).
    std::function<void(FenetresConcurrentes&, Fenetre*)> sauve;
    // What the first window shows afterwards: the record as it now stands (EXPECTs).
    std::function<void(FenetresConcurrentes&, Fenetre*)> montreActuel;
};

// Windows left open over a farm: what the tables of such cases share. A farm builder or a window
// opener that takes this serves the rows of every table.
class FenetresOuvertes : public Banc {
public:
    // A first-run farm on Saturday 14/03/2026 at 10:00, the working date.
    void fermeDuJour();
    // Every file below the working folder and its bytes.
    std::map<QString, QByteArray> fichiers() const;
    // A save refused with `message` (OK, exclamation icon) after the boxes counted in `boites`: every
    // file as in `avant`, none removed or created, no journal left.
    void verifieRefus(const std::map<QString, QByteArray>& avant, qsizetype boites, const QString& message);

    // The fixture's helpers, for the cases' functions.
    using Banc::attends;
    using Banc::auRepos;
    using Banc::choisit;
    using Banc::choisitLigne;
    using Banc::appuie;
    using Banc::clique;
    using Banc::colonne;
    using Banc::declenche;
    using Banc::doubleClique;
    using Banc::ecrit;
    using Banc::existe;
    using Banc::fiche;
    using Banc::laisseFiler;
    using Banc::molette;
    using Banc::ligne;
    using Banc::lit;
    using Banc::ouvre;
    using Banc::quitteChamp;
    using Banc::repondNon;
    using Banc::repondOK;
    using Banc::repondOui;
    using Banc::tape;
    using Banc::touche;
    using Banc::dossier;
    using Banc::repondeur;
    using Banc::imprimante;
    using Banc::horloge;
    template <class T>
    static T& ouvreFenetre() {
        return Banc::ouvre<T>();
    }
};

class FenetresConcurrentes : public FenetresOuvertes, public ::testing::WithParamInterface<CasConcurrent> {};

// The message of a save refused because another window changed what it was made from.
inline const QString MessageModifie = QStringLiteral(
    "Cette fiche a été modifiée dans une autre fenêtre depuis son affichage : rien n'a été enregistré.\r"
    "Elle est affichée telle qu'elle est maintenant.");

// The case's name for the test's output.
inline std::string nomDuCas(const ::testing::TestParamInfo<CasConcurrent>& info) {
    return info.param.nom;
}

// A failing row printed by its name rather than as a dump of its bytes.
inline void PrintTo(const CasConcurrent& cas, std::ostream* os) { *os << cas.nom; }
