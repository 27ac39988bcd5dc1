/*
 * Writes and reads one-line value files. ligne builds the CR LF line and ecrit hands it to
 * Fichiers::remplace. valeursDe splits decoded content into quoted or bare values, stopping once
 * `nombre` are taken. litContenu and lit refuse a short result, while litCeQuiExiste returns
 * whatever was found. Compteur reads a counter through lit with one value and turns away text that
 * does not begin with a number.
 */
#include "store/FichierLigne.h"

#include "store/CodePage.h"
#include "store/Conversions.h"
#include "store/Fichiers.h"

QByteArray FichierLigne::ligne(const std::vector<Valeur>& valeurs) {
    QByteArray r;
    for (size_t i = 0; i < valeurs.size(); ++i) {
        if (i > 0) r += ',';
        const Valeur& v = valeurs[i];
        switch (v.genre) {
            case Valeur::Nombre: r += Conversions::Nombre(v.nombre).toLatin1(); break;
            case Valeur::Texte: {
                QString t = v.texte;
                // A quote left inside would close the value early on reading, since valeursDe
                // takes everything up to the next quote.
                t.replace(u'"', u'\'');
                r += '"' + CodePage::encode(t) + '"';
                break;
            }
            // Nothing goes between the commas, so the value reads back as an empty string.
            case Valeur::Vide: break;
        }
    }
    r += "\r\n";
    return r;
}

bool FichierLigne::ecrit(const QString& relatif, const std::vector<Valeur>& valeurs) {
    return Fichiers::remplace(relatif, ligne(valeurs));
}

namespace {
// Up to `nombre` values, fewer when the content ends before them.
QStringList valeursDe(const QByteArray& contenu, int nombre) {
    QStringList valeurs;
    const QString texte = CodePage::decode(contenu);
    const int n = texte.size();
    int i = 0;
    auto finDeLigne = [&](int k) { return k >= n || texte[k] == u'\r' || texte[k] == u'\n'; };
    auto passeFinDeLigne = [&]() {
        if (i < n && texte[i] == u'\r') ++i;
        if (i < n && texte[i] == u'\n') ++i;
    };
    // A line end does not stop the loop: values on later lines still count toward `nombre`.
    while (valeurs.size() < nombre) {
        if (i >= n) break;
        while (i < n && (texte[i] == u' ' || texte[i] == u'\t')) ++i;
        QString valeur;
        if (i < n && texte[i] == u'"') {
            const int fin = texte.indexOf(u'"', i + 1);
            // An unclosed quote runs the value to the end of the content.
            const int bout = fin < 0 ? n : fin;
            valeur = texte.mid(i + 1, bout - i - 1);
            i = fin < 0 ? n : fin + 1;
            // Whatever stands between the closing quote and the separator is passed over.
            while (!finDeLigne(i) && texte[i] != u',') ++i;
        } else {
            const int debut = i;
            while (!finDeLigne(i) && texte[i] != u',') ++i;
            int fin = i;
            while (fin > debut && (texte[fin - 1] == u' ' || texte[fin - 1] == u'\t')) --fin;
            valeur = texte.mid(debut, fin - debut);
        }
        valeurs << valeur;
        if (i < n && texte[i] == u',') ++i;
        else passeFinDeLigne();
    }
    return valeurs;
}
}  // namespace

std::optional<QStringList> FichierLigne::litContenu(const QByteArray& contenu, int nombre) {
    QStringList valeurs = valeursDe(contenu, nombre);
    // Empty or missing content gives no values, so any `nombre` of at least 1 fails here.
    if (valeurs.size() < nombre) return std::nullopt;
    return valeurs;
}

QStringList FichierLigne::litCeQuiExiste(const QString& relatif, int nombre) {
    return valeursDe(Fichiers::litTout(relatif), nombre);
}

std::optional<QStringList> FichierLigne::lit(const QString& relatif, int nombre) {
    if (!Fichiers::existe(relatif)) return std::nullopt;
    return litContenu(Fichiers::litTout(relatif), nombre);
}

namespace {
// Whether a text begins with a number as Conversions::Val reads one (blanks skipped, a sign, a
// point): "abc" and "" hold none, where Val would give 0.
bool commenceParUnNombre(const QString& t) {
    int i = 0;
    const int n = t.size();
    auto passeBlancs = [&] {
        while (i < n && (t[i] == u' ' || t[i] == u'\t' || t[i] == u'\r' || t[i] == u'\n')) ++i;
    };
    passeBlancs();
    // Blanks may follow the sign or the point, so "- .5" counts as a number.
    if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
    passeBlancs();
    if (i < n && t[i] == u'.') ++i;
    passeBlancs();
    return i < n && t[i] >= u'0' && t[i] <= u'9';
}
}  // namespace

std::optional<int> Compteur::lit(const QString& relatif) {
    const auto v = FichierLigne::lit(relatif, 1);
    // "" and "abc" give nothing here, where Val would read them as a counter of 0.
    if (!v || !commenceParUnNombre(v->at(0))) return std::nullopt;
    // A number too large for an int is kept as the largest one: far past any file's records.
    return Conversions::Sature<int>(Conversions::Val(v->at(0)));
}

int Compteur::litOuZero(const QString& relatif) {
    return lit(relatif).value_or(0);
}

bool Compteur::ecrit(const QString& relatif, int valeur) {
    return FichierLigne::ecrit(relatif, {FichierLigne::Valeur::N(valeur)});
}
