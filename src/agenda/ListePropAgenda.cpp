/*
 * Builds the preset object list windows on the shared list editor. modeleListe gives every list
 * the same layout, deletion rules and code writing, changing only the name, caption and file.
 * After the editor has built its controls, construire repaints Frame1 and its "Label1" band in the
 * domain's two colours.
 */
#include "agenda/ListePropAgenda.h"

#include <QFrame>
#include <QLabel>

ListePropAgenda::ListePropAgenda(const ModeleListeAgenda& modele) : FenetreListe(modele.liste), agenda_(modele) {}

Liste::ModeleListe ListePropAgenda::modeleListe(const QString& nom, const QString& titre, const QString& fichier) {
    return {
        .nom = nom,
        .titre = titre,
        .fichier = fichier,
        .saveur = Liste::Saveur::LibelleSeul,
        .fenetre = {3045, 2325, 2880, 4290},
        // No official items: every label can be changed and deleted.
        .protegeOfficiels = false,
        .suppression = Liste::Suppression::Confirmation,
        .codeEcrit = Liste::CodeEcrit::Zeros,
        .etiquetteAjoutRapide = nom,
        .reaffichees = Liste::listesReaffichees(),
    };
}

void ListePropAgenda::construire() {
    FenetreListe::construire();
    QPalette p = Frame1()->palette();
    p.setColor(QPalette::Window, agenda_.cadre);
    Frame1()->setPalette(p);
    // A list without Label1 keeps its default band; only the frame is recoloured.
    if (auto* l = Frame1()->findChild<QLabel*>(QStringLiteral("Label1"))) {
        QPalette b = l->palette();
        b.setColor(QPalette::Window, agenda_.bandeau);
        l->setPalette(b);
    }
}
