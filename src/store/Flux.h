#pragma once
// A record file read front to back through one buffer, reused from block to block: the records of a
// file of any size pass through the same memory, which stays warm, instead of the whole file being
// copied into fresh memory. The buffer holds whole records, as many as the file holds up to a
// quarter of a megabyte, and is not cleared beforehand: a small file costs only its own size.
#include <QFile>
#include <QString>
#include <memory>

class FluxEnregistrements {
public:
    // Records of `longueur` bytes from record `premier` (1 and up). A missing file gives no record.
    FluxEnregistrements(const QString& relatif, int longueur, int premier = 1);

    // The next record's bytes (its whole slot), valid until the next call; a record cut short by
    // the end of the file is completed with zero bytes. Null past the end of the file.
    const char* suivant();

private:
    bool remplit();

    QFile fichier_;
    int longueur_;
    std::unique_ptr<char[]> tampon_;
    qsizetype taille_ = 0;    // bytes of the buffer
    qsizetype lus_ = 0;       // bytes of the buffer holding data
    qsizetype position_ = 0;  // start of the next record in the buffer
    bool fin_ = false;
};
