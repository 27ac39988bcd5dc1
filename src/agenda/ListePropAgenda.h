#pragma once
// A list of preset reminder objects: a label-only list editor over one file of "\Propos\Agendas",
// in the colours of its domain. The six lists differ only by their table.
#include <QColor>

#include "ui/EditeurListe.h"

struct ModeleListeAgenda {
    Liste::ModeleListe liste;
    QColor cadre;    // Frame1
    QColor bandeau;  // the label " Intitulé"
};

class ListePropAgenda : public FenetreListe {
    Q_OBJECT

public:
    explicit ListePropAgenda(const ModeleListeAgenda& modele);

    // The table of a list: its name, caption and file; the layout, rules and windows shown again
    // are those of every preset object list.
    static Liste::ModeleListe modeleListe(const QString& nom, const QString& titre, const QString& fichier);

protected:
    void construire() override;

private:
    const ModeleListeAgenda& agenda_;
};
