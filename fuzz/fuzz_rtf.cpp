// The rich-text reader of the day notes: any bytes read into a document, which is written and read
// again: the second reading gives the same text.
#include <QGuiApplication>
#include <QTextDocument>
#include <cstdlib>

#include "Commun.h"
#include "platform/Rtf.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes its own options out of the arguments it is given: not libFuzzer's.
    static int argc = 1;
    static char nom[] = "fuzz_rtf";
    static char* argv[] = {nom, nullptr};
    static QGuiApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n) {
    QTextDocument lu;
    Rtf::litDocument(Fuzz::octets(d, n), lu);
    (void)Rtf::texteBrut(Fuzz::octets(d, n));
    const QByteArray ecrit = Rtf::ecritDocument(lu);
    QTextDocument relu;
    Rtf::litDocument(ecrit, relu);
    Fuzz::verifie(relu.toPlainText() == lu.toPlainText(), "a note written and read again keeps its text");
    return 0;
}
