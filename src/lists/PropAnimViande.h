#pragma once
// Reproduction and growth parameters: the four reproduction values (`ParametresReproduction`,
// "\Propos\Animaux\PropViande.fic"), the typical growth curve (`CourbeCroissance`,
// "\Propos\Animaux\CroissViande.fic") and the aptitude labels (`ListeAptitudes`,
// "\Propos\Animaux\PerfViande.fic"). The three files are read when the window loads and written
// when it closes, in one commit; in between everything lives in the window.
#include <QMap>
#include <vector>

#include "store/FicheProposition.h"
#include "store/FichierLigne.h"
#include "ui/EditeurListe.h"

class QGroupBox;

class PropAnimViande : public Fenetre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropAnimViande"); }
    PropAnimViande();

    QLineEdit* TextInteger(int i);
    EditeurListe& aptitudes() { return aptitudes_; }

    // At most this many ages in the curve.
    static constexpr int AgesMax = 51;

protected:
    void construire() override;
    void Form_Load() override;
    void Form_Unload(bool& annule) override;

private:
    QGroupBox* cadre(const QString& nom, const QString& titre, const Liste::Rect& r, const QColor& fond);
    QLineEdit* champ(QWidget* parent, int index, int longueur, const Liste::Rect& r);
    void installeConventions();

    // ParametresReproduction.
    void litReproduction();
    // The settings line the closing writes.
    std::vector<FichierLigne::Valeur> valeursReproduction();
    void controleReproduction(int index);
    // CourbeCroissance.
    void litCourbe();
    // The growth curve's records the closing writes.
    QList<FicheProposition> fichesCourbe();
    void List0_Click();
    void List0_Suppression();
    void Command0_Click();
    void Command2_Click();
    void Command3_Click();
    void formateAge();

    EditeurListe aptitudes_;
    // The reproduction values read at load, by box index: a gestation length or a return-to-heat
    // delay of 0 is refused and gives this value back.
    QMap<int, QString> valeursLues_;
};
