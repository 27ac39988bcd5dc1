/*
 * Finds windows by name through Fenetres to show or unload them, and opens the user manual through
 * Programme::ouvreDocument, showing a critical message with the native path when that fails.
 */
#include "ui/Navigation.h"

#include <QDir>

#include "platform/Messages.h"
#include "platform/Programme.h"
#include "store/Chemins.h"
#include "ui/Fenetre.h"

Fenetre* OuvreFenetre(const QString& nom) {
    Fenetre* f = Fenetres::parNom(nom);
    if (f) f->afficher();
    return f;
}

void FermeFenetre(Fenetre* fenetre) {
    if (fenetre) fenetre->decharger();
}

void FermetureFenetresLiees(const QStringList& noms) {
    // A name with no window, or with a window not loaded, is skipped and the loop goes on with the
    // next name.
    for (const QString& nom : noms)
        if (Fenetre* f = Fenetres::trouve(nom); f && f->estChargee()) f->decharger();
}

void OuvreAide() {
    const QString manuel = Chemins::chemin(QStringLiteral("\\Aide_générale.pdf"));
    if (!Programme::ouvreDocument(manuel))
        Messages::boite(QStringLiteral("Manuel d'utilisation introuvable : ") + QDir::toNativeSeparators(manuel),
                        Messages::IconeCritique);
}
