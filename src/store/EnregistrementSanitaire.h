#pragma once
// The save of a health intervention: one act per animal, a stored copy of every line of the
// prescription for each act, the act's reminders ("Rappel", "Traitement", "Rémanence") and, when the
// prescription carries a withdrawal, the end of withdrawal in each animal's state record. Every line
// counts: the act keeps the earliest start and the latest end of the treatment, the largest of each
// withdrawal, one recall per distinct recall day, one treatment reminder for each day a line covers;
// the withdrawal of a line is the larger of its meat and milk periods, and the withdrawal ends on the
// latest of each line's end (else the act's date) plus its withdrawal. Days and withdrawals take the
// whole part of their number. Nothing is written when a file is full or cannot be written.
#include <QDate>
#include <QString>
#include <vector>

#include "store/Charges.h"
#include "store/FicheMedic.h"
#include "store/FicheOrdonnance.h"
#include "store/FichierCompte.h"

namespace EnregistrementSanitaire {
// The act's own members, as the intervention window gives them.
struct Acte {
    QString date;  // "dd/mm/yyyy", or "__/__/____" when left empty
    int type = 1;  // 0 prophylaxis, 1 affection or intervention, 2 reproduction
    QString intervenant, objet, numOrdonnance, cout, analyses, observation;
};

// An animal of the act: its number in the animal files and the members the act copies.
struct Animal {
    int numero = 0;
    QString identification;
    int bande = 0;
    QString nom, lot;
};

// Animal `a` kept in `charges` for the commit of a save made for it, as its identity record names it
// now: the save writes nothing when the record no longer does by then (`ResultatAjout::Supprime`).
// A record that already no longer names it (deleted; with `memeNom`, another identification or rank
// than the window shows) is kept as the window names it, which the record does not hold: the save
// is refused. An animal without number, or whose record cannot be read, keeps nothing.
void retientAnimal(Charges& charges, const Animal& a, bool memeNom = true);

// What the lines make of an act.
struct Resume {
    QString debut, fin;  // earliest start and latest end, the act's date as they start
    QString rappel;      // "Oui" when a line carries a recall date, else "Non"
    QString lait, viande, traites;  // the largest of each withdrawal member (blank without lines)
    std::vector<QDate> rappels;     // distinct recall days, in line order
    std::vector<QDate> traitements;  // each day a line covers, from its start to the day before its end
    QDate finRemanence;              // invalid when no line carries a withdrawal
    std::vector<QDate> remanences;   // the days after the treatment end up to the end of withdrawal
};

// A date text counts when the number it begins with is above 0 and it reads as a date.
QDate date(const QString& texte);
Resume resume(const QString& dateActe, const std::vector<FicheOrdonnance>& lignes);
// Whether the lines need the act's date: one of them carries a treatment or recall date or a
// withdrawal.
bool exigeDate(const std::vector<FicheOrdonnance>& lignes);

// The pending lines of those record numbers, in that order (the file read once; numbers out of the
// file are left out): the first reading of an intervention's save, after a save left waiting is
// completed.
std::vector<FicheOrdonnance> lignesProvisoires(const std::vector<int>& numeros);

struct Resultat {
    ResultatAjout ajout;
    int premierActe = 0;     // the number of the first act written
    int derniereLigne = 0;   // the number of the last stored line written, 0 without lines
};

// What a save writes beside the acts, their lines, the withdrawal reminders and the states.
struct Options {
    bool rappelsSoins = true;  // the "Rappel" and "Traitement" reminders
    // The reproduction event recorded with the act (0: none): when it is a live event, its
    // NumFicheMedic takes the first act and its NumFicheOrdo the last stored line (0 without lines),
    // written last, once the act is counted.
    int evenement = 0;
};

// The stored lines of a prescription number: the live lines whose number, trimmed, equals it
// trimmed (none for a blank number), in ascending number; the copies of one line (the same members
// from the product to the recall date) fold into the first, which gives its number.
struct LigneStockee {
    int numero = 0;
    FicheOrdonnance ligne{};
};
std::vector<LigneStockee> lignesActe(const QString& numOrdonnance);
// Stored line n rewritten from `ligne` (its own number and prescription number kept), and with it
// every live copy of its former content; nothing is written when n is no live line (the result is
// then Ok with `premier` 0). `charges`: what the window loaded of line n, which must still hold what
// it read (else nothing is written and the result is `Modifie`), and the animal of its act (else
// `Supprime`, also when the line is gone).
ResultatAjout corrigeLigne(int n, const FicheOrdonnance& ligne, const Charges& charges = {});
// Stored line n and every live copy of it deleted: "@@@" as their prescription number, every other
// byte 0. Nothing is written when n is no live line.
ResultatAjout supprimeLigne(int n);

// Whether n is a live act (a record of the file whose identification is not "@@@").
bool acteVivant(int n);
// Act n corrected from the consultation: rewritten with `acte`, its own animal (named as her
// identity record now holds her, like a new act's, in the lot of `animal`, the act's own lot as the
// consultation read it) and the summary of `lignes`; its earlier "Sanitaire" reminders marked deleted and its reminders written again; the
// animal's withdrawal end as a new save sets it. Nothing is written when n is no live act.
// `charges`: what the consultation loaded of act n, which must still hold what it read (else nothing
// is written and the result is `Modifie`), and its animal (else `Supprime`, also when the act is gone).
ResultatAjout corrige(int n, const Acte& acte, const Animal& animal, const std::vector<FicheOrdonnance>& lignes,
                      const Options& options = {}, const Charges& charges = {});

// The save, the animals in their order: for each one its copies of the lines (numbered with the
// prescription number as given), its act, its reminders; then the states; the counters last.
// `charges`: the animals as the window named them (`retientAnimal`); when one is deleted since,
// nothing at all is written (`Supprime`, `premier` its number). What an act writes of an animal of the
// farm (identification, rank, name, lot) is read from her identity record by the save
// (Ecritures::animal): named otherwise since, nothing is written either (`Modifie`).
Resultat enregistre(const Acte& acte, const std::vector<Animal>& animaux, const std::vector<FicheOrdonnance>& lignes,
                    const Options& options = {}, const Charges& charges = {});

// The stored lines of a prescription number (trimmed numbers compared; none for a blank number),
// in record order, with their record numbers; the file read once.
std::vector<FichierCompteOps::Numerote<FicheOrdonnance>> lignesStockees(const QString& numOrdonnance);

// The deletion of act n: its record blanked ("@@@" in its identification, every other byte 0), its
// "Sanitaire" reminders marked deleted, and its animal's state cleared when it still names this act:
// its object, its date and the end of withdrawal its lines give (or "00/00/0000"). The act is read
// before it is blanked; an act without animal leaves every state alone. Nothing is written when a
// file cannot be written.
ResultatAjout supprimeActe(int n);
}  // namespace EnregistrementSanitaire
