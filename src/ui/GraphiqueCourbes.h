#pragma once
// The chart control of the growth windows: a line chart of several series over labelled points,
// with legend texts, per-series colours and axis titles. The data are given whole, then drawn once.
// The drawing is made by a library loaded at the first chart built; without it the control says in
// its place why no chart is drawn. The chart takes no keyboard focus: Tab passes over it.
#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

class QChart;

class GraphiqueCourbes : public QWidget {
    Q_OBJECT

public:
    explicit GraphiqueCourbes(QWidget* parent = nullptr);

    // A series: its legend text, its colour, and its value at each point (none: the point is left
    // out of the line).
    struct Serie {
        QString legende;
        QColor couleur;
        std::vector<std::optional<double>> valeurs;
    };

    void titres(const QString& abscisse, const QString& ordonnee);
    // Replaces the chart's points and series, then draws.
    void donne(const QStringList& etiquettes, const std::vector<Serie>& series);

    // What the chart holds.
    const QStringList& etiquettes() const { return etiquettes_; }
    const std::vector<Serie>& series() const { return series_; }
    QString titreAbscisse() const { return abscisse_; }
    QString titreOrdonnee() const { return ordonnee_; }
    QChart* chart() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QWidget* vue_ = nullptr;  // the chart view, from the drawing library, or the text saying why there is none
    QStringList etiquettes_;
    std::vector<Serie> series_;
    QString abscisse_, ordonnee_;
};
