#include "Generateur.h"

#include <QDate>
#include <QDir>
#include <vector>

#include "app/Initialisation.h"
#include "store/Chemins.h"
#include "store/Conversions.h"
#include "store/FicheAgenda.h"
#include "store/Fichiers.h"
#include "store/FichierLigne.h"

void Generateur::dossierInitialise(const QString& dossier) {
    QDir().mkpath(dossier);
    Chemins::fixeDossierTravail(dossier);
    Initialisation::PremierDemarrage();
    FichierLigne::ecrit(QStringLiteral("\\Init.fic"), {FichierLigne::Valeur::N(1)});
}

void Generateur::rappels(int n, int annee) {
    struct Genre {
        const char16_t* domaine;
        const char16_t* objet;
    };
    static const Genre genres[] = {
        {u"Identification", u"Entrée"}, {u"Mouvements", u"Bâtiment"}, {u"Repro", u"Chaleurs"},
        {u"Repro", u"Retour"},          {u"Repro", u"Mise bas"},      {u"Repro", u"Sevrage"},
        {u"Sanitaire", u"Prophylaxie"}, {u"Sanitaire", u"Traitement"}, {u"Sanitaire", u"Rémanence"},
        {u"Sanitaire", u"Rappel"},      {u"PSG", u"12 Vermifuge"},     {u"PSP", u"03 Fer Dextran"},
        {u"Viande", u"60 Engraissement"}, {u"Divers", u"Rendez-vous"}};
    const QDate debut(annee, 1, 1);
    const int jours = debut.daysInYear();
    std::vector<FicheAgenda> fiches;
    fiches.reserve(n);
    for (int i = 0; i < n; ++i) {
        const Genre& g = genres[i % std::size(genres)];
        FicheAgenda f{};
        f.DateAgenda = Conversions::TexteDate(debut.addDays((i * 7) % jours));
        f.Domaine = QString::fromUtf16(g.domaine);
        f.Objet = QString::fromUtf16(g.objet);
        f.Animal = QStringLiteral("FR 1234567890");
        f.LotAgenda = QStringLiteral("0001 Lot");
        f.Note = QStringLiteral("Rappel %1").arg(i + 1);
        fiches.push_back(f);
    }
    FichierCompteOps::ajoute(Agendas::Rappels, fiches);
}

void Generateur::notes(int n, int annee) {
    const QDate debut(annee, 1, 1);
    for (int i = 0; i < n; ++i) {
        const QDate d = debut.addDays(i);
        const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                               "{\\colortbl ;\\red255\\green0\\blue0;}\\f0\\fs20 Note du jour \\'e9crite le " +
                               Conversions::TexteDate(d).toLatin1() + "\\par Deuxi\\'e8me ligne\\par}";
        Fichiers::remplace(Agendas::fichierNote(d.year(), d.month(), d.day()), rtf);
    }
}
