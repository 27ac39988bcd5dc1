/*
 * Builds and runs the column settings window. `construire` lays out one check box per label, down
 * columns of twelve inside a frame, with an OK button centred below. `Form_Load` ticks the boxes
 * from the settings file. `Command1_Click` writes the boxes back as one line, passes the flags to
 * the registered window when that window is loaded, and then closes. All three share `cases_`,
 * which only `construire` fills, so `construire` must run before the other two.
 */
#include "ui/ReglageColonnes.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/FichierLigne.h"
#include "ui/Echecs.h"
#include "ui/Twips.h"

namespace {
constexpr int ParColonne = 12;     // boxes a column of the frame
constexpr int LargeurCase = 2700;  // twips
constexpr int HauteurCase = 300;
}  // namespace

ReglageColonnes::ReglageColonnes(const QString& nom, const ConfigReglageColonnes& config) : Fenetre(nom), config_(config) {}

QCheckBox* ReglageColonnes::Check(int i) { return controle<QCheckBox>(QStringLiteral("Check(%1)").arg(i)); }

void ReglageColonnes::construire() {
    setCaption(config_.legende);
    bordureFixe(true);
    QWidget* s = surface();
    const int n = int(config_.libelles.size());
    // Rounded-up division. For example, 13 labels give (13 + 11) / 12 = 2 columns, and 0 labels
    // give 0 columns, which leaves only the margins.
    const int colonnes = (n + ParColonne - 1) / ParColonne;
    // The frame always has room for twelve rows, even when fewer boxes exist. With 13 labels: 240
    // + 2 × 2700 = 5640 wide and 240 + 12 × 300 = 3840 high.
    const int largeur = 240 + colonnes * LargeurCase, hauteur = 240 + ParColonne * HauteurCase;
    tailleClient(largeur + 240, hauteur + 840);

    auto* cadre = new QFrame(s);
    cadre->setObjectName(QStringLiteral("FrameIdent"));
    Twips::place(cadre, 120, 120, largeur, hauteur);
    // Slot 0 stays null so that box i sits at `cases_[i]`.
    cases_.assign(size_t(n + 1), nullptr);
    for (int i = 1; i <= n; ++i) {
        auto* c = new QCheckBox(config_.libelles[i - 1], cadre);
        // The name shifts by `premiereBoite - 1`. With `premiereBoite` 3, box 1 is named
        // `Check(3)`, so `Check(i)` looks boxes up by this shifted name rather than by their slot
        // in `cases_`.
        c->setObjectName(QStringLiteral("Check(%1)").arg(i + config_.premiereBoite - 1));
        Twips::place(c, 120 + ((i - 1) / ParColonne) * LargeurCase, 120 + ((i - 1) % ParColonne) * HauteurCase, LargeurCase - 120,
                     HauteurCase);
        // Boxes before `premiereCase` are still built and placed, only hidden, so the later boxes
        // keep their places.
        c->setVisible(i >= config_.premiereCase);
        cases_[size_t(i)] = c;
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), s);
    ok->setObjectName(QStringLiteral("Command1"));
    // The button is centred: half the client width less about half its 1215-twip width.
    Twips::place(ok, (largeur + 240) / 2 - 600, hauteur + 240, 1215, 375);
    connect(ok, &QPushButton::clicked, this, &ReglageColonnes::Command1_Click);
}

void ReglageColonnes::Form_Load() {
    MetPremierPlan(this);
    const int n = int(config_.libelles.size());
    const QStringList lues = FichierLigne::litCeQuiExiste(config_.fichier, n);
    for (int i = 1; i <= n; ++i) {
        // A flag the file lacks shows its column; any value but 0 is a ticked box.
        const bool coche = i <= lues.size() ? Conversions::Val(lues[i - 1]) != 0 : i <= config_.colonnesReglees;
        cases_[size_t(i)]->setChecked(coche);
    }
}

void ReglageColonnes::Command1_Click() {
    const int n = int(config_.libelles.size());
    std::vector<int> valeurs;
    std::vector<FichierLigne::Valeur> ligne;
    for (int i = 1; i <= n; ++i) {
        // Flags before `premiereCase` have no visible box. They count as 0 for the window told of
        // the change and go to the file as empty fields.
        if (i < config_.premiereCase) {
            valeurs.push_back(0);
            ligne.push_back(FichierLigne::Valeur::V());
            continue;
        }
        valeurs.push_back(cases_[size_t(i)]->isChecked() ? 1 : 0);
        ligne.push_back(FichierLigne::Valeur::N(valeurs.back()));
    }
    // When the write fails, the failure is reported and the method returns before notifying or
    // closing. The boxes stay as the user ticked them.
    if (!FichierLigne::ecrit(config_.fichier, ligne)) {
        ResultatAjout echec;
        echec.etat = ResultatAjout::Erreur;
        echec.fichier = config_.fichier;
        SignaleAjout(echec);
        return;
    }
    // The window is laid out again only while it is open: it reads the file again when it opens.
    Fenetre* f = Fenetres::trouve(config_.registre);
    // `dynamic_cast` gives null when no window is registered under that name or when the window is
    // not a `ReglagesAppliques`. In either case nothing is applied.
    if (auto* r = dynamic_cast<ReglagesAppliques*>(f); r && f->estChargee()) r->appliqueReglages(config_.fichier, valeurs);
    fermeApresEnregistrement(true);
}
